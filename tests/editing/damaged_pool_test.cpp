// The Quintrell Editor — renames in snapshots whose squad pointers or team records are damaged:
// no pointer may make an edit read or write outside the image or outside the player pool.
#include <gtest/gtest.h>

#include "editing/names.h"
#include "editing_fixture.h"

namespace quintrell {
namespace {

using fixture::SnapshotBuilder;
using testing::AllPointers;
using testing::Differences;
using testing::Load;
using testing::NameOf;
using testing::Player;
using testing::Squad;

// Teams 1, 2 and 66 have three players each, team 1's first named ABCD (N = 3); 12 bytes free.
SnapshotBuilder SmallLeague() {
  SnapshotBuilder builder;
  for (const int team : {1, 2, 66}) builder.club(team).squad = Squad(3, "P");
  builder.club(1).squad[0] = Player("ABCD");
  return builder;
}

Address SquadSlotAddress(int team, int slot) {
  return SnapshotBuilder::teamRecordAddress(team) + team_record::kSquad + 2 * slot;
}

void PointSlotAt(SnapshotBuilder& builder, int team, int slot, std::uint16_t pointer) {
  builder.poke16(SquadSlotAddress(team, slot), pointer);
}

// Every byte that changed lies inside the pool, from the edited record to 0x97AD, or is a
// squad pointer.
void ExpectOnlyPoolAndPointersChanged(const GameImage& before, const GameImage& after,
                                      Address record) {
  for (const Address at : Differences(before, after)) {
    const bool inPool = at >= record && at <= map::kPlayerPoolEnd;
    const Address first = SnapshotBuilder::teamRecordAddress(1);
    const Address squads = first + map::kTeams * team_record::kSize;
    const bool inSquads = at >= first && at < squads && (at - first) % team_record::kSize >= 27;
    EXPECT_TRUE(inPool || inSquads) << std::hex << at;
  }
}

TEST(DamagedPoolTest, PointerOutsideMemoryIsNoPlayerAndNeverMoves) {
  SnapshotBuilder builder = SmallLeague();
  PointSlotAt(builder, 2, 5, 0x0100);  // below 0x4000
  PointSlotAt(builder, 2, 6, 0xFFFF);  // its record would run past 0xFFFF
  Game game = Load(builder);
  const GameImage before = game.image;
  EXPECT_EQ(SetPlayerName(game, 2, 5, "SMITH").outcome, NameOutcome::kNotAPlayer);
  EXPECT_EQ(SetPlayerName(game, 2, 6, "SMITH").outcome, NameOutcome::kNotAPlayer);
  EXPECT_EQ(game.image, before);

  ASSERT_EQ(SetPlayerName(game, 1, 0, "ABCDE").outcome, NameOutcome::kWritten);
  EXPECT_EQ(SquadPointer(game.image, game.tables, 2, 5), 0x0100);
  EXPECT_EQ(SquadPointer(game.image, game.tables, 2, 6), 0xFFFF);
  ExpectOnlyPoolAndPointersChanged(before, game.image, builder.playerAddress(1, 0));
}

TEST(DamagedPoolTest, RecordStraddlingTheTopOfMemoryIsNoPlayer) {
  SnapshotBuilder builder = SmallLeague();
  PointSlotAt(builder, 66, 10, 0xFFFC);
  builder.poke(0xFFFC, 8);  // N = 8: the record would end at 0x10008
  Game game = Load(builder);
  const GameImage before = game.image;
  EXPECT_EQ(SetPlayerName(game, 66, 10, "AB").outcome, NameOutcome::kNotAPlayer);
  EXPECT_EQ(game.image, before);
  // It is not the highest record either: the 12 bytes free are still there to grow into.
  EXPECT_EQ(SetPlayerName(game, 1, 0, "ABCDEFGHIJKL").outcome, NameOutcome::kWritten);
  EXPECT_EQ(SquadPointer(game.image, game.tables, 66, 10), 0xFFFC);
  EXPECT_EQ(game.image.byteAt(0xFFFC), 8);
}

TEST(DamagedPoolTest, RecordAboveThePoolEndKeepsItsLengthAndItsPlace) {
  SnapshotBuilder builder = SmallLeague();
  PointSlotAt(builder, 2, 7, 0xA000);
  builder.poke(0xA000, 2).poke(0xA001, 0x08).poke(0xA002, 0x80);  // "AB", N = 2
  builder.poke(0xA003, 5).poke(0xA006, 0x77);                     // position 5, strength 0x77
  Game game = Load(builder);
  const GameImage before = game.image;
  ASSERT_EQ(NameOf(game, 2, 7), "AB");

  EXPECT_EQ(SetPlayerName(game, 2, 7, "ABCDEF").outcome, NameOutcome::kOutsidePool);
  EXPECT_EQ(SetPlayerName(game, 2, 7, "A").outcome, NameOutcome::kOutsidePool);
  EXPECT_EQ(game.image, before);

  // The same length is written in place, touching nothing else.
  EXPECT_EQ(SetPlayerName(game, 2, 7, "XYZ").outcome, NameOutcome::kWritten);
  EXPECT_EQ(NameOf(game, 2, 7), "XYZ");
  for (const Address at : Differences(before, game.image)) {
    EXPECT_TRUE(at == 0xA001 || at == 0xA002) << std::hex << at;
  }

  // The highest record ends far past 0x97AD, so the pool has no room to grow into; a shrink in
  // the pool moves only pointers up to 0x97AD.
  const GameImage renamed = game.image;
  EXPECT_EQ(SetPlayerName(game, 1, 0, "ABCDE").outcome, NameOutcome::kNoRoom);
  EXPECT_EQ(game.image, renamed);
  EXPECT_EQ(SetPlayerName(game, 1, 0, "AB").outcome, NameOutcome::kWritten);
  EXPECT_EQ(SquadPointer(game.image, game.tables, 2, 7), 0xA000);
  EXPECT_EQ(NameOf(game, 2, 7), "XYZ");
  ExpectOnlyPoolAndPointersChanged(renamed, game.image, builder.playerAddress(1, 0));
}

TEST(DamagedPoolTest, RecordStraddlingThePoolEndCannotChangeLength) {
  SnapshotBuilder builder = SmallLeague();
  PointSlotAt(builder, 66, 17, map::kPlayerPoolEnd - 2);  // N = 1: ends at 0x97B0
  builder.poke(map::kPlayerPoolEnd - 2, 1).poke(map::kPlayerPoolEnd - 1, 0x08);
  builder.poke(0x97AE, 0x5A).poke(0x97AF, 0x5B).poke(0x97B0, 0x5C);
  Game game = Load(builder);
  const GameImage before = game.image;
  EXPECT_EQ(SetPlayerName(game, 66, 17, "ABCD").outcome, NameOutcome::kOutsidePool);
  EXPECT_EQ(game.image, before);
  // It is the highest record and ends past the pool: nothing can grow.
  EXPECT_EQ(SetPlayerName(game, 1, 0, "ABCDE").outcome, NameOutcome::kNoRoom);
  EXPECT_EQ(game.image, before);
  // Nor can a record below it shrink: that would move the straddling record's first bytes and
  // its pointer, but not its fields past 0x97AD.
  EXPECT_EQ(SetPlayerName(game, 1, 0, "A").outcome, NameOutcome::kOutsidePool);
  EXPECT_EQ(game.image, before);
  // A rename that keeps the length is still written in place.
  EXPECT_EQ(SetPlayerName(game, 1, 0, "WXYZ").outcome, NameOutcome::kWritten);
  EXPECT_EQ(game.image.byteAt(0x97AE), 0x5A);
  EXPECT_EQ(game.image.byteAt(0x97B0), 0x5C);
  ExpectOnlyPoolAndPointersChanged(before, game.image, builder.playerAddress(1, 0));
}

TEST(DamagedPoolTest, RecordReachingPastTheHighestOneGrowsOnlyIntoRealRoom) {
  SnapshotBuilder builder = SmallLeague().bytesFree(2);
  // Team 2 slot 10 leads one byte below the highest record, where a length byte of 4 makes a
  // record that ends one byte after the highest one: the 2 bytes free are not both its own.
  const Address highest = builder.playerAddress(66, 2);
  PointSlotAt(builder, 2, 10, static_cast<std::uint16_t>(highest - 1));
  builder.poke(highest - 1, 4);
  Game game = Load(builder);
  const GameImage before = game.image;
  const PlayerFields fields =
      ReadPlayerFields(game.image, *SquadPlayer(game.image, game.tables, 2, 10));
  EXPECT_EQ(SetPlayerName(game, 2, 10, "ABCDEFGHI").outcome, NameOutcome::kNoRoom);  // N = 6
  EXPECT_EQ(game.image, before);
  ASSERT_EQ(SetPlayerName(game, 2, 10, "ABCDEFG").outcome, NameOutcome::kWritten);  // N = 5
  const auto record = SquadPlayer(game.image, game.tables, 2, 10);
  EXPECT_EQ(record->lastByte(), map::kPlayerPoolEnd);
  const PlayerFields after = ReadPlayerFields(game.image, *record);
  EXPECT_EQ(after.status, fields.status);
  EXPECT_EQ(after.strength, fields.strength);
}

TEST(DamagedPoolTest, TeamRecordOutsideMemoryHasNoPlayersToRenameOrMove) {
  SnapshotBuilder builder = SmallLeague();
  builder.poke16(map::kTeamPointerTable + 2 * 3, 0xFFF0);  // team 4: squad table past 0xFFFF
  builder.poke16(map::kTeamPointerTable + 2 * 4, 0xFFD0);  // team 5: slots 0..9 in memory
  // Team 5 slot 0 also leads to team 66's last record, above the edited one.
  builder.poke16(0xFFD0 + 27, static_cast<std::uint16_t>(builder.playerAddress(66, 2)));
  Game game = Load(builder);
  const GameImage before = game.image;
  EXPECT_EQ(SetPlayerName(game, 4, 0, "SMITH").outcome, NameOutcome::kNotAPlayer);
  EXPECT_EQ(SetPlayerName(game, 5, 15, "SMITH").outcome, NameOutcome::kNotAPlayer);
  EXPECT_EQ(game.image, before);
  ASSERT_EQ(SetPlayerName(game, 1, 0, "ABCDE").outcome, NameOutcome::kWritten);
  EXPECT_EQ(game.image.wordAt(0xFFD0 + 27), builder.playerAddress(66, 2) + 1);
  for (const Address at : Differences(before, game.image)) {
    EXPECT_TRUE(at <= map::kPlayerPoolEnd || at == 0xFFD0 + 27 || at == 0xFFD0 + 28)
        << std::hex << at;
  }
}

TEST(DamagedPoolTest, SharedSquadTableMovesEachPointerOnce) {
  SnapshotBuilder builder = SmallLeague();
  // Team 2's entry leads to team 66's TeamRecord: both clubs see the same 18 pointers.
  builder.poke16(map::kTeamPointerTable + 2,
                 static_cast<std::uint16_t>(SnapshotBuilder::teamRecordAddress(66)));
  Game game = Load(builder);
  const std::vector<std::uint16_t> pointers = AllPointers(game);
  ASSERT_EQ(SetPlayerName(game, 1, 0, "ABCDE").outcome, NameOutcome::kWritten);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(SquadPointer(game.image, game.tables, 66, slot),
              pointers[65 * 18 + static_cast<std::size_t>(slot)] + 1);
    EXPECT_EQ(NameOf(game, 66, slot), std::string("P") + static_cast<char>('A' + slot));
  }
}

}  // namespace
}  // namespace quintrell
