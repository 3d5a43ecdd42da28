// The Quintrell Editor — the league as a spreadsheet's table.
#include <gtest/gtest.h>

#include "fixture/snapshot_builder.h"
#include "sheet_fixture.h"

namespace quintrell::testing {
namespace {

// Cells are compared as text, and each row has 17 of them. Club rows leave cells 5 to 12 blank and
// player rows leave the last five blank, so both kinds share one set of columns.
TEST(SheetRows, EachClubRowIsFollowedByItsListedPlayersInTheTeamViewsOrder) {
  const Game game = LoadGame(SheetLeague().image());
  const std::vector<SheetCells> rows = SheetRows(game);
  ASSERT_EQ(rows[0], SheetCells(kSheetColumnNames.begin(), kSheetColumnNames.end()));
  // The third cells of ROVERS' players run 0, 3, 2, so rows sorted by that cell would fail here.
  const std::vector<SheetCells> expected = {
      {"club", "1", "", "ROVERS", "", "", "", "", "", "", "", "", "1", "20000", "9000", "5000",
       "2"},
      {"player", "1", "0", "ROVERS", "SMITH", "1", "27", "10", "5000", "11", "3", "no", "", "", "",
       "", ""},
      {"player", "1", "3", "ROVERS", "O'NEIL", "2", "100", "8", "4000", "0", "0", "no", "", "", "",
       "", ""},
      {"player", "1", "2", "ROVERS", "JONES", "4", "200", "9", "4500", "0", "0", "yes", "", "", "",
       "", ""},
      {"club", "2", "", "CITY", "", "", "", "", "", "", "", "", "1", "20000", "0", "0", "0"},
      {"player", "2", "0", "CITY", "BROWN", "3", "50", "9", "4500", "0", "0", "no", "", "", "", "",
       ""},
  };
  // Row 0 holds the column names, so expected[i] is matched with rows[i + 1].
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(rows[i + 1], expected[i]) << "row " << i + 1;
  }
  // Team 3's player at position 13 is not listed; every club has its row.
  EXPECT_EQ(rows[expected.size() + 1][0], "club");
  // One heading, 66 clubs and four listed players (three of club 1, one of club 2) make 71 rows.
  EXPECT_EQ(rows.size(), 1u + 66u + 4u);
}

TEST(SheetRows, NamesAreShownAsTheWindowShowsThem) {
  fixture::SnapshotBuilder builder = SheetLeague();
  builder.club(1).name = "]ROVERS";
  builder.club(1).squad[0]->name = "McSMITH]";
  const Game game = LoadGame(builder.image());
  const std::vector<SheetCells> rows = SheetRows(game);
  // A stored ] comes out as the single byte A3, in the club's own row and in its players' rows.
  // The hex escape ends at R; a following letter from A to F would be read as part of it.
  EXPECT_EQ(rows[1][3], "\xA3ROVERS");
  EXPECT_EQ(rows[2][4], "McSMITH\xA3");
  EXPECT_EQ(rows[2][3], "\xA3ROVERS");
}

TEST(SheetRows, TheDemoLeagueHasARowPerClubAndPerListedPlayer) {
  const Game game = LoadGame(fixture::DemoLeague().image());
  const std::vector<SheetCells> rows = SheetRows(game);
  const auto clubs = std::count_if(rows.begin(), rows.end(),
                                   [](const SheetCells& row) { return row[0] == "club"; });
  EXPECT_EQ(clubs, 66);
  // The heading row is checked for width too.
  for (const SheetCells& row : rows) EXPECT_EQ(row.size(), std::size_t{kSheetColumns});
}

}  // namespace
}  // namespace quintrell::testing
