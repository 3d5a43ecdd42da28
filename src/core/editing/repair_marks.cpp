// The Quintrell Editor — which of the three repairs of the game's code are in place.
#include "editing/repair_marks.h"

namespace quintrell {

RepairMarks MarkRepairs(const GameImage& image) {
  const auto holds = [&image](Address marker, std::uint8_t repaired) {
    return image.byteAt(marker) == repaired;
  };
  return RepairMarks{
      .printing = holds(map::kPrintingRepairMarker, kPrintingRepairedValue),
      .jobOffer = holds(map::kJobOfferRepairMarker, kJobOfferRepairedValue),
      .spelling = holds(map::kSpellingRepairMarker, kSpellingRepairedValue),
  };
}

}  // namespace quintrell
