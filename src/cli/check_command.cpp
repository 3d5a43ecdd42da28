// The Quintrell Editor — check SNAPSHOT: would the editor load this file?
#include "cli.h"
#include "commands.h"
#include "snapshot_file.h"

namespace quintrell::cli {

int RunCheck(const CommandLine& line) {
  const std::variant<Game, LoadRefusal> loaded = LoadSnapshotFile(line.arguments.at(0));
  if (const auto* refusal = std::get_if<LoadRefusal>(&loaded)) {
    return Refuse(line.err, refusal->reason);
  }
  line.out << "ok\n";
  return kSuccess;
}

}  // namespace quintrell::cli
