// The Quintrell Editor — the ranges of the figures an edit takes, each stated once.
#pragma once

#include <cstdint>

#include "image/memory_map.h"

namespace quintrell {

/// The whole numbers first..last.
struct ValueRange {
  int first = 0;
  int last = 0;
  [[nodiscard]] constexpr bool contains(std::int64_t value) const {
    return value >= first && value <= last;
  }
};

namespace limits {

/// The team-number arrows (UpDown1, UpDown44).
inline constexpr ValueRange kTeamNumber{1, map::kTeams};
/// A player's position box: the position codes the team view lists.
inline constexpr ValueRange kPosition{1, 11};
/// A player's strength box: the whole strength byte.
inline constexpr ValueRange kStrength{0, 255};
/// Each of a player's four strength levels.
inline constexpr ValueRange kLevel{0, 3};
/// The level arrows of a squad row (UpDown22..UpDown39): the total of the four levels.
inline constexpr ValueRange kLevelTotal{0, (kLevel.last * map::kElementsPerDivision)};
/// The wage arrows' own limits (UpDown40..UpDown43): a wage element as stored.
inline constexpr ValueRange kWageArrows{1, 255};
/// The valuation arrows' own limits (UpDown2..UpDown5); a valuation element stores
/// kValuationStep times the position.
inline constexpr ValueRange kValuationArrows{1, 500};
inline constexpr int kValuationStep = 5;
/// The ground arrows (UpDown20): a club's ground capacity byte.
inline constexpr ValueRange kGroundCapacity{1, 250};
/// The average-gate box: the 16 bits at TeamRecord + 15..+16.
inline constexpr ValueRange kAverageGate{1, 0xFFFF};
/// The balance boxes, a club's and the managed club's: the 24 bits at TeamRecord + 11..+13.
inline constexpr ValueRange kBalance{1, 0xFFFFFF};
/// The rating box: a whole percentage.
inline constexpr ValueRange kRating{1, 100};

}  // namespace limits
}  // namespace quintrell
