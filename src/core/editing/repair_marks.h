// The Quintrell Editor — which of the three repairs of the game's code are in place.
#pragma once

#include <cstdint>

#include "image/game_image.h"

namespace quintrell {

/// The repaired value of each repair's marker byte: the marker holds it exactly when the
/// repair is in place.
inline constexpr std::uint8_t kPrintingRepairedValue = 0x21;  // at map::kPrintingRepairMarker
inline constexpr std::uint8_t kJobOfferRepairedValue = 0x24;  // at map::kJobOfferRepairMarker
inline constexpr std::uint8_t kSpellingRepairedValue = 0x45;  // at map::kSpellingRepairMarker

/// The check marks of the Fixes menu.
struct RepairMarks {
  bool printing = false;
  bool jobOffer = false;
  bool spelling = false;
  friend bool operator==(const RepairMarks&, const RepairMarks&) = default;
};

/// The marks as a load sets them: each repair is marked exactly when its marker byte holds the
/// repaired value; the repair's other bytes are not looked at.
[[nodiscard]] RepairMarks MarkRepairs(const GameImage& image);

}  // namespace quintrell
