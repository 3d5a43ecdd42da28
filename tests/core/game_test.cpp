// The Quintrell Editor — the core's load-time steps.
#include "game.h"

#include <gtest/gtest.h>

#include "league_image.h"

namespace quintrell {
namespace {

using testing::LeagueImage;

// Covers the steps that turn an image into a Game: the address tables, captions, element copies
// and totals that LoadGame derives, the load totals it keeps as reference marks, and the golden
// boot marker. Most expected values are worked out by hand from a small synthetic league; the
// tables and copies are compared with what their own builders give. Tables and totals are indexed
// by team number from 1, leaving entry 0 unused.
TEST(EditorTablesTest, CopyTheTeamPointerTableAndPointAtEachSquad) {
  GameImage image;
  for (int n = 1; n <= map::kTeams; ++n) {
    EXPECT_TRUE(image.setWord(map::kTeamPointerTable + 2 * static_cast<Address>(n - 1),
                              static_cast<std::uint16_t>(0x7000 + 100 * n)));
  }
  // The divisions' parts of the table begin at 0x626C, 0x6298 and 0x62C4.
  EXPECT_TRUE(image.setWord(0x6298, 0x8123));
  EXPECT_TRUE(image.setWord(0x62C4, 0x8456));
  EXPECT_TRUE(image.setWord(0x62EE, 0xFFF0));  // team 66: a pointer whose squad lies outside memory
  const EditorTables tables = BuildEditorTables(image);
  EXPECT_EQ(tables.teamRecordAddress[0], 0u);
  // Team 1 gets 0x7000 + 100 = 0x7064, and its squad table starts 27 bytes into the record.
  EXPECT_EQ(tables.teamRecordAddress[1], 0x7064u);
  EXPECT_EQ(tables.squadTableAddress[1], 0x7064u + 27);
  EXPECT_EQ(tables.teamRecordAddress[22], 0x7000u + 2200);
  // Each division has 22 two-byte pointers, 44 bytes: 0x626C + 44 = 0x6298 is therefore the entry
  // of team 23, and 0x62C4 that of team 45.
  EXPECT_EQ(tables.teamRecordAddress[23], 0x8123u);
  EXPECT_EQ(tables.teamRecordAddress[45], 0x8456u);
  EXPECT_EQ(tables.squadTableAddress[45], 0x8456u + 27);
  EXPECT_EQ(tables.teamRecordAddress[66], 0xFFF0u);
  EXPECT_EQ(tables.squadTableAddress[66], 0xFFF0u + 27);  // kept; every read there is refused
}

TEST(GameTest, LoadRunsTheCoreStepsOverTheNewImage) {
  LeagueImage league;
  league.setTeamName(1, "  NORTH END");
  league.setTeamName(66, "ABCDEFGHIJKLMNOP");
  league.setWageElements(1, {1, 2, 3, 4});
  league.setValuationElements(1, {5, 10, 15, 20});
  league.addPlayer(1, 0, "A", 0x1B);
  league.addPlayer(2, 0, "B", 0xFF);

  const Game game = LoadGame(league.image);
  EXPECT_EQ(game.image, league.image);
  EXPECT_EQ(game.tables, BuildEditorTables(league.image));
  EXPECT_EQ(game.copies, RefreshElementCopies(league.image));
  EXPECT_EQ(game.teamCaption[1], "NORTH END");
  EXPECT_EQ(game.teamCaption[2], "");
  EXPECT_EQ(game.teamCaption[66], "ABCDEFGHIJKLMNOP");
  // 0x1B splits into the two-bit levels 0, 1, 2, 3, each picking a wage element: 1 + 2 + 3 + 4 =
  // 10, added to the strength 27. For 0xFF, level 3 is picked four times, 4 × 4 = 16.
  EXPECT_EQ(game.totals.teamTotal[1], 27 + 10);
  EXPECT_EQ(game.totals.teamTotal[2], 255 + 16);
  EXPECT_EQ(game.loadWageTotal, 26);
  EXPECT_EQ(game.loadStrengthTotal, 27 + 255);
}

TEST(GameTest, KeepLoadTotalsTakesTheCurrentSumsAsTheHundredPercentMarks) {
  LeagueImage league;
  league.setWageElements(2, {10, 20, 30, 40});
  // Strength 0 still costs wages: four times level 0 picks the element 10, hence 40. The
  // two-letter name packs into 2 bytes, which is why the edit below adds 2 to reach the fields.
  const Address player = league.addPlayer(30, 4, "AB", 0);
  Game game = LoadGame(league.image);
  EXPECT_EQ(game.loadWageTotal, 40);
  EXPECT_EQ(game.loadStrengthTotal, 0);

  // An edit changes the totals only when they are recomputed; the load marks stay.
  EXPECT_TRUE(game.image.setByte(player + 2 + player_record::kStrength, 0xFF));
  // The tables and copies made at load still hold, because the edit touched neither a pointer nor
  // an element.
  game.totals = ComputeLeagueTotals(game.image, game.tables, game.copies);
  EXPECT_EQ(game.totals.leagueWageTotal, 160);
  EXPECT_EQ(game.loadWageTotal, 40);
  KeepLoadTotals(game);
  EXPECT_EQ(game.loadWageTotal, 160);
  EXPECT_EQ(game.loadStrengthTotal, 255);
}

TEST(GameTest, LoadOfAnImageWithGarbagePointersStaysInsideIt) {
  LeagueImage league;
  EXPECT_TRUE(league.image.setWord(map::kTeamPointerTable, 0xFFFA));  // club name runs past 0xFFFF
  EXPECT_TRUE(league.image.setWord(map::kTeamPointerTable + 2, 0x0000));
  EXPECT_TRUE(league.image.setByte(0xFFFB, 0x08));  // "A" in the first code
  league.setSquadPointer(3, 0, 0xFFFE);
  const Game game = LoadGame(league.image);
  // The name starts one byte into the record, at 0xFFFB, where 0x08 holds code 1 in its top five
  // bits. What lies past 0xFFFF reads as spaces, and the caption is trimmed.
  EXPECT_EQ(game.teamCaption[1], "A");
  EXPECT_EQ(game.teamCaption[2], "");
  EXPECT_EQ(game.totals.teamTotal[1], 0);
  EXPECT_EQ(game.totals.teamTotal[3], 0);
  EXPECT_EQ(game.loadWageTotal, 0);
}

TEST(GameTest, GoldenBootIsAvailableUnlessTheMarkerIs255) {
  GameImage image;
  EXPECT_TRUE(GoldenBootAvailable(image));
  EXPECT_TRUE(image.setByte(map::kGoldenBootMarker, 254));
  EXPECT_TRUE(GoldenBootAvailable(image));
  // The literal address pins the constant used above: if the two differed, the marker would still
  // read 254 and the next check would fail.
  EXPECT_TRUE(image.setByte(0x62F0, 255));
  EXPECT_FALSE(GoldenBootAvailable(image));
}

}  // namespace
}  // namespace quintrell
