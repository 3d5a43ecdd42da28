// The Quintrell Editor — the rankings list: players, clubs and the Golden Boot.
#include "reports/rankings.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "image/packed_text.h"
#include "image/player_pool.h"
#include "image/pricing.h"

namespace quintrell {

namespace {

using enum ColumnAlignment;

// Builds the rankings list in its three modes and sorts it again when a column is clicked.
// OpenRankingsList gathers the rows with their places, sorts them and only then writes the ranks;
// RankingsColumnClick later moves those rows with their ranks unchanged. Both sort through
// SortList, which applies one order to rows and places, so entry k of each belongs to the same
// player or club. Figures are zero-padded texts, which lets a text comparison put them in numeric
// order as long as they fit the width.
std::string_view SubItem(const ListRow& row, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= row.subItems.size()) return {};
  return row.subItems[static_cast<std::size_t>(index)];
}

// Brings a comparison result down to -1, 0 or 1, so it can be negated without overflow.
int Sign(int value) {
  return (value > 0) - (value < 0);
}

// The sub-items of the tie-break, in the order they are tried.
constexpr int kTieBreaks[] = {0, 1, 3};

}  // namespace

// Column 0 shows a row's caption and column n its sub-item n - 1, so the order here must match
// what OpenRankingsList pushes.
std::vector<ListColumn> RankingsColumns(RankingsMode mode) {
  switch (mode) {
    case RankingsMode::kTeams:
      return {{"Rank", 70, kLeft},
              {"Wages", 70, kCentre},
              {"Strength", 70, kCentre},
              {"Total", 70, kCentre},
              {"Team", 235, kLeft}};
    case RankingsMode::kGoldenBoot:
      return {{"Rank", 45, kCentre}, {"Goals", 55, kCentre}, {"Played", 65, kCentre},
              {"Pos", 40, kCentre},  {"Name", 135, kLeft},   {"Team", 175, kLeft}};
    case RankingsMode::kPlayers:
      break;
  }
  return {{"Rank", 45, kCentre}, {"Wages", 55, kCentre}, {"Strength", 65, kCentre},
          {"Pos", 40, kCentre},  {"Name", 135, kLeft},   {"Team", 175, kLeft}};
}

int CompareRows(const ListRow& row1, const ListRow& row2, int column, bool sortFlipped,
                const Locale& locale) {
  int result = 0;
  if (column == 0) {
    // Reversed here so that the common negation below makes ranks ascend.
    result = -Sign(locale.compareText(row1.caption, row2.caption));
  } else {
    result = Sign(locale.compareText(SubItem(row1, column - 1), SubItem(row2, column - 1)));
    for (int tie : kTieBreaks) {
      if (result != 0) break;
      // Ties are compared byte by byte, without the locale. Sub-item 3 is the name in the player
      // modes and the club in the teams mode.
      result = Sign(SubItem(row1, tie).compare(SubItem(row2, tie)));
    }
  }
  // Unflipped, the larger text comes first: "120" against "095" gives 1, returned as -1, which
  // puts row1 ahead. The tie-breaks turn round together with the column.
  return sortFlipped ? result : -result;
}

namespace {

// The rows' positions in sorted order: the positions are sorted, not the rows.
std::vector<std::size_t> SortedOrder(const std::vector<ListRow>& rows, int column, bool sortFlipped,
                                     const Locale& locale) {
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Rows that compare equal keep the order they had before the sort.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return CompareRows(rows[a], rows[b], column, sortFlipped, locale) < 0;
  });
  return order;
}

template <typename T>
void Reorder(std::vector<T>& items, const std::vector<std::size_t>& order) {
  // The order's indexes would not fit a list of another length, so such a list is left as it is.
  if (items.size() != order.size()) return;
  std::vector<T> sorted;
  sorted.reserve(items.size());
  // Moving out of items is sound because each index occurs once in the order.
  for (const std::size_t from : order) sorted.push_back(std::move(items[from]));
  items = std::move(sorted);
}

