// The Quintrell Editor — whether a game's structures lie where edits can keep the pool sound.
#pragma once

#include "game.h"

namespace quintrell::fuzz {

/// True when the player pool keeps its invariants (CheckPoolInvariants) and the structures that
/// edits write lie apart from it and from each other: every TeamRecord lies wholly in memory;
/// two TeamRecords are either the same record or share no byte; and no TeamRecord and no fixed
/// location an edit writes (the managed club's copies, the injury table, the team pointer table
/// and the bytes around it, the repairs, the elements) shares a byte with another of them or
/// with the span a name edit may move, from the lowest player record to the pool's end.
///
/// Only from such a layout must every edit keep the invariants: in a file whose club records
/// lie inside the pool, a club's balance is a player's bytes, and writing it is what the file
/// asks for.
[[nodiscard]] bool IsSoundLayout(const Game& game);

}  // namespace quintrell::fuzz
