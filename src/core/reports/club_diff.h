// The Quintrell Editor — the clubs, their squads and the divisions' order of two games.
#pragma once

#include <vector>

#include "game.h"
#include "reports/snapshot_diff.h"

namespace quintrell {

/// For each team number n of `after` (1..66; index 0 unused), the team number in `before` of
/// the same club: n itself, except within a division whose clubs were only put in another order
/// (see CompareGames).
[[nodiscard]] std::array<int, map::kTeams + 1> PairClubs(const Game& before, const Game& after);

/// The clubs that differ, in team-number order of `after`, with their squads; `recordsMoved`
/// counts the squad slots that hold the same player at another address.
[[nodiscard]] std::vector<ClubDiff> CompareClubs(const Game& before, const Game& after,
                                                 int& recordsMoved);

/// The team numbers whose entry of the team pointer table differs.
[[nodiscard]] std::vector<OrderChange> CompareOrder(const Game& before, const Game& after);

}  // namespace quintrell
