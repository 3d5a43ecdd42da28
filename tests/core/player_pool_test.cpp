// The Quintrell Editor — squad pointers, the usable-record rule and the bytes free.
#include "image/player_pool.h"

#include <gtest/gtest.h>

#include "image/league_totals.h"
#include "league_image.h"

namespace quintrell {
namespace {

using testing::LeagueImage;

TEST(PlayerPoolTest, FieldsFollowTheNameOfEachRecord) {
  LeagueImage league;
  const Address shortName = league.addPlayer(3, 0, "X", 0x1B, 0xC5);         // N = 1
  const Address longName = league.addPlayer(3, 17, "ABCDEFGHIJKL", 200, 7);  // N = 8
  EXPECT_TRUE(league.image.setByte(longName + 8 + player_record::kGames, 30));
  EXPECT_TRUE(league.image.setByte(longName + 8 + player_record::kGoals, 12));
  const EditorTables tables = BuildEditorTables(league.image);

  const auto first = SquadPlayer(league.image, tables, 3, 0);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->address, shortName);
  EXPECT_EQ(first->size(), 6u);
  const PlayerFields a = ReadPlayerFields(league.image, *first);
  EXPECT_EQ(a.strength, 0x1B);
  EXPECT_EQ(a.position(), 5);
  EXPECT_TRUE(a.isReserve());
  EXPECT_TRUE(a.isInjured());

  const auto last = SquadPlayer(league.image, tables, 3, 17);
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(last->size(), 13u);
  EXPECT_EQ(last->lastByte(), longName + 12);
  const PlayerFields b = ReadPlayerFields(league.image, *last);
  EXPECT_EQ(b.position(), 7);
  EXPECT_FALSE(b.isReserve());
  EXPECT_EQ(b.games, 30);
  EXPECT_EQ(b.goals, 12);
  EXPECT_EQ(b.strength, 200);

