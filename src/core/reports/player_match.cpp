// The Quintrell Editor — which player records of two games hold the same player.
#include "reports/player_match.h"

#include <algorithm>

#include "image/packed_text.h"
#include "image/player_pool.h"

namespace quintrell {

namespace {

// The addresses of every record a squad leads to, ascending, each once.
std::vector<Address> Records(const Game& game) {
  std::vector<Address> records;
  for (int team = 1; team <= map::kTeams; ++team) {
    for (int slot = 0; slot < map::kSquadSlots; ++slot) {
      if (const auto player = SquadPlayer(game.image, game.tables, team, slot)) {
        records.push_back(player->address);
      }
    }
  }
  std::sort(records.begin(), records.end());
  records.erase(std::unique(records.begin(), records.end()), records.end());
  return records;
}

}  // namespace

PlayerMatch::PlayerMatch(const Game& before, const Game& after)
    : before_(Records(before)), after_(Records(after)), byOrder_(before_.size() == after_.size()) {}

bool PlayerMatch::same(Address before, std::string_view nameBefore, Address after,
                       std::string_view nameAfter) const {
  if (!byOrder_) return before == after || Trim(nameBefore) == Trim(nameAfter);
  const auto rank = [](const std::vector<Address>& records, Address address) {
    return std::lower_bound(records.begin(), records.end(), address) - records.begin();
  };
  return rank(before_, before) == rank(after_, after);
}

}  // namespace quintrell
