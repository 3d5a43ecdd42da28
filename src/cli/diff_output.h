// The Quintrell Editor — the two forms in which `diff` prints a comparison.
#pragma once

#include <QJsonObject>
#include <QStringList>

#include "reports/snapshot_diff.h"

namespace quintrell::cli {

/// One line a difference, in the game's terms; no line when the games are the same.
[[nodiscard]] QStringList DiffLines(const SnapshotDiff& diff);

/// The comparison as one JSON object (its layout is in the usage text).
[[nodiscard]] QJsonObject DiffObject(const SnapshotDiff& diff);

/// The word of a repair, as the edit command's "repair" operation spells it.
[[nodiscard]] const char* RepairWord(Repair repair);

}  // namespace quintrell::cli
