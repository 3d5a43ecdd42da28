// The Quintrell Editor — list SNAPSHOT players|teams|golden-boot|division1|division2|division3:
// the rows of a report list as "Select All" then "Copy" puts them on the clipboard.
#include "cli.h"
#include "commands.h"
#include "edit_apply.h"
#include "report_lists.h"
#include "reports/report_list.h"
#include "snapshot_file.h"
#include "text_codec.h"

namespace quintrell::cli {

int RunList(const CommandLine& line) {
  const QString& word = line.arguments.at(1);
  const std::optional<ReportChoice> choice = ReportNamed(word, true);
  if (!choice) {
    return Refuse(
        line.err,
        QStringLiteral("The list must be %1, not \"%2\".").arg(ReportWords(true), Printable(word)));
  }
  const std::variant<Game, LoadRefusal> loaded =
      LoadSnapshotFile(line.arguments.at(0), line.streams);
  if (const auto* refusal = std::get_if<LoadRefusal>(&loaded)) {
    return Refuse(line.err, refusal->reason);
  }
  const Game& game = std::get<Game>(loaded);
  if (const std::optional<QString> unavailable = ReportUnavailable(game, *choice)) {
    return Refuse(line.err, *unavailable);
  }
  // Every row ends with CR LF, as on the clipboard.
  line.out << FromCp1252(AllRowsText(OpenedRows(game, *choice, line.locale)));
  return kSuccess;
}

}  // namespace quintrell::cli
