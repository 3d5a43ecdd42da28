// The Quintrell Editor — tests of the map of the bytes the editor decodes.
#include "reports/known_bytes.h"

#include <gtest/gtest.h>

#include "fixture/snapshot_builder.h"
#include "image/player_pool.h"

namespace quintrell {
namespace {

using fixture::PlayerSpec;
using fixture::SnapshotBuilder;

TEST(KnownBytes, MarksTheGamesRecordsAndFixedLocationsOnly) {
  SnapshotBuilder builder;
  builder.bytesFree(10).club(2).squad = {std::nullopt, PlayerSpec{.name = "AB"}};
  const Address club = SnapshotBuilder::teamRecordAddress(2);
  const Address player = builder.playerAddress(2, 1);          // N = 2: a record of 7 bytes
  const Address scout = fixture::ScoutTextAddresses().back();  // no text follows it
  struct Case {
    const char* what;
    Address address;
    std::uint8_t poke;  // written at `address` first when not 0
    bool known;
  };
  const Case cases[] = {
      {"club byte +0", club, 0, true},
      {"club byte +24", club + 24, 0, true},
      {"club byte +25", club + 25, 0, false},
      {"club colour", club + 26, 0, true},
      {"last squad pointer", club + 62, 0, true},
      {"first byte of a player", player, 0, true},
      {"strength of a player", player + 6, 0, true},
      {"byte after the last player", player + 7, 0, false},
      {"bytes free", map::kPlayerPoolEnd, 0, false},
      {"injury table end", map::kInjuryTable + 23, 0, true},
      {"after the injury table", map::kInjuryTable + 24, 0, false},
      {"team pointer table end", map::kTeamPointerTable + 131, 0, true},
      {"rating high byte", map::kManagerRating + 1, 0, true},
      {"repair byte", 0xA619, 0, true},
      {"between repair bytes", 0xA614, 0, false},
      {"last wage element", map::kWageElements + 11, 0, true},
      {"after the wage elements", map::kWageElements + 12, 0, false},
      {"scout text length byte", scout, 0, true},
      // A damaged length: the decoder reads 24 packed bytes at most.
      {"scout text byte 24", scout + 24, 255, true},
      {"scout text byte 25", scout + 25, 255, false},
      {"game code", 0x5000, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SnapshotBuilder damaged = builder;
    if (c.poke != 0) damaged.poke(scout, c.poke);
    const GameImage image = damaged.image();
    EXPECT_EQ(KnownBytes::Of(image, BuildEditorTables(image)).contains(c.address), c.known);
  }
}

TEST(KnownBytes, FollowsNoPointerOutsideMemory) {
  SnapshotBuilder builder;
  builder.club(1).squad = {PlayerSpec{.name = "AB"}};
  const Address squad = SnapshotBuilder::teamRecordAddress(1) + team_record::kSquad;
  // Team 66's record runs past 0xFFFF; team 1's only player lies at 0xFFFD with N = 2, past it.
  builder.poke16(map::kTeamPointerTable + 2 * 65, 0xFFF0).poke16(squad, 0xFFFD).poke(0xFFFD, 2);
  const GameImage image = builder.image();
  const KnownBytes known = KnownBytes::Of(image, BuildEditorTables(image));
  EXPECT_TRUE(known.contains(0xFFF0));
  EXPECT_TRUE(known.contains(0xFFFF));  // byte +15 of team 66's record
  EXPECT_FALSE(known.contains(0x10000));
  EXPECT_FALSE(known.contains(0x3FFF));
}

TEST(KnownBytes, UnionKnowsWhatEitherKnows) {
  KnownBytes a;
  a.add(0x8000, 2);
  KnownBytes b;
  b.add(0x8002, 1);
  b.add(0xFFFF, 3);  // the part outside memory is left out
  a |= b;
  for (Address address : {0x8000u, 0x8001u, 0x8002u, 0xFFFFu}) EXPECT_TRUE(a.contains(address));
  EXPECT_FALSE(a.contains(0x8003));
}

}  // namespace
}  // namespace quintrell
