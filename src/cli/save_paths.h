// The Quintrell Editor — the names the tool saves snapshots and tapes under.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "files/save_names.h"
#include "text_output.h"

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
/// to one line for the user when the rule refuses the name. "-", the standard output, is taken
/// as it is, and written as a .sna.
[[nodiscard]] std::optional<SnapshotOut> SnapshotOutPath(const QString& chosen, QString& problem);

/// Prints the names of the files a command writes, one a line, and makes sure they have left
/// the program (flushed to the terminal, pipe or file beneath): the command puts its files in
/// place only after that, so that its exit status never says "nothing written" of a file that
/// was. nullopt when printed; otherwise the system's reason ("No space left on device",
/// "Broken pipe"). A closed pipe is reported like any other failure, not by ending the program.
[[nodiscard]] std::optional<QString> PrintSavedPaths(TextOutput& out, const QStringList& paths);

/// The refusal of a command whose output failed before its files were put in place:
/// "the output could not be written: REASON; nothing was written."
[[nodiscard]] QString OutputNotWritten(const QString& reason);

}  // namespace quintrell::cli
