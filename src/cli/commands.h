// The Quintrell Editor — the tool's commands, each a parse-call-print over the core.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "save_paths.h"
#include "snapshot_format.h"
#include "standard_streams.h"
#include "text_output.h"
#include "user_locale.h"

namespace quintrell::cli {

/// A command's arguments once the command line has been parsed and counted.
struct CommandLine {
  QStringList arguments;               // the positional arguments after the command's word
  std::optional<QString> snapshotOut;  // tape's --snapshot OUT
  const Locale& locale;
  TextOutput& out;
  TextOutput& err;
  bool json = false;         // diff's --json
  bool exitCode = false;     // diff's --exit-code
  StandardStreams& streams;  // what "-" reads and writes
};

/// Prints `reason` as one line on the error stream, after "quintrell: ", and returns kRefused.
/// A reason that concerns a file begins with its name ("saves/old.sna: Not a Quintrell
/// Snapshot!").
int Refuse(TextOutput& err, const QString& reason);
/// Prints `problem` on one line and, on the next, where the usage of `command` (or, without
/// one, of the tool) can be read; returns kUsageError.
int UsageError(TextOutput& err, const QString& problem, const QString& command = {});

/// A refusal's reason naming `path`, for a command that reads several files: the reason as it
/// is when it names the file already ("FILE: No such file or directory").
[[nodiscard]] QString NamedReason(const QString& path, const QString& reason);

/// Saves the image to `out` as `edit` does (the standard output gets the loaded file's format)
/// and prints the name of the file written; kSuccess, or kRefused with the reason printed.
int SaveSnapshot(const CommandLine& line, const GameImage& image, const SnapshotOrigin& origin,
                 const SnapshotOut& out);

/// Prints "quintrell: FILE: REASON" on the error stream (the reason as it is when it names the
/// file already) and returns kRefused.
int RefuseFile(TextOutput& err, const QString& path, const QString& reason);

int RunCheck(const CommandLine& line);   // check SNAPSHOT...
int RunDiff(const CommandLine& line);    // diff A B [--json] [--exit-code]
int RunDump(const CommandLine& line);    // dump SNAPSHOT
int RunEdit(const CommandLine& line);    // edit SNAPSHOT OUT OPERATION...
int RunExport(const CommandLine& line);  // export SNAPSHOT FILE
int RunImport(const CommandLine& line);  // import SNAPSHOT FILE OUT
int RunHint(const CommandLine& line);    // hint SNAPSHOT players|teams|golden-boot ROW COLUMN
int RunList(const CommandLine& line);    // list SNAPSHOT players|teams|golden-boot|division1..3
int RunTape(const CommandLine& line);    // tape SNAPSHOT NAME TAPFILE [--snapshot OUT]
int RunView(const CommandLine& line);    // view SNAPSHOT TEAM

}  // namespace quintrell::cli
