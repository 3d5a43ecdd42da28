// The Quintrell Editor — a comparison of two games as lines for the reader.
#pragma once

#include <string>
#include <vector>

#include "editing/repairs.h"
#include "image/game_image.h"
#include "reports/snapshot_diff.h"

namespace quintrell {

/// One line a difference, in the game's terms, as Windows-1252 text ("team 3 ROVERS: balance:
/// 100 -> 250"); no line when the games are the same.
[[nodiscard]] std::vector<std::string> DiffLines(const SnapshotDiff& diff);

/// The lines of what differs from `before` to `after`, each image decoded as a load decodes
/// it: what the two snapshot files holding them compare as.
[[nodiscard]] std::vector<std::string> ChangeLines(const GameImage& before, const GameImage& after);

/// The word of a repair, as the edit command's "repair" operation spells it.
[[nodiscard]] const char* RepairWord(Repair repair);

}  // namespace quintrell
