// The Quintrell Editor — club totals, league sums and ranks.
#pragma once

#include <array>
#include <cstdint>

#include "image/editor_tables.h"
#include "image/game_image.h"
#include "image/pricing.h"

namespace quintrell {

struct LeagueTotals {
  /// Strength byte + wage over the club's non-empty slots, by team number 1..66.
  std::array<std::int32_t, map::kTeams + 1> teamTotal{};
  std::int32_t leagueWageTotal = 0;
  std::int32_t leagueStrengthTotal = 0;
  friend bool operator==(const LeagueTotals&, const LeagueTotals&) = default;
};

/// Sums every usable squad slot of all 66 clubs, whatever its position code, priced with the
/// element copies of the team number's division.
[[nodiscard]] LeagueTotals ComputeLeagueTotals(const GameImage& image, const EditorTables& tables,
                                               const ElementCopies& copies);

/// 1 + the number of other clubs with a strictly greater total (ties share a rank).
[[nodiscard]] int OverallRank(const LeagueTotals& totals, int team);
/// The same within the team number's division.
[[nodiscard]] int DivisionRank(const LeagueTotals& totals, int team);

}  // namespace quintrell
