// The Quintrell Editor — a club's ground capacity, average gate and balance.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "editing/figure_edit.h"
#include "game.h"

namespace quintrell {

/// The balance a club's box shows: the 24 bits at TeamRecord + 11..+13 (0 where they lie
/// outside memory, or for a team outside 1..66).
[[nodiscard]] std::uint32_t ClubBalance(const Game& game, int team);

/// The ground arrows reached `position`: the capacity byte at TeamRecord + 14 := position.
/// Returns the stored byte; nullopt (nothing written) for a position outside 1..250, a team
/// outside 1..66 or a capacity byte outside memory (a damaged record pointer).
std::optional<int> SetGroundCapacity(Game& game, int team, int position);

/// The average-gate box's change: a whole number 1..65,535 is stored at TeamRecord + 15..+16.
/// `shown` is the stored gate. kOutsideMemory, with nothing written, when the field does not
/// lie in memory (a damaged record pointer, a team outside 1..66).
FigureEdit SetAverageGate(Game& game, int team, std::string_view text);

/// The balance box's change: a whole number 1..16,777,215 is stored at TeamRecord + 11..+13.
/// `shown` is the stored balance. kOutsideMemory as for the gate.
FigureEdit SetBalance(Game& game, int team, std::string_view text);

}  // namespace quintrell
