// The Quintrell Editor — what one change did to a loaded game: its bytes and derived tables.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "editing/byte_delta.h"
#include "game.h"

namespace quintrell {

/// The difference between two states of one loaded game, both ways: the changed bytes of the
/// image's memory (by game address), the changed bytes of what the editor derives from it
/// (editor tables, element copies, league totals, load totals) and the club captions that
/// changed. It holds only what changed, so its memory follows the size of the change.
class GameDelta {
 public:
  GameDelta() = default;

  [[nodiscard]] static GameDelta Between(const Game& before, const Game& after);
  /// True when Between(a, b) would be empty; cheaper than making it.
  [[nodiscard]] static bool Same(const Game& a, const Game& b);
  /// This delta followed by `later`, as one (see ByteDelta::then); a caption that ends as it
  /// started is left out.
  [[nodiscard]] GameDelta then(const GameDelta& later) const;

 public:  // reading
  [[nodiscard]] bool empty() const;
  [[nodiscard]] std::size_t heldBytes() const;
  /// The memory's changed bytes; a run's offset is its game address less 0x4000.
  [[nodiscard]] const ByteDelta& memory() const { return memory_; }
  /// The team numbers whose captions the delta changes, ascending.
  [[nodiscard]] std::vector<int> captionTeams() const;

 public:  // applying
  /// Puts back what the game held before the change; the rest of the game stays as it is.
  void undo(Game& game) const;
  /// Makes the change again.
  void redo(Game& game) const;

 private:
  struct Caption {
    int team = 0;
    std::string before;
    std::string after;
  };
  void apply(Game& game, bool forwards) const;

  ByteDelta memory_;
  ByteDelta derived_;
  std::vector<Caption> captions_;
};

}  // namespace quintrell
