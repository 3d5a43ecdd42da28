// The Quintrell Editor — the JSON form in which `diff` prints a comparison (its lines are
// core's DiffLines).
#pragma once

#include <QJsonObject>

#include "reports/snapshot_diff.h"

namespace quintrell::cli {

/// The comparison as one JSON object (its layout is in the usage text).
[[nodiscard]] QJsonObject DiffObject(const SnapshotDiff& diff);

}  // namespace quintrell::cli
