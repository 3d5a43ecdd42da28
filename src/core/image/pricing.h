// The Quintrell Editor — wages and valuations from strength levels.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "image/game_image.h"
#include "user_locale.h"

namespace quintrell {

/// L1..L4, each 0..3: bits 7-6, 5-4, 3-2 and 1-0 of a strength byte.
using StrengthLevels = std::array<int, 4>;

[[nodiscard]] StrengthLevels LevelsOf(std::uint8_t strength);
[[nodiscard]] int LevelTotal(const StrengthLevels& levels);

/// The editor's working copies of the element tables; entry 4(d − 1) + k is element k of
/// division d. Every wage and valuation is computed from these, never from the image.
struct ElementCopies {
  std::array<std::uint8_t, 12> wageElementCopy{};
  std::array<std::uint16_t, 12> valuationElementCopy{};
  friend bool operator==(const ElementCopies&, const ElementCopies&) = default;
};

/// Copies 0xF494..0xF49F and 0xF47C..0xF493 from the image.
[[nodiscard]] ElementCopies RefreshElementCopies(const GameImage& image);

/// The sum of the four wage elements of `division` (1..3) picked by the levels; 0..1020.
[[nodiscard]] int ComputePlayerWage(const ElementCopies& copies, int division,
                                    const StrengthLevels& levels);
/// 100 × the sum of the four valuation elements picked the same way, in pounds.
[[nodiscard]] double ComputePlayerValue(const ElementCopies& copies, int division,
                                        const StrengthLevels& levels);

/// How many of the four levels are 0, 1, 2 and 3: the texts of the four count labels.
[[nodiscard]] std::array<int, 4> ElementCounts(const StrengthLevels& levels);

/// The fixed-point text of the summary lines: x rounded to d decimals, or to p significant
/// digits where that is coarser, written with exactly d decimals and the locale's separator;
/// when the integer part has more than p digits, scientific form ("1.23E3"). Not-a-number and
/// infinities, which only a division by zero produces, give "n/a".
[[nodiscard]] std::string FixedText(double x, int p, int d, const Locale& locale);

}  // namespace quintrell
