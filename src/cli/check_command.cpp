// The Quintrell Editor — check SNAPSHOT...: would the editor load these files?
#include "cli.h"
#include "commands.h"
#include "snapshot_file.h"

namespace quintrell::cli {

// The load-time steps that follow acceptance refuse nothing, so they are not run.
int RunCheck(const CommandLine& line) {
  if (line.arguments.size() == 1) {
    const std::variant<GameImage, LoadRefusal> accepted =
        ReadAcceptedSnapshot(line.arguments.first(), line.streams);
    if (const auto* refusal = std::get_if<LoadRefusal>(&accepted)) {
      return Refuse(line.err, refusal->reason);
    }
    line.out << "ok\n";
    return kSuccess;
  }
  // Several files: one line each, all on the output, in the order given.
  int status = kSuccess;
  for (const QString& path : line.arguments) {
    const std::variant<GameImage, LoadRefusal> accepted = ReadAcceptedSnapshot(path, line.streams);
    if (const auto* refusal = std::get_if<LoadRefusal>(&accepted)) {
      line.out << NamedReason(path, refusal->reason) << '\n';
      status = kRefused;
    } else {
      line.out << path << ": ok\n";
    }
  }
  return status;
}

}  // namespace quintrell::cli
