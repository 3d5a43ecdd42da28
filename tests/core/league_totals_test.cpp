// The Quintrell Editor — club totals, the league sums and the rank rule.
#include "image/league_totals.h"

#include <gtest/gtest.h>

#include "league_image.h"

namespace quintrell {
namespace {

using testing::LeagueImage;

// Checks how squads add up to club and league totals, and how those totals become ranks. The
// fixture gives each division wage elements of a different size, so a club priced from the wrong
// division shows at once in its sum. Tests add players first and then ask for the totals. The rank
// tests need no image and fill a LeagueTotals by hand.
class LeagueTotalsTest : public ::testing::Test {
 protected:
  LeagueTotalsTest() {
    league.setWageElements(1, {1, 2, 3, 4});
    league.setWageElements(2, {10, 20, 30, 40});
    league.setWageElements(3, {100, 110, 120, 130});
  }
  // Tables and copies are rebuilt on each call, so elements a test changes after the constructor
  // has run are taken into account.
  [[nodiscard]] LeagueTotals Totals() const {
    return ComputeLeagueTotals(league.image, BuildEditorTables(league.image),
                               RefreshElementCopies(league.image));
  }
  LeagueImage league;
};

TEST_F(LeagueTotalsTest, EachClubIsPricedFromItsTeamNumbersDivision) {
  // Strength 0x1B has levels 0, 1, 2, 3. Team 23's record claims division 3 in its own bits;
  // the team number decides.
  league.addPlayer(1, 0, "A", 0x1B);
  league.addPlayer(23, 5, "B", 0x1B);
  EXPECT_TRUE(league.image.setByte(LeagueImage::teamRecord(23), 0xC1));
  league.addPlayer(45, 17, "C", 0x1B);
  league.addPlayer(45, 2, "D", 200);  // levels 3, 0, 2, 0
  const LeagueTotals totals = Totals();
  EXPECT_EQ(totals.teamTotal[1], 27 + 10);
  EXPECT_EQ(totals.teamTotal[23], 27 + 100);
  // Player C picks each element once, 100 + 110 + 120 + 130 = 460, and player D picks 130 + 100 +
  // 120 + 100 = 450.
  EXPECT_EQ(totals.teamTotal[45], 27 + 460 + 200 + 450);
  EXPECT_EQ(totals.leagueStrengthTotal, 27 * 3 + 200);
  EXPECT_EQ(totals.leagueWageTotal, 10 + 100 + 460 + 450);
  EXPECT_EQ(totals.teamTotal[2], 0);
}

TEST_F(LeagueTotalsTest, EveryNonEmptySlotCountsWhateverItsPositionCode) {
  league.addPlayer(10, 0, "LISTED", 0xFF, 4);
  league.addPlayer(10, 1, "NOCODE", 0xFF, 0);
  league.addPlayer(10, 2, "CODE12", 0xFF, 0xCC);  // position 12, reserve and injured
  const LeagueTotals totals = Totals();
  EXPECT_EQ(totals.teamTotal[10], 3 * (255 + 16));
  EXPECT_EQ(totals.leagueStrengthTotal, 3 * 255);
  EXPECT_EQ(totals.leagueWageTotal, 3 * 16);
}

TEST_F(LeagueTotalsTest, FullSquadsOfTheStrongestPlayersAddUp) {
  league.setWageElements(3, {255, 255, 255, 255});
  for (int team = 1; team <= map::kTeams; ++team) {
    // The 66 × 18 = 1188 records take 6 bytes each, one for the packed name and 5 more, so the
    // pool from 0x7800 ends well below 0xFFFF.
    for (int slot = 0; slot < map::kSquadSlots; ++slot) league.addPlayer(team, slot, "X", 255);
  }
  const LeagueTotals totals = Totals();
  EXPECT_EQ(totals.teamTotal[66], 18 * (255 + 4 * 255));
  // This comes to 302,940, more than 16 bits can hold, so the sums need a wider type.
  EXPECT_EQ(totals.leagueStrengthTotal, 66 * 18 * 255);
  EXPECT_EQ(totals.leagueWageTotal, 22 * 18 * (16 + 160 + 1020));
}

TEST(RankTest, TiesShareARankAndTheNextRankIsSkipped) {
  LeagueTotals totals;
  totals.teamTotal[23] = 900;
  totals.teamTotal[24] = 850;
  totals.teamTotal[25] = 850;
  totals.teamTotal[26] = 800;
  totals.teamTotal[1] = 2000;  // another division: counts overall only
  const int expectedDivision[] = {1, 2, 2, 4};
  for (int i = 0; i < 4; ++i) {
    // A rank is one plus the number of clubs with a strictly higher total. Teams 24 and 25 both
    // have one such club in their division and share rank 2; team 26 has three and gets 4.
    EXPECT_EQ(DivisionRank(totals, 23 + i), expectedDivision[i]) << 23 + i;
    EXPECT_EQ(OverallRank(totals, 23 + i), expectedDivision[i] + 1) << 23 + i;
  }
  EXPECT_EQ(OverallRank(totals, 1), 1);
  EXPECT_EQ(DivisionRank(totals, 1), 1);
  // The clubs at 0 share the rank after every club above 0.
  EXPECT_EQ(OverallRank(totals, 2), 6);
  EXPECT_EQ(DivisionRank(totals, 2), 2);
  EXPECT_EQ(DivisionRank(totals, 44), 5);
  // No club of division 3 has a total above 0, so its clubs are all first there.
  EXPECT_EQ(DivisionRank(totals, 45), 1);
}

TEST(RankTest, WhenEveryClubIsEqualEveryClubIsFirst) {
  LeagueTotals totals;
  totals.teamTotal.fill(500);
  for (int team = 1; team <= map::kTeams; ++team) {
    EXPECT_EQ(OverallRank(totals, team), 1) << team;
    EXPECT_EQ(DivisionRank(totals, team), 1) << team;
  }
}

TEST(RankTest, AnEmptySquadRanksBelowEveryClubWithPlayers) {
  LeagueTotals totals;
  totals.teamTotal.fill(1);
  totals.teamTotal[0] = 0;  // no team 0: never compared
  totals.teamTotal[50] = 0;
  // The 65 other clubs are all above team 50, 21 of them in its own division.
  EXPECT_EQ(OverallRank(totals, 50), 66);
  EXPECT_EQ(DivisionRank(totals, 50), 22);
  EXPECT_EQ(OverallRank(totals, 1), 1);
}

}  // namespace
}  // namespace quintrell
