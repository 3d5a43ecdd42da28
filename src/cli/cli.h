// The Quintrell Editor — the command-line tool, callable in-process.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include "standard_streams.h"
#include "text_output.h"

namespace quintrell::cli {

/// The tool's exit statuses.
enum ExitStatus : int {
  kSuccess = 0,
  kRefused = 1,     // the input was refused; one line on the error stream says why
  kUsageError = 2,  // unknown command or wrong arguments; the error stream says what is wrong
};

/// The statuses of `diff --exit-code`, as diff(1) has them: 0 the same, 1 different, 2 trouble
/// (a refused file or a usage error).
enum DiffStatus : int {
  kDiffer = 1,
  kTrouble = 2,
};

/// Runs one command line. `args` are the arguments after the program's name, for example
/// {"view", "league.sna", "7", "--locale", "en_GB"}. What the command prints goes to `out`,
/// refusals and usage errors to `err`; "-" as a file reads and writes `streams`. Returns the
/// exit status.
[[nodiscard]] int RunCli(const QStringList& args, TextOutput& out, TextOutput& err,
                         StandardStreams& streams);
/// The same over Qt text streams.
[[nodiscard]] int RunCli(const QStringList& args, QTextStream& out, QTextStream& err,
                         StandardStreams& streams);
/// The same without standard streams: "-" as a file is refused.
[[nodiscard]] int RunCli(const QStringList& args, QTextStream& out, QTextStream& err);

/// The overview printed by `help`, --help and -h: the commands, one line each.
[[nodiscard]] QString UsageText();

}  // namespace quintrell::cli
