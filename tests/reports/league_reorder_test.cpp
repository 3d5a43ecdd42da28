// The Quintrell Editor — tests of reordering a division by dropping league table rows.
#include "reports/league_reorder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fixture/fixed_locale.h"
#include "report_fixture.h"
#include "reports/team_view.h"

namespace quintrell {
namespace {

using fixture::SnapshotBuilder;
using testing::Load;
using testing::Player;

// Checks that dropping rows of a league table reorders a division in the table, the image and the
// editor tables alike. A case builds a division of clubs named by single letters, shows its table,
// drops some rows and compares the resulting order with a string. A division is a block of 22 team
// numbers, and a drop changes which club record each number points to. The drop works on both the
// game and the open table, so both are checked after it. The tag that selects a table is 64 times
// the division, here 2 × 64.
constexpr int kDivision2 = 128;

// Clubs "A".."V" at the division's positions 1..22, in team number order.
SnapshotBuilder Lettered(int division) {
  SnapshotBuilder b = testing::PlainBuilder();
  // Division 2 covers teams 23 to 44, so "A" is club 23, "B" is 24 and "V" is 44.
  for (int i = 0; i < 22; ++i)
    b.club(22 * (division - 1) + 1 + i).name = std::string(1, static_cast<char>('A' + i));
  return b;
}

// Joins the club names from the top row down. The names are one letter long, so a place in the
// string is also a row number.
std::string Order(const LeagueTable& table) {
  std::string order;
  for (const ListRow& row : table.rows) order += row.subItems[0];
  return order;
}

// The division as the image and the editor tables hold it, in the order of its block.
void ExpectDivisionFollows(const Game& game, int division, const std::string& order) {
  for (int i = 0; i < 22; ++i) {
    SCOPED_TRACE(i);
    const int team = 22 * (division - 1) + 1 + i;
    const std::string name(1, order[static_cast<std::size_t>(i)]);
    // Records stay where they are in memory, so the letter gives the address through the club's
    // first team number. With the order "BAC...", team 23 must point to the record that was built
    // for club 24.
    const Address record =
        SnapshotBuilder::teamRecordAddress(22 * (division - 1) + 1 + name[0] - 'A');
    EXPECT_EQ(game.image.wordOr0(map::kTeamPointerTable + 2 * static_cast<Address>(team - 1)),
              record);
    // The record's first byte holds the division in its top two bits and the position below them:
    // 2 × 64 + 1 = 129 for the leader of Division 2.
    EXPECT_EQ(game.image.byteOr0(record), division * 64 + i + 1);
    EXPECT_EQ(game.tables.teamRecordAddress[static_cast<std::size_t>(team)], record);
    // The editor keeps its own copies of these addresses, and a drop must bring them into step
    // with the pointer table.
    EXPECT_EQ(game.tables.squadTableAddress[static_cast<std::size_t>(team)], record + 27);
    EXPECT_EQ(game.teamCaption[static_cast<std::size_t>(team)], name);
  }
}

TEST(LeagueReorder, DropsMoveTheSelectedClubsAboveTheTargetInTheirOrder) {
  const std::string start = "ABCDEFGHIJKLMNOPQRSTUV";
  struct Case {
    std::vector<int> selected;
    std::optional<int> target;
    std::string order;
    std::vector<int> selectedAfter;
  };
  // In {1, 2} onto 6, "B" and "C" go directly above "G" and end in rows 4 and 5. In {5, 3, 1} onto
  // 3, "D" is itself the target and stays, while "B" and "F" gather above it in table order,
  // whatever order the selection came in. Repeated rows and rows outside the table, such as 99 and
  // -1, are ignored.
  const Case cases[] = {
      {{0}, 3, "BCADEFGHIJKLMNOPQRSTUV", {2}},
      {{0}, 1, start, {0}},  // onto the row just below: nothing changes
      {{0}, 0, start, {0}},  // onto itself
      {{0}, 2, "BACDEFGHIJKLMNOPQRSTUV", {1}},
      {{1}, 0, "BACDEFGHIJKLMNOPQRSTUV", {0}},
      {{0}, std::nullopt, "BCDEFGHIJKLMNOPQRSTUVA", {21}},
      {{0}, 22, "BCDEFGHIJKLMNOPQRSTUVA", {21}},  // no such row: below the last
      {{1, 0}, std::nullopt, "CDEFGHIJKLMNOPQRSTUVAB", {20, 21}},
      {{1, 2}, 6, "ADEFBCGHIJKLMNOPQRSTUV", {4, 5}},
      {{4, 5}, 1, "AEFBCDGHIJKLMNOPQRSTUV", {1, 2}},
      {{5, 3, 1}, 3, "ACBFDEGHIJKLMNOPQRSTUV", {2, 3, 4}},  // a selected target stays put
      {{0, 21}, 21, "BCDEFGHIJKLMNOPQRSTUAV", {20, 21}},
      {{21}, std::nullopt, start, {21}},
      {{20}, 21, start, {20}},
      {{0, 0, 99, -1}, 2, "BACDEFGHIJKLMNOPQRSTUV", {1}},
      {{}, 3, start, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.selected) + " onto " +
                 (c.target ? std::to_string(*c.target) : "the end"));
    Game game = Load(Lettered(2));
    const GameImage before = game.image;
    LeagueTable table = ShowLeagueTable(game, kDivision2);
    const DropResult result = LeagueTableDragDrop(game, table, c.selected, c.target);
    EXPECT_EQ(result.moved, c.order != start);
    EXPECT_EQ(result.stop, DropStop::kNone);
    EXPECT_EQ(result.selectedRows, c.selectedAfter);
    EXPECT_EQ(Order(table), c.order);
    // Captions number the places, so they must read 01 to 22 again after a move instead of
    // travelling with the clubs.
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
      EXPECT_EQ(table.rows[i].caption, ZeroPadded(static_cast<int>(i) + 1, 2));
    }
    ExpectDivisionFollows(game, 2, c.order);
    // A table shown afresh from the game must equal the one that the drop changed in place.
    EXPECT_EQ(ShowLeagueTable(game, kDivision2).rows, table.rows);
    if (!result.moved) {
      EXPECT_EQ(game.image, before);
    }
  }
}

