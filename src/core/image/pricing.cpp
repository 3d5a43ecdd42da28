// The Quintrell Editor — wages and valuations from strength levels.
#include "image/pricing.h"

#include <algorithm>

namespace quintrell {

namespace {

// Entry 4(d − 1) + k of a copy: element k of division d. A level is a 2-bit field, so only its
// low two bits pick the element; a division outside 1..3 is taken as the nearest one.
std::size_t ElementIndex(int division, int level) {
  const int d = std::clamp(division, 1, map::kDivisions);
  return static_cast<std::size_t>(map::kElementsPerDivision * (d - 1) + (level & 3));
}

}  // namespace

StrengthLevels LevelsOf(std::uint8_t strength) {
  return {(strength >> 6) & 3, (strength >> 4) & 3, (strength >> 2) & 3, strength & 3};
}

int LevelTotal(const StrengthLevels& levels) {
  return levels[0] + levels[1] + levels[2] + levels[3];
}

ElementCopies RefreshElementCopies(const GameImage& image) {
  ElementCopies copies;
  for (std::size_t i = 0; i < copies.wageElementCopy.size(); ++i) {
    const auto offset = static_cast<Address>(i);
    copies.wageElementCopy[i] = image.byteOr0(map::kWageElements + offset);
    copies.valuationElementCopy[i] = image.wordOr0(map::kValuationElements + 2 * offset);
  }
  return copies;
}

int ComputePlayerWage(const ElementCopies& copies, int division, const StrengthLevels& levels) {
  int wage = 0;
  for (const int level : levels) wage += copies.wageElementCopy[ElementIndex(division, level)];
  return wage;
}

double ComputePlayerValue(const ElementCopies& copies, int division, const StrengthLevels& levels) {
  int sum = 0;
  for (const int level : levels) sum += copies.valuationElementCopy[ElementIndex(division, level)];
  return 100.0 * sum;
}

std::array<int, 4> ElementCounts(const StrengthLevels& levels) {
  std::array<int, 4> counts{};
  for (const int level : levels) ++counts[static_cast<std::size_t>(level & 3)];
  return counts;
}

}  // namespace quintrell
