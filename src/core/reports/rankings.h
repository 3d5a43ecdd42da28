// The Quintrell Editor — the rankings list: players, clubs and the Golden Boot.
#pragma once

#include <vector>

#include "game.h"
#include "reports/report_list.h"
#include "user_locale.h"

namespace quintrell {

/// Which rankings the list shows: neither TeamMode nor GoldenBootMode (players by wage and
/// strength), TeamMode (the 66 clubs) or GoldenBootMode (players by goals and games).
enum class RankingsMode { kPlayers, kTeams, kGoldenBoot };

/// The columns of a mode, in order. Players and Golden Boot: Rank, Wages/Goals,
/// Strength/Played, Pos, Name, Team; clubs: Rank, Wages, Strength, Total, Team.
[[nodiscard]] std::vector<ListColumn> RankingsColumns(RankingsMode mode);

/// Whom a row of the rankings shows: his club and squad slot, or a club (slot −1).
struct RankedPlace {
  int team = 1;
  int slot = -1;
  friend bool operator==(const RankedPlace&, const RankedPlace&) = default;
};

/// The rankings list as it stands: its rows in display order and how it was last sorted.
struct RankingsList {
  RankingsMode mode = RankingsMode::kPlayers;
  std::vector<ListRow> rows;
  std::vector<RankedPlace> places;  // by row, sorted with the rows
  int SortColumn = 1;
  bool SortFlipped = false;
};

/// The list as the three buttons open it. One row per usable squad slot of teams 1..66 in slot
/// order (player modes: wage or goals "%.3d", strength or games "%.3d", position "%.2d",
/// trimmed player name, trimmed club name) or one per club (wage sum "%.5d", strength sum
/// "%.4d", their total "%.5d", club name). Player modes are sorted by column 2 and then by
/// column 1, clubs by column 3; the row in position k then gets the Rank caption k + 1 ("%.3d"),
/// which stays with its row for good.
[[nodiscard]] RankingsList OpenRankingsList(const Game& game, RankingsMode mode,
                                            const Locale& locale);

/// Negative when row1 goes first. Column 0 compares the captions with the locale's
/// case-insensitive comparison, ascending; any other column c compares sub-item c − 1 the same
/// way, descending, and breaks a tie byte by byte on sub-items 0, 1 and 3. `sortFlipped`
/// reverses every result. A missing sub-item compares as empty text.
[[nodiscard]] int CompareRows(const ListRow& row1, const ListRow& row2, int column,
                              bool sortFlipped, const Locale& locale);

/// Sorts `rows` by `column` with CompareRows; rows that compare equal keep their order.
void SortRows(std::vector<ListRow>& rows, int column, bool sortFlipped, const Locale& locale);

/// A click on a column header: the column the list is sorted by flips SortFlipped, another
/// becomes SortColumn with SortFlipped kept; then the list is sorted by it. A column the mode
/// does not have changes nothing.
void RankingsColumnClick(RankingsList& list, int column, const Locale& locale);

/// Whether the "Golden Boot" button is enabled: not when the marker at 0x62F0 is 255.
[[nodiscard]] bool GoldenBootRule(const GameImage& image);

}  // namespace quintrell
