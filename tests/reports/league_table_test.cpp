// The Quintrell Editor — tests of the league table listing.
#include "reports/league_table.h"

#include <gtest/gtest.h>

#include "report_fixture.h"

namespace quintrell {
namespace {

using fixture::SnapshotBuilder;
using testing::Load;

// Builds snapshots with chosen positions and results and compares the listing that ShowLeagueTable
// makes of them. A row's caption is its league position and its sub-items are the club's name and
// figures, so display column 0 is the caption and column k is sub-item k - 1. Positions come from
// the club records and may be damaged, so a position without a holder is left out and the
// remaining captions keep their numbers. The record addresses in clubRecord run parallel to the
// rows.
std::vector<std::string> Column(const LeagueTable& table, int column) {
  std::vector<std::string> cells;
  for (const ListRow& row : table.rows) {
    cells.push_back(column == 0 ? row.caption : row.subItems[static_cast<std::size_t>(column - 1)]);
  }
  return cells;
}

// Writes positions as two-digit row captions, for instance 1 as "01".
std::vector<std::string> Captions(std::initializer_list<int> positions) {
  std::vector<std::string> captions;
  for (int p : positions) captions.push_back(ZeroPadded(p, 2));
  return captions;
}

// Teams 23 and 24 swap positions, so the listing must follow the positions rather than the team
// numbers.
TEST(LeagueTable, RowsFollowTheLeaguePositionsWithTheirRecordAndPoints) {
  SnapshotBuilder b;
  auto& leader = b.club(24);
  // The blanks around the name must be gone in the row.
  leader.name = "  LEADERS  ";
  leader.leaguePosition = 1;
  leader.played = 15;
  leader.won = 10;
  leader.drawn = 5;
  leader.goalsFor = 30;
  leader.goalsAgainst = 7;
  b.club(23).leaguePosition = 2;
  auto& most = b.club(25);
  // The largest byte values give 255 * 3 + 255 = 1020 points, more than a byte can hold and wider
  // than the two-digit padding, so neither may cut the figure.
  most.won = 255;
  most.drawn = 255;
  const LeagueTable table = ShowLeagueTable(Load(b), 128);
  EXPECT_EQ(table.ShownDivisionTag, 128);
  ASSERT_EQ(table.rows.size(), 22u);
  // Three points for a win and one for a draw: 10 * 3 + 5 = 35.
  EXPECT_EQ(table.rows[0], (ListRow{"01", {"LEADERS", "15", "10", "05", "00", "30", "07", "35"}}));
  EXPECT_EQ(table.rows[1], (ListRow{"02", {"CLUB W", "00", "00", "00", "00", "00", "00", "00"}}));
  EXPECT_EQ(table.rows[2].subItems[7], "1020");
  // Entry k must be the record of the club in row k, whatever its team number.
  EXPECT_EQ(table.clubRecord[0], SnapshotBuilder::teamRecordAddress(24));
  EXPECT_EQ(table.clubRecord[1], SnapshotBuilder::teamRecordAddress(23));
  EXPECT_EQ(table.rows[21].caption, "22");
  // Column 8 is sub-item 7, the points checked above.
  EXPECT_EQ(LeagueTableColumns()[8].caption, "PTS");
  EXPECT_EQ(BindLeagueItems(), (std::array<int, 3>{64, 128, 192}));
}

// Clubs are placed by the division and position in their records, so damage can leave a place
// empty or claimed twice. The listing must skip such gaps and finish.
TEST(LeagueTable, DamagedPositionsStillGiveATableThatEnds) {
  struct Case {
    const char* what;
    void (*damage)(SnapshotBuilder&);
    int tag;
    std::vector<std::string> captions;
  };
  // When clubs 1 and 2 both claim position 1, nobody holds position 2: the captions go from "01"
  // to "03" and are not renumbered.
  std::vector<std::string> allButTwo = Captions({1});
  for (int p = 3; p <= 22; ++p) allButTwo.push_back(ZeroPadded(p, 2));
  std::vector<std::string> allButFive;
  for (int p = 1; p <= 22; ++p) {
    if (p != 5) allButFive.push_back(ZeroPadded(p, 2));
  }
  // Pointer entry 10, counted from 0, is team 11, so position 11 loses its club.
  std::vector<std::string> allButEleven;
  for (int p = 1; p <= 22; ++p) {
    if (p != 11) allButEleven.push_back(ZeroPadded(p, 2));
  }
  const Case cases[] = {
      {"a position held twice, another held by nobody",
       [](SnapshotBuilder& b) { b.club(2).leaguePosition = 1; }, 64, allButTwo},
      {"a club whose division bits name another division",
       [](SnapshotBuilder& b) { b.club(5).divisionBits = 2; }, 64, allButFive},
      {"positions beyond 22 and 0",
       [](SnapshotBuilder& b) {
         // All of Division 3 gets position 0 or 40, neither of which has a row, so the list is
         // empty.
         for (int team = 45; team <= 66; ++team) b.club(team).leaguePosition = team % 2 ? 0 : 40;
       },
       192,
       {}},
      {"a team pointer outside memory",
       [](SnapshotBuilder& b) { b.poke16(map::kTeamPointerTable + 2 * 10, 0x0000); }, 64,
       allButEleven},
      {"a tag of no division", [](SnapshotBuilder&) {}, 65, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SnapshotBuilder b;
    c.damage(b);
    const LeagueTable table = ShowLeagueTable(Load(b), c.tag);
    EXPECT_EQ(Column(table, 0), c.captions);
    // Both lists must skip the same positions, or an index would pair a row with another club's
    // record.
    EXPECT_EQ(table.clubRecord.size(), table.rows.size());
  }

  // The lowest team number holding a division and position wins the row.
  SnapshotBuilder b;
  // Teams 5 and 27 now both claim position 5 of division 2.
  b.club(5).divisionBits = 2;
  const LeagueTable division2 = ShowLeagueTable(Load(b), 128);
  ASSERT_EQ(division2.rows.size(), 22u);
  EXPECT_EQ(division2.rows[4].subItems[0], "CLUB E");  // team 5, not team 27
}

TEST(LeagueTable, AClubAtTheVeryEndOfMemoryIsReadWithoutLeavingIt) {
  SnapshotBuilder b;
  // Only 16 bytes lie between this address and the end of memory, fewer than a club record needs.
  b.poke16(map::kTeamPointerTable + 2 * 10, 0xFFF0);
  // The byte is 0x4B: 1 in the top two bits and 11 in the lower six, so the club still gets its
  // row.
  b.poke(0xFFF0, 0x40 | 11);  // division 1, position 11; its record runs past 0xFFFF
  b.poke(0xFFFF, 0x01);
  const LeagueTable table = ShowLeagueTable(Load(b), 64);
  ASSERT_EQ(table.rows.size(), 22u);
  EXPECT_EQ(table.clubRecord[10], 0xFFF0u);
  // A read past the end must give 0 instead of going round to the start of memory.
  EXPECT_EQ(table.rows[10].subItems[1], "00");  // played, at 0x10003, reads as 0
}

}  // namespace
}  // namespace quintrell
