// The Quintrell Editor — moving a player's squad pointer to another club.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game.h"
#include "user_locale.h"

namespace quintrell {

/// The first line of the destination list, above the sorted club names.
inline constexpr const char* kSelectDestinationLine = "Select destination team";

/// The lines of the destination list for a transfer from `currentTeam`: the captions of every
/// other club with at least one empty squad slot, sorted with the locale's case-insensitive
/// comparison (then byte by byte, so the order never depends on the team numbers), under
/// kSelectDestinationLine.
[[nodiscard]] std::vector<std::string> DestinationLines(const Game& game, int currentTeam,
                                                        const Locale& locale);

/// The club a picked line stands for: the lowest-numbered club other than `currentTeam` with an
/// empty squad slot whose caption equals `line` exactly; nullopt for the first line or a line
/// that matches no such club.
[[nodiscard]] std::optional<int> FindDestination(const Game& game, int currentTeam,
                                                 std::string_view line);

enum class TransferOutcome {
  kMoved,
  kTooFewPlayers,    // the source club has fewer than 14 players
  kNoPlayer,         // the source slot is empty or unusable, or not a slot 0..17
  kSameClub,         // the destination is the source club
  kDestinationFull,  // the destination has no empty slot
  kNoSuchClub,       // a team number outside 1..66
  kOutsideMemory,    // a squad pointer to change lies outside memory: nothing moved
};

/// Moves the pointer of (source, slot) into the destination's lowest empty slot and sets the
/// source slot to 0. Nothing of the record moves, no money moves, and the league totals are
/// not recomputed. The checks run in this order: the team numbers, the source's count, the
/// source slot, the same club, the destination's room. A slot whose pointer leads to no usable
/// record counts as empty and may receive the player; a slot whose pointer lies outside memory
/// cannot.
TransferOutcome TransferPlayer(Game& game, int source, int slot, int destination);

}  // namespace quintrell
