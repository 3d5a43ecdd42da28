// The Quintrell Editor — the three repairs of the game's code, put in and taken out.
#include "editing/repairs.h"

#include <array>

namespace quintrell {

namespace {

// Each repair's bytes, its marker first; the markers' repaired values are the ones MarkRepairs
// looks for.
constexpr std::array<RepairByte, 1> kPrinting = {{
    {map::kPrintingRepairMarker, kPrintingRepairedValue, 0x2A},
}};

constexpr std::array<RepairByte, 4> kJobOffer = {{
    {map::kJobOfferRepairMarker, kJobOfferRepairedValue, 0x14},
    {0xA618, 0x78, 0x3E},
    {0xA619, 0xD6, 0x20},
    {0xA61A, 0x40, 0x80},
}};

constexpr std::array<RepairByte, 15> kSpelling = {{
    {map::kSpellingRepairMarker, kSpellingRepairedValue, 0x41},
    {0xEF51, 0x53, 0x43},
    {0xFB69, 0x45, 0x49},
    {0xFB6A, 0x49, 0x45},
    {0xEEB0, 0x45, 0x49},
    {0xEEB1, 0x49, 0x45},
    {0xCC31, 0xF2, 0xE1},
    {0xCC32, 0xC8, 0x96},
    {0xCC33, 0x0C, 0x40},
    {0xCC34, 0xF9, 0x67},
    {0xCC35, 0x00, 0xC8},
    {0xCC36, 0xEF, 0x07},
    {0xCC37, 0x0B, 0x78},
    {0xCC38, 0x26, 0x59},
    {0xCC39, 0x00, 0x30},
}};

}  // namespace

std::span<const RepairByte> RepairBytes(Repair repair) {
  switch (repair) {
    case Repair::kPrinting:
      return kPrinting;
    case Repair::kJobOffer:
      return kJobOffer;
    case Repair::kSpelling:
      return kSpelling;
  }
  return {};
}

bool MarkOf(const RepairMarks& marks, Repair repair) {
  switch (repair) {
    case Repair::kPrinting:
      return marks.printing;
    case Repair::kJobOffer:
      return marks.jobOffer;
    case Repair::kSpelling:
      return marks.spelling;
  }
  return false;
}

bool ToggleRepair(Game& game, Repair repair, bool marked) {
  for (const RepairByte& byte : RepairBytes(repair)) {
    game.image.setFixedByte(byte.address, marked ? byte.unrepaired : byte.repaired);
  }
  return !marked;
}

}  // namespace quintrell
