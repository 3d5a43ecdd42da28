// The Quintrell Editor — the club the human player manages, its money, the rating, injuries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editing/figure_edit.h"
#include "game.h"

namespace quintrell {

/// What the panel shows for a newly managed club.
struct ManagedPanel {
  std::string name;           // the club's name, leading and trailing blanks removed
  std::uint32_t balance = 0;  // its 24-bit balance
};

/// The managed-club arrows moved to `team` (1..66): 0x62F3 := team, and the game's copies of
/// the club's byte +0 (0x62F2), average gate (0x6140..0x6141) and capacity (0x6146) are taken
/// from the TeamRecord that entry team − 1 of the team pointer table addresses; 0x6142 := 0.
/// The rating is not touched. nullopt, with nothing written, for a team outside 1..66 and for a
/// club whose TeamRecord (bytes +0..+16) does not lie wholly in memory.
std::optional<ManagedPanel> SetManagedTeam(Game& game, int team);

/// The managed balance box's change: written at TeamRecordAddress of the managed club + 11 when
/// the text is a whole number 1..16,777,215 and a club is managed. An empty box (kEmpty), no
/// managed club (kNoManagedClub, checked next) or a text that is not a number (kNotANumber)
/// writes nothing and leaves the box as it is. `shown` is the managed club's stored balance
/// after a written or out-of-range number (kOutOfRange); kOutsideMemory when the balance does not
/// lie in memory.
FigureEdit SetManagedBalance(Game& game, std::string_view text);

/// The rating box's change: a whole number 1..100 is stored as percent × 655 at 0x62F4, whether
/// or not a club is managed. `shown` is the stored value ÷ 655 whenever the text was a number,
/// out of range included; an empty box (kEmpty) or a text that is not a number (kNotANumber)
/// writes nothing and shows nothing.
FigureEdit SetManagerRating(Game& game, std::string_view text);

/// "Clear Injuries": the 24 bytes of the injury table 0x61D8..0x61EF := 0. No player record is
/// touched.
void ClearInjuries(Game& game);

/// The managed club's number, or nullopt when 0x62F3 holds 0 or a number above 66.
[[nodiscard]] std::optional<int> ManagedTeam(const GameImage& image);

}  // namespace quintrell
