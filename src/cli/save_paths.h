// The Quintrell Editor — the names the tool saves snapshots under.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace quintrell::cli {

/// A path given on the command line as the core's name rules take it (UTF-8, "/" between
/// folders).
[[nodiscard]] std::string PathForNameRule(const QString& path);

/// The file a snapshot chosen as `chosen` is saved to under the snapshot save's name rule
/// (league.old.sna becomes league.sna). nullopt with `problem` set to one line for the user
/// when the rule refuses the name. "-", the standard output, is taken as it is.
[[nodiscard]] std::optional<QString> SnapshotOutPath(const QString& chosen, QString& problem);

}  // namespace quintrell::cli
