// The Quintrell Editor — which player records of two games hold the same player.
#pragma once

#include <string_view>
#include <vector>

#include "game.h"

namespace quintrell {

/// No edit of the editor adds or removes a player record, and a name that changes length moves
/// every record above it by the same amount, so the records keep their order in memory. When
/// both games have equally many records that squads lead to, the k-th lowest of one is the
/// k-th lowest of the other. Otherwise (a damaged or an unrelated snapshot) a record is the
/// same player when it lies at the same address or holds the same trimmed name.
class PlayerMatch {
 public:
  PlayerMatch(const Game& before, const Game& after);

  [[nodiscard]] bool same(Address before, std::string_view nameBefore, Address after,
                          std::string_view nameAfter) const;

 private:
  std::vector<Address> before_;
  std::vector<Address> after_;
  bool byOrder_ = false;
};

}  // namespace quintrell
