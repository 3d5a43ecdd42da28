// The Quintrell Editor — the three repairs of the game's code, put in and taken out.
#pragma once

#include <cstdint>
#include <span>

#include "editing/repair_marks.h"
#include "game.h"

namespace quintrell {

enum class Repair { kPrinting, kJobOffer, kSpelling };

/// One byte of a repair: its address and its two values.
struct RepairByte {
  FixedAddress address;
  std::uint8_t repaired;
  std::uint8_t unrepaired;
};

/// The bytes of a repair, its marker first.
[[nodiscard]] std::span<const RepairByte> RepairBytes(Repair repair);

/// The check mark of `repair` among `marks`.
[[nodiscard]] bool MarkOf(const RepairMarks& marks, Repair repair);

/// Choosing a Fixes item whose check mark is `marked`: every byte of the repair receives its
/// unrepaired value when marked, its repaired value otherwise, written unconditionally.
/// Returns the new mark (!marked).
bool ToggleRepair(Game& game, Repair repair, bool marked);

}  // namespace quintrell
