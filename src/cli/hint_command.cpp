// The Quintrell Editor — hint SNAPSHOT players|teams|golden-boot ROW COLUMN: the hover report of
// one cell of the rankings list.
#include "cli.h"
#include "commands.h"
#include "edit_apply.h"
#include "report_lists.h"
#include "reports/hints.h"
#include "snapshot_file.h"
#include "text_codec.h"

namespace quintrell::cli {
namespace {

// The largest row or column number read; the list has fewer rows and columns.
constexpr int kLargestIndex = 99999;

}  // namespace

// Checks the list's name and both numbers before the snapshot is read, so a mistyped argument is
// reported without loading anything. The arguments are taken by position (snapshot, list, row,
// column), so the caller must have made sure that there are four.
int RunHint(const CommandLine& line) {
  const QString& word = line.arguments.at(1);
  // The flag must match the one given to ReportWords, so that the words offered are those
  // accepted. The choice must also carry a rankings list, as it is dereferenced below without a
  // test.
  const std::optional<ReportChoice> choice = ReportNamed(word, false);
  if (!choice) {
    return Refuse(line.err, QStringLiteral("The list must be %1, not \"%2\".")
                                .arg(ReportWords(false), Printable(word)));
  }
  // Both are read before either is tested, as the message quotes the two together.
  const std::optional<int> row = WholeNumberIn(line.arguments.at(2), 0, kLargestIndex);
  const std::optional<int> column = WholeNumberIn(line.arguments.at(3), 0, kLargestIndex);
  if (!row || !column) {
    return Refuse(line.err,
                  QStringLiteral("ROW and COLUMN must be row and column numbers from 0, "
                                 "not \"%1\" and \"%2\".")
                      .arg(Printable(line.arguments.at(2)), Printable(line.arguments.at(3))));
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
  const RankingsList list = OpenRankingsList(game, *choice->rankings, line.locale);
  const int rows = static_cast<int>(list.rows.size());
  const int columns = static_cast<int>(RankingsColumns(list.mode).size());
  // Caught separately, as the message below would otherwise speak of "rows 0 to -1".
  if (rows == 0) return Refuse(line.err, QStringLiteral("The %1 list has no rows.").arg(word));
  if (*row >= rows || *column >= columns) {
    return Refuse(line.err,
                  QStringLiteral("The %1 list has rows 0 to %2 and columns 0 to %3; there is no "
                                 "cell at row %4, column %5.")
                      .arg(word)
                      .arg(rows - 1)
                      .arg(columns - 1)
                      .arg(*row)
                      .arg(*column));
  }
  // A cell without a report prints nothing and still succeeds. Carriage returns separate the
  // report's lines and become newlines for the terminal.
  const std::optional<std::string> report = HoverReport(game, list, *row, *column, line.locale);
  if (report && !report->empty()) {
    line.out << FromCp1252(*report).replace(QLatin1Char('\r'), QLatin1Char('\n')) << '\n';
  }
  return kSuccess;
}

}  // namespace quintrell::cli