TEST(LeagueReorder, ClubsTakeTheirTotalsAndSquadsToTheirNewTeamNumbers) {
  SnapshotBuilder b = Lettered(2);
  // Club 25 is "C" in row 2. Dropped on row 0 it becomes team 23, and "B", which has no players,
  // becomes team 25 with a total of 0.
  b.club(25).squad = {Player("STAR", 2, 0xFF)};
  Game game = Load(b);
  const std::int32_t total = game.totals.teamTotal[25];
  LeagueTable table = ShowLeagueTable(game, kDivision2);
  const int selected[] = {2};
  ASSERT_TRUE(LeagueTableDragDrop(game, table, selected, 0).moved);
  EXPECT_EQ(game.totals.teamTotal[23], total);
  EXPECT_EQ(game.totals.teamTotal[25], 0);
  const TeamView view = ShowTeam(game, 23, FixedLocale());
  EXPECT_EQ(view.edit[1], "C");
  EXPECT_EQ(view.edit[2], "STAR");
  EXPECT_EQ(view.label13, "Overall Rank: 1");
}

TEST(LeagueReorder, NothingMovesOnceTeamOneHasPlayed) {
  // One game is enough to stop a drop, and so is the largest value of the byte. Team 1 decides
  // even though the rows belong to Division 2.
  for (int played : {1, 255}) {
    SCOPED_TRACE(played);
    SnapshotBuilder b = Lettered(2);
    b.club(1).played = static_cast<std::uint8_t>(played);
    Game game = Load(b);
    const Game before = game;
    LeagueTable table = ShowLeagueTable(game, kDivision2);
    const LeagueTable tableBefore = table;
    const int selected[] = {0, 1};
    const DropResult result = LeagueTableDragDrop(game, table, selected, std::nullopt);
    EXPECT_FALSE(result.moved);
    EXPECT_EQ(result.stop, DropStop::kTeamOneHasPlayed);
    EXPECT_EQ(game.image, before.image);
    EXPECT_EQ(game.tables, before.tables);
    EXPECT_EQ(table.rows, tableBefore.rows);
  }

  // A team 1 whose record lies outside memory cannot tell: no reorder either.
  SnapshotBuilder b = Lettered(2);
  b.poke16(map::kTeamPointerTable, 0x0000);
  EXPECT_FALSE(ReorderAllowed(b.image()));
}

TEST(LeagueReorder, TheTeamOneRuleIsCheckedBeforeEveryMove) {
  // Moving "C", who has played, to the top of Division 1 makes it team 1: "F" stays.
  SnapshotBuilder b = Lettered(1);
  // Team 1 is "A" at first and has not played, so the first move is allowed. "C" then becomes team
  // 1 with 2 games played, which stops the second.
  b.club(3).played = 2;
  Game game = Load(b);
  LeagueTable table = ShowLeagueTable(game, 64);
  const int selected[] = {2, 5};
  const DropResult result = LeagueTableDragDrop(game, table, selected, 0);
  // A drop can stop halfway: moved is true and a stop is given too, with the finished move kept.
  // The selection is then row 0 for "C" and row 5 for "F", which has not moved.
  EXPECT_TRUE(result.moved);
  EXPECT_EQ(result.stop, DropStop::kTeamOneHasPlayed);
  EXPECT_EQ(Order(table), "CABDEFGHIJKLMNOPQRSTUV");
  EXPECT_EQ(result.selectedRows, (std::vector<int>{0, 5}));
  ExpectDivisionFollows(game, 1, Order(table));
}

