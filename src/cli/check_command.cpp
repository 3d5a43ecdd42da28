// The Quintrell Editor — check SNAPSHOT...: would the editor load these files?
#include "cli.h"
#include "commands.h"
#include "snapshot_file.h"

namespace quintrell::cli {

// The load-time steps that follow acceptance refuse nothing, so they are not run. One file
// prints "ok" or its reason alone; several print one line each, all on the output, in order.
int RunCheck(const CommandLine& line) {
  const bool several = line.arguments.size() > 1;
  int status = kSuccess;
  for (const QString& path : line.arguments) {
    const std::variant<GameImage, LoadRefusal> accepted = ReadAcceptedSnapshot(path, line.streams);
    const auto* refusal = std::get_if<LoadRefusal>(&accepted);
    if (!several) {
      if (refusal != nullptr) return Refuse(line.err, refusal->reason);
      line.out << "ok\n";
      return kSuccess;
    }
    if (refusal != nullptr) {
      line.out << NamedReason(path, refusal->reason) << '\n';
      status = kRefused;
    } else {
      line.out << path << ": ok\n";
    }
  }
  return status;
}

}  // namespace quintrell::cli
