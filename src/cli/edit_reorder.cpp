// The Quintrell Editor — `quintrell edit`: rows of a division's league table dropped on a row.
#include <QStringList>

#include "edit_apply.h"
#include "reports/league_reorder.h"
#include "reports/league_table.h"

namespace quintrell::cli {
namespace {

// The table's row numbers are below this; a larger number names no row either.
constexpr int kLargestRow = 999;

// "0,3,4": each a row number, at least one.
std::optional<std::vector<int>> RowNumbers(const QString& text) {
  // The split keeps empty items, and WholeNumberIn refuses them, so "", "0,,3" and "0," all fail.
  // The numbers stay in the order typed, repeats included.
  std::vector<int> rows;
  for (const QString& item : text.split(QLatin1Char(','))) {
    const std::optional<int> row = WholeNumberIn(item, 0, kLargestRow);
    if (!row) return std::nullopt;
    rows.push_back(*row);
  }
  return rows;
}

}  // namespace

Applied ApplyReorder(EditSession& session, Arguments args) {
  Game& game = session.game;
  const int division = args[0].number;
  const std::optional<std::vector<int>> rows = RowNumbers(args[1].text);
  if (!rows) {
    return QStringLiteral("ROWS must be row numbers from 0 separated by commas, not \"%1\"")
        .arg(Printable(args[1].text));
  }
  // No value stands for "end", the place below the last row.
  std::optional<int> target;
  if (args[2].text != QLatin1String("end")) {
    target = WholeNumberIn(args[2].text, 0, kLargestRow);
    if (!target) {
      return QStringLiteral("TARGET must be a row number from 0 or \"end\", not \"%1\"")
          .arg(Printable(args[2].text));
    }
  }
  // Divisions are numbered from 1 and the bound items from 0, so division 3 uses index 2.
  LeagueTable table =
      ShowLeagueTable(game, BindLeagueItems()[static_cast<std::size_t>(division - 1)]);
  const int count = static_cast<int>(table.rows.size());
  // Every row is checked before anything moves. With 20 rows, 19 is the last one accepted.
  for (const int row : *rows) {
    if (row >= count) {
      return QStringLiteral("division %1's table has rows 0 to %2, not row %3")
          .arg(division)
          .arg(count - 1)
          .arg(row);
    }
  }
  // A target equal to the count is refused too; only the word "end" means below the last row.
  if (target && *target >= count) {
    return QStringLiteral(
               "division %1's table has rows 0 to %2, not row %3; \"end\" drops the "
               "rows below the last")
        .arg(division)
        .arg(count - 1)
        .arg(*target);
  }
  // This comes after the argument checks, so a row that does not exist is reported first.
  if (!ReorderAllowed(game.image)) {
    return QStringLiteral("team 1 has played a match, so no division can be reordered");
  }
  const DropResult result = LeagueTableDragDrop(game, table, *rows, target);
  // Unlike the refusals above, these come after the drop has run, so kTeamOneHasPlayed can leave
  // some rows already moved in the loaded game. The command must then not save it.
  switch (result.stop) {
    case DropStop::kNone:
      return std::nullopt;
    case DropStop::kTeamOneHasPlayed:
      return QStringLiteral(
          "a club that has played a match became team 1 before every row was moved, and no "
          "more rows are moved then");
    case DropStop::kTableNotTheBlock:
      break;
  }
  return QStringLiteral(
             "division %1's table does not show the division's %2 clubs of the team pointer "
             "table, one row each (a damaged snapshot), so nothing can be moved")
      .arg(division)
      .arg(map::kTeamsPerDivision);
}

}  // namespace quintrell::cli