TEST(LeagueReorder, ATableThatIsNotTheDivisionsBlockIsLeftAlone) {
  struct Case {
    const char* what;
    void (*damage)(SnapshotBuilder&);
  };
  const Case cases[] = {
      {"a position held twice", [](SnapshotBuilder& b) { b.club(24).leaguePosition = 1; }},
      {"a club of another block in the table",
       [](SnapshotBuilder& b) {
         // Club 5 enters the Division 2 table from the block of Division 1. Club 27, which held
         // position 5 there, goes to 40 so that no position is held twice and the foreign club
         // alone is tested.
         b.club(5).divisionBits = 2;
         b.club(27).leaguePosition = 40;
       }},
      {"a block entry twice",
       [](SnapshotBuilder& b) {
         // Index 23 is team 24's entry. Pointing it at club 23's record puts "A" in the block
         // twice and leaves "B" out.
         b.poke16(map::kTeamPointerTable + 2 * 23,
                  static_cast<std::uint16_t>(SnapshotBuilder::teamRecordAddress(23)));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SnapshotBuilder b = Lettered(2);
    c.damage(b);
    Game game = Load(b);
    const GameImage before = game.image;
    LeagueTable table = ShowLeagueTable(game, kDivision2);
    const LeagueTable tableBefore = table;
    const int selected[] = {0};
    const DropResult result = LeagueTableDragDrop(game, table, selected, std::nullopt);
    EXPECT_FALSE(result.moved);
    EXPECT_EQ(result.stop, DropStop::kTableNotTheBlock);
    EXPECT_EQ(game.image, before);
    EXPECT_EQ(table.rows, tableBefore.rows);
  }
}

TEST(LeagueReorder, TheBlockFollowsTheListWhenPositionsAreNotInBlockOrder) {
  SnapshotBuilder b = Lettered(2);
  // The table sorts by position and shows "B" first, while the block still has "A" as team 23 and
  // "B" as team 24.
  b.club(23).leaguePosition = 2;
  b.club(24).leaguePosition = 1;
  Game game = Load(b);
  const GameImage before = game.image;
  LeagueTable table = ShowLeagueTable(game, kDivision2);
  ASSERT_EQ(Order(table), "BACDEFGHIJKLMNOPQRSTUV");

  const int first[] = {0};
  // Dropping a row on the one just below it moves nothing, so the block is not brought into the
  // table's order either.
  EXPECT_FALSE(LeagueTableDragDrop(game, table, first, 1).moved);
  EXPECT_EQ(game.image, before);

  EXPECT_TRUE(LeagueTableDragDrop(game, table, first, std::nullopt).moved);
  EXPECT_EQ(Order(table), "ACDEFGHIJKLMNOPQRSTUVB");
  // A real move writes the whole list into the block: "A" is team 23 at position 1 and "B" is team
  // 44 at position 22.
  ExpectDivisionFollows(game, 2, Order(table));
}

TEST(LeagueReorder, ClosingATableCaptionsItsDivisionOnly) {
  struct Case {
    int tag;
    std::vector<int> teams;
  };
  std::vector<int> division2;
  for (int team = 23; team <= 44; ++team) division2.push_back(team);
  // Only 64, 128 and 192 stand for a division: 0 gives none, 100 is no multiple of 64, and 256
  // would be a fourth.
  const Case cases[] = {{kDivision2, division2}, {0, {}}, {100, {}}, {256, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    Game game = Load(Lettered(2));
    // The marker text shows which captions are rewritten: teams 23 to 44 for tag 128, and none for
    // the other tags.
    for (std::string& caption : game.teamCaption) caption = "STALE";
    EXPECT_EQ(CaptionShownDivision(game, c.tag), c.teams);
    for (int team = 1; team <= 66; ++team) {
      const bool captioned = std::find(c.teams.begin(), c.teams.end(), team) != c.teams.end();
      EXPECT_EQ(game.teamCaption[static_cast<std::size_t>(team)] == "STALE", !captioned) << team;
    }
    if (!c.teams.empty()) {
      EXPECT_EQ(game.teamCaption[23], "A");
    }
  }
}

}  // namespace
}  // namespace quintrell
