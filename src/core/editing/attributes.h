// The Quintrell Editor — a player's position and strength.
#pragma once

#include <optional>
#include <string_view>

#include "editing/figure_edit.h"
#include "game.h"
#include "image/pricing.h"

namespace quintrell {

/// A position box's change for the player in squad slot `slot` of `team` (`slot` is the row's
/// name-box Tag, 999 for a row without a player). A number 1..11 becomes the position: the
/// status byte becomes (byte AND 0x70) OR v, so bits 6..4 stay and the injured bit 7 is
/// cleared. `shown` is the stored position (status AND 0x0F) after the edit.
FigureEdit SetPlayerPosition(Game& game, int team, int slot, std::string_view text);

/// A strength box's change: a number 0..255 becomes the strength byte. `shown` is the stored
/// strength. The caller recomputes what depends on it (the row, the summary, the league totals
/// and the ranks).
FigureEdit SetPlayerStrength(Game& game, int team, int slot, std::string_view text);

enum class StepDirection { kUp, kDown };

/// A click on a row's level arrows: up raises the first of the lowest levels (in the order
/// L1..L4) by one unless it is 3; down lowers the first of the highest unless it is 0. Returns
/// the player's levels after the step (unchanged at 3,3,3,3 up or 0,0,0,0 down), or nullopt when
/// the row shows no player (nothing written).
std::optional<StrengthLevels> StepPlayerStrength(Game& game, int team, int slot,
                                                 StepDirection direction);

/// The strength byte of four levels: 64·L1 + 16·L2 + 4·L3 + L4.
[[nodiscard]] std::uint8_t StrengthOf(const StrengthLevels& levels);

}  // namespace quintrell
