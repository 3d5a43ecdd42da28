// The Quintrell Editor — the check of the player pool's invariants finds each kind of fault.
#include "image/pool_invariants.h"

#include <gtest/gtest.h>

#include "editing_fixture.h"

namespace quintrell {
namespace {

using fixture::SnapshotBuilder;
using testing::Squad;

// Builds pools that are sound or have one fault planted, and checks what CheckPoolInvariants says
// of each. Only clubs 1, 40 and 66 have players, which leaves club 2's slots empty for planting
// stray pointers. Check() derives the tables from the poked image itself, so image and tables
// agree on where the records are.
SnapshotBuilder SmallLeague() {
  SnapshotBuilder builder;
  for (const int team : {1, 40, 66}) builder.club(team).squad = Squad(3, "PLAYER");
  return builder;
}

Address SquadSlotAddress(int team, int slot) {
  return SnapshotBuilder::teamRecordAddress(team) + team_record::kSquad + 2 * slot;
}

std::optional<std::string> Check(const SnapshotBuilder& builder) {
  const GameImage image = builder.image();
  return CheckPoolInvariants(image, BuildEditorTables(image));
}

TEST(PoolInvariantsTest, SoundPoolsPass) {
  EXPECT_EQ(Check(SmallLeague()), std::nullopt);
  EXPECT_EQ(Check(SmallLeague().bytesFree(0)), std::nullopt);
  EXPECT_EQ(Check(SnapshotBuilder()), std::nullopt);  // no players at all
  EXPECT_EQ(Check(fixture::DemoLeague()), std::nullopt);
  // Two slots sharing one record overlap nothing.
  SnapshotBuilder shared = SmallLeague();
  // The slot is given the address of a record that club 40 already uses, so two pointers are
  // equal; that differs from pointing into the middle of a record.
  shared.poke16(SquadSlotAddress(2, 0), static_cast<std::uint16_t>(shared.playerAddress(40, 1)));
  EXPECT_EQ(Check(shared), std::nullopt);
}

TEST(PoolInvariantsTest, EachFaultIsNamed) {
  // An unpoked builder supplies the addresses; they hold for the cases because each starts from
  // the same SmallLeague layout.
  const SnapshotBuilder sound = SmallLeague();
  const Address first = sound.playerAddress(1, 0);
  const Address middle = sound.playerAddress(40, 1);
  const struct {
    const char* fault;
    SnapshotBuilder builder;
    const char* names;
  } cases[] = {
      {"pointer outside memory", SmallLeague().poke16(SquadSlotAddress(2, 0), 0x0100),
       "does not lie in memory"},
      {"record past 0xFFFF", SmallLeague().poke16(SquadSlotAddress(2, 0), 0xFFFD),
       "does not lie in memory"},
      {"record past the pool's end",
       SmallLeague().poke16(SquadSlotAddress(2, 0), 0x97AB).poke(0x97AB, 1), "past the pool"},
      {"pointer into a record",
       SmallLeague().poke16(SquadSlotAddress(2, 0), static_cast<std::uint16_t>(middle + 2)),
       "lies inside the record"},
      {"length byte 0", SmallLeague().poke(first, 0), "name length of 0"},
      {"length byte 9", SmallLeague().poke(first, 9), "name length of 9"},
      {"free byte not 0", SmallLeague().poke(map::kPlayerPoolEnd, 1), "free byte at 0x97AD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    const auto failure = Check(c.builder);
    ASSERT_TRUE(failure.has_value());
    // Looking for the message's own words makes sure the planted fault was found, not merely some
    // fault.
    EXPECT_NE(failure->find(c.names), std::string::npos) << *failure;
  }
}

}  // namespace
}  // namespace quintrell
