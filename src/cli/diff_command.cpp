// The Quintrell Editor — diff A B: what differs between two snapshots, in the game's terms.
#include <QJsonDocument>

#include "cli.h"
#include "commands.h"
#include "diff_output.h"
#include "reports/diff_lines.h"
#include "snapshot_file.h"
#include "text_codec.h"

namespace quintrell::cli {

int RunDiff(const CommandLine& line) {
  std::variant<Game, LoadRefusal> loaded[2] = {
      LoadSnapshotFile(line.arguments.at(0), line.streams),
      LoadSnapshotFile(line.arguments.at(1), line.streams)};
  for (int i = 0; i < 2; ++i) {
    if (const auto* refusal = std::get_if<LoadRefusal>(&loaded[i])) {
      // With two files, the reason names the one refused.
      (void)Refuse(line.err, NamedReason(line.arguments.at(i), refusal->reason));
      return line.exitCode ? int{kTrouble} : int{kRefused};
    }
  }
  const SnapshotDiff diff = CompareGames(std::get<Game>(loaded[0]), std::get<Game>(loaded[1]));
  if (line.json) {
    line.out << QString::fromUtf8(QJsonDocument(DiffObject(diff)).toJson(QJsonDocument::Indented));
  } else {
    for (const std::string& text : DiffLines(diff)) line.out << FromCp1252(text) << '\n';
  }
  if (!line.exitCode) return kSuccess;
  return diff.empty() ? int{kSuccess} : int{kDiffer};
}

}  // namespace quintrell::cli
