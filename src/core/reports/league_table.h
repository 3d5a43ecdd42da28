// The Quintrell Editor — a division's league table.
#pragma once

#include <array>
#include <vector>

#include "game.h"
#include "reports/report_list.h"

namespace quintrell {

/// The Tag of the Leagues menu items Division1..Division3: the division shifted left by 6 (64,
/// 128, 192), the value of the division bits of a TeamRecord's byte +0.
[[nodiscard]] std::array<int, map::kDivisions> BindLeagueItems();

/// The columns "#", "Team", "P", "W", "D", "L", "F", "A", "PTS".
[[nodiscard]] std::vector<ListColumn> LeagueTableColumns();

/// A league table as it stands: its rows in display order and the TeamRecord each row shows.
struct LeagueTable {
  int ShownDivisionTag = 0;
  std::vector<ListRow> rows;
  std::vector<Address> clubRecord;  // by row
};

/// The table of the division whose tag is `shownDivisionTag`. For each league position
/// p = 1..22, the lowest-numbered club whose byte +0 holds that division and position gets the
/// next row: "#" p ("%.2d"), the trimmed club name, played, won, drawn, lost, for and against
/// ("%.2d" each) and the points ("%.2d"). A damaged snapshot's table still ends: a position that
/// no club holds gets no row, a club whose position a lower-numbered club of the division
/// already holds is not listed, and a TeamRecord outside memory belongs to no division. So the
/// table has at most 22 rows. A tag other than 64, 128 or 192 gives an empty table.
[[nodiscard]] LeagueTable ShowLeagueTable(const Game& game, int shownDivisionTag);

}  // namespace quintrell
