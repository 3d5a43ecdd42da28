// The Quintrell Editor — what must hold of the player pool after every edit.
#pragma once

#include <optional>
#include <string>

#include "image/editor_tables.h"
#include "image/game_image.h"

namespace quintrell {

/// Checks the four invariants the name edits keep: every record lies inside the pool (its last
/// byte at most 0x97AD) and inside memory; every non-zero squad pointer addresses the first byte
/// of a record (no two records overlap; two slots may share one record); the bytes above the
/// highest record up to 0x97AD are 0; every record's length byte N is 1..8 (PackedLength of a
/// name of 1..12 characters). nullopt when all hold, else a sentence naming the first that
/// fails.
[[nodiscard]] std::optional<std::string> CheckPoolInvariants(const GameImage& image,
                                                             const EditorTables& tables);

}  // namespace quintrell