  EXPECT_FALSE(SquadPlayer(league.image, tables, 3, 1).has_value());  // pointer 0
  EXPECT_EQ(SquadPointerAddress(tables, 3, 17), LeagueImage::teamRecord(3) + 27 + 34);
  EXPECT_EQ(SquadPointer(league.image, tables, 0, 0), 0);   // no team 0
  EXPECT_EQ(SquadPointer(league.image, tables, 3, 18), 0);  // no slot 18
}

TEST(PlayerPoolTest, BytesFreeCountsFromTheEndOfTheHighestRecord) {
  LeagueImage league;
  league.addPlayer(1, 0, "LOW", 0);
  // A 9-character name has N = 6; starting 20 bytes below 0x97AD it ends 10 bytes below.
  league.putPlayer(map::kPlayerPoolEnd - 20, 66, 17, "ABCDEFGHI", 0);
  EditorTables tables = BuildEditorTables(league.image);
  EXPECT_EQ(FindHighestPlayerRecord(league.image, tables), map::kPlayerPoolEnd - 20);
  EXPECT_EQ(PoolLastUsed(league.image, map::kPlayerPoolEnd - 20), map::kPlayerPoolEnd - 10);
  EXPECT_EQ(BytesFree(league.image, tables), 10);

  // A 12-character record ending exactly at the pool's last byte leaves nothing.
  league.putPlayer(map::kPlayerPoolEnd - 12, 30, 4, "ABCDEFGHIJKL", 0);
  tables = BuildEditorTables(league.image);
  EXPECT_EQ(BytesFree(league.image, tables), 0);
}

TEST(PlayerPoolTest, NoRecordAtAllHasNoBytesFreeFigure) {
  LeagueImage league;
  const EditorTables tables = BuildEditorTables(league.image);
  EXPECT_EQ(FindHighestPlayerRecord(league.image, tables), 0u);
  EXPECT_FALSE(PoolLastUsed(league.image, 0).has_value());
  EXPECT_FALSE(BytesFree(league.image, tables).has_value());
}

// One damaged squad pointer among sound ones. An unusable one is empty everywhere: it is not
// followed, not counted and never the highest record; a usable record above the pool makes the
// bytes free negative. None of these may read outside the image (the sanitizer build runs them).
struct GarbageCase {
  const char* name;
  Address pointer;
  int lengthByte;  // written at the pointer when >= 0 and inside memory
  bool usable;
  int bytesFree;
};

class GarbagePointerTest : public ::testing::TestWithParam<GarbageCase> {};

TEST_P(GarbagePointerTest, FollowsOnlyRecordsWhollyInsideMemory) {
  const GarbageCase& c = GetParam();
  LeagueImage league;
  league.setWageElements(1, {1, 2, 3, 4});
  // The sound player ends 12 bytes below the pool's end.
  league.putPlayer(map::kPlayerPoolEnd - 21, 5, 0, "ABCDEFGH", 0xFF);
  if (c.lengthByte >= 0) {
    EXPECT_TRUE(league.image.setByte(c.pointer, static_cast<std::uint8_t>(c.lengthByte)));
  }
  league.setSquadPointer(5, 3, c.pointer);
  const EditorTables tables = BuildEditorTables(league.image);

  EXPECT_EQ(SquadPlayer(league.image, tables, 5, 3).has_value(), c.usable);
  EXPECT_EQ(BytesFree(league.image, tables), c.bytesFree);
  if (!c.usable) {
    const LeagueTotals totals =
        ComputeLeagueTotals(league.image, tables, RefreshElementCopies(league.image));
    EXPECT_EQ(totals.teamTotal[5], 255 + 16);
    EXPECT_EQ(totals.leagueStrengthTotal, 255);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Damage, GarbagePointerTest,
    ::testing::Values(GarbageCase{"BelowRam", 0x3FFF, -1, false, 12},
                      GarbageCase{"Low", 0x0100, -1, false, 12},
                      GarbageCase{"LastByteOfRam", 0xFFFF, 0, false, 12},
                      GarbageCase{"NameRunsPastRam", 0xFFF8, 8, false, 12},
                      GarbageCase{"LengthByteRunsPastRam", 0xFFFB, 255, false, 12},
                      GarbageCase{"EndsAtLastByteOfRam", 0xFFF8, 3, true, 0x97AD - 0xFFFF},
                      GarbageCase{"AbovePool", 0xA000, 4, true, 0x97AD - 0xA008},
                      GarbageCase{"StraddlesPoolEnd", 0x97AA, 1, true, 0x97AD - 0x97AF}),
    [](const ::testing::TestParamInfo<GarbageCase>& param) {
      return std::string(param.param.name);
    });

TEST(PlayerPoolTest, TeamPointersLeadingOutsideMemoryGiveEmptySquads) {
  LeagueImage league;
  league.addPlayer(2, 0, "ONE", 0);
  // Team 7's record at 0: its squad pointers would be at 27..62. Team 8's at 0xFFF0: its squad
  // runs from 0x1000B. Team 9's squad starts 8 bytes below the end: slots 0..3 are inside.
  EXPECT_TRUE(league.image.setWord(map::kTeamPointerTable + 2 * 6, 0x0000));
  EXPECT_TRUE(league.image.setWord(map::kTeamPointerTable + 2 * 7, 0xFFF0));
  EXPECT_TRUE(league.image.setWord(map::kTeamPointerTable + 2 * 8, 0xFFF8 - 27));
  EXPECT_TRUE(league.image.setWord(0xFFF8, static_cast<std::uint16_t>(LeagueImage::kPoolStart)));
  const EditorTables tables = BuildEditorTables(league.image);
  EXPECT_EQ(tables.teamRecordAddress[7], 0u);
  EXPECT_EQ(tables.squadTableAddress[8], 0xFFF0u + 27);
  for (int slot = 0; slot < map::kSquadSlots; ++slot) {
    EXPECT_EQ(SquadPointer(league.image, tables, 7, slot), 0) << slot;
    EXPECT_EQ(SquadPointer(league.image, tables, 8, slot), 0) << slot;
    EXPECT_EQ(SquadPlayer(league.image, tables, 9, slot).has_value(), slot == 0) << slot;
  }
  EXPECT_EQ(BytesFree(league.image, tables), 0x97AD - (LeagueImage::kPoolStart + 2 + 4));
}

// The highest record may be one that only a squad table running off the end of memory points
// to: the slots of the table that lie inside memory are read like any other.
TEST(PlayerPoolTest, HighestRecordCanHangOffASquadTableAtTheEndOfMemory) {
  LeagueImage league;
  league.addPlayer(2, 0, "ONE", 0);
  league.putPlayer(0x9000, 10, 0, "X", 0);
  league.putPlayer(0x9100, 10, 1, "Y", 0);
  league.setSquadPointer(10, 0, 0);
  league.setSquadPointer(10, 1, 0);
  EXPECT_TRUE(
      league.image.setWord(map::kTeamPointerTable + 2 * 8, 0xFFF8 - 27));  // slots 0..3 inside
  EXPECT_TRUE(league.image.setWord(0xFFFA, 0x9000));                       // slot 1
  EditorTables tables = BuildEditorTables(league.image);
  EXPECT_EQ(FindHighestPlayerRecord(league.image, tables), 0x9000u);
  EXPECT_TRUE(league.image.setWord(0xFFFE, 0x9100));  // slot 3, the last two bytes of memory
  tables = BuildEditorTables(league.image);
  EXPECT_EQ(FindHighestPlayerRecord(league.image, tables), 0x9100u);
}

}  // namespace
}  // namespace quintrell
