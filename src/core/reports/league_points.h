// The Quintrell Editor — a club's league points.
#pragma once

namespace quintrell {

/// The game does not store points: a win is worth 3, a draw 1.
[[nodiscard]] constexpr int LeaguePoints(int won, int drawn) {
  return 3 * won + drawn;
}

}  // namespace quintrell
