// The Quintrell Editor — the names the tool saves snapshots and tapes under.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "files/save_names.h"

namespace quintrell::cli {

/// A path given on the command line as the core's name rules take it (UTF-8, "/" between
/// folders).
[[nodiscard]] std::string PathForNameRule(const QString& path);

/// A file to write and the format to write it in.
struct SnapshotOut {
  QString path;
  SnapshotFormat format = SnapshotFormat::kSna;
};

/// The file a snapshot chosen as `chosen` is saved to and its format under the snapshot save's
/// name rule (game.z80 is a .z80, league.old.sna becomes league.sna). nullopt with `problem` set
/// to one line for the user when the rule refuses the name.
[[nodiscard]] std::optional<SnapshotOut> SnapshotOutPath(const QString& chosen, QString& problem);

}  // namespace quintrell::cli