// Sorts the list's rows and their places alike.
void SortList(RankingsList& list, int column, bool sortFlipped, const Locale& locale) {
  // Worked out once, before anything moves, because the comparison reads the rows at their old
  // positions.
  const std::vector<std::size_t> order = SortedOrder(list.rows, column, sortFlipped, locale);
  Reorder(list.rows, order);
  Reorder(list.places, order);
}

}  // namespace

void SortRows(std::vector<ListRow>& rows, int column, bool sortFlipped, const Locale& locale) {
  Reorder(rows, SortedOrder(rows, column, sortFlipped, locale));
}

RankingsList OpenRankingsList(const Game& game, RankingsMode mode, const Locale& locale) {
  const GameImage& image = game.image;
  RankingsList list;
  list.mode = mode;
  for (int team = 1; team <= map::kTeams; ++team) {
    const int division = DivisionOfTeam(team);
    const std::string club =
        Trim(ProcessTeamName(image, game.tables.teamRecordAddress[static_cast<std::size_t>(team)]));
    int wageSum = 0;
    int strengthSum = 0;
    for (int slot = 0; slot < map::kSquadSlots; ++slot) {
      const auto record = SquadPlayer(image, game.tables, team, slot);
      if (!record) continue;
      const PlayerFields fields = ReadPlayerFields(image, *record);
      const int wage = ComputePlayerWage(game.copies, division, LevelsOf(fields.strength));
      wageSum += wage;
      strengthSum += fields.strength;
      // The teams mode needs only the sums, so no player row is made.
      if (mode == RankingsMode::kTeams) continue;
      const bool goldenBoot = mode == RankingsMode::kGoldenBoot;
      // The Golden Boot puts goals and games where the other mode has wage and strength, so the
      // same columns and tie-breaks serve both.
      list.rows.push_back(
          {"",
           {ZeroPadded(goldenBoot ? fields.goals : wage, 3),
            ZeroPadded(goldenBoot ? fields.games : fields.strength, 3),
            ZeroPadded(fields.position(), 2),
            Trim(DecodePlayerName(image, record->address, record->nameLength, false)), club}});
      list.places.push_back({team, slot});
    }
    if (mode == RankingsMode::kTeams) {
      list.rows.push_back({"",
                           {ZeroPadded(wageSum, 5), ZeroPadded(strengthSum, 4),
                            ZeroPadded(wageSum + strengthSum, 5), club}});
      // A club's row has no squad slot, which -1 marks.
      list.places.push_back({team, -1});
    }
  }
  if (mode == RankingsMode::kTeams) {
    SortList(list, 3, false, locale);
    list.SortColumn = 3;
  } else {
    // Column 1 is sorted last and so rules the order: highest wage or most goals at the top.
    SortList(list, 2, false, locale);
    SortList(list, 1, false, locale);
    list.SortColumn = 1;
  }
  // Ranks are numbered after sorting, from "001". They then travel with their rows, so a later
  // sort by column 0 can bring this order back.
  for (std::size_t k = 0; k < list.rows.size(); ++k) {
    list.rows[k].caption = ZeroPadded(static_cast<long long>(k) + 1, 3);
  }
  return list;
}

void RankingsColumnClick(RankingsList& list, int column, const Locale& locale) {
  // The teams mode has 5 columns and the others 6, so the valid range depends on the list's mode.
  if (column < 0 || static_cast<std::size_t>(column) >= RankingsColumns(list.mode).size()) return;
  if (column == list.SortColumn) {
    list.SortFlipped = !list.SortFlipped;
  } else {
    // A newly chosen column keeps the current direction; only a second click on the same column
    // turns it.
    list.SortColumn = column;
  }
  SortList(list, column, list.SortFlipped, locale);
}

bool GoldenBootRule(const GameImage& image) {
  return GoldenBootAvailable(image);
}

}  // namespace quintrell
