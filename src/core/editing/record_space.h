// The Quintrell Editor — growing and shrinking a player record inside the player pool.
#pragma once

#include "image/editor_tables.h"
#include "image/game_image.h"
#include "image/player_pool.h"

namespace quintrell {

enum class ResizeOutcome {
  kResized,      // the record has the new length; its name bytes are still to be written
  kNoRoom,       // the pool has fewer bytes free than the growth needs: nothing changed
  kOutsidePool,  // the record does not lie wholly inside the pool, or (for a shrink) a record
                 // above it runs past the pool's end: nothing changed
};

/// Gives `record` room for a name of `newLength` bytes (1..8) and sets its length byte; the
/// caller then writes the name at record + 1. Growth by D moves every byte from the end of the
/// old name up to 0x97AD − D up by D (the D bytes at the top of the pool must be free: the end
/// of the highest record, and of this one, at most 0x97AD − D); a shrink moves them down and
/// sets the D bytes freed at the top of the pool to 0. Every squad pointer of the 66 clubs that
/// lies above the record and at most at 0x97AD follows by D; the record's own pointer does not
/// change, and a pointer above the pool's end, which addresses no moved byte, stays as it is.
ResizeOutcome ResizePlayerRecord(GameImage& image, const EditorTables& tables,
                                 const PlayerRecord& record, int newLength);

}  // namespace quintrell
