// The Quintrell Editor — check SNAPSHOT: would the editor load this file?
#include "cli.h"
#include "commands.h"
#include "snapshot_file.h"

namespace quintrell::cli {

// The load-time steps that follow acceptance refuse nothing, so they are not run.
int RunCheck(const CommandLine& line) {
  const std::variant<GameImage, LoadRefusal> accepted = ReadAcceptedSnapshot(line.arguments.at(0));
  if (const auto* refusal = std::get_if<LoadRefusal>(&accepted)) {
    return Refuse(line.err, refusal->reason);
  }
  line.out << "ok\n";
  return kSuccess;
}

}  // namespace quintrell::cli
