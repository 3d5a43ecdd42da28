// The Quintrell Editor — player names and the records that move when a name changes length.
#include <gtest/gtest.h>

#include "editing/names.h"
#include "editing_fixture.h"
#include "image/pool_invariants.h"

namespace quintrell {
namespace {

using fixture::SnapshotBuilder;
using testing::AllPointers;
using testing::Differences;
using testing::Load;
using testing::NameOf;
using testing::Player;
using testing::Squad;

// Renames one player in the middle of the pool and checks what happens to the records packed
// around him. A record starts with its name length N in bytes, then the packed name, then the
// other fields, so a change of N shifts what lies above and the pointers to it, while a name of
// equal N is overwritten in place. Each test loads a league with a chosen number of free bytes,
// renames through SetPlayerName and compares bytes, pointers and free space with the state before.
// The lengths used agree with five bits a character, rounded up to whole bytes.
constexpr int kTeam = 30;  // the edited club: records of teams 1..29 lie below, 31..66 above

// Every club has two players; team 30's first is `name`.
SnapshotBuilder League(const std::string& name, int bytesFree) {
  // Both squads' sizes and the short names matter: slots from 2 up stay empty, and the later
  // clubs' records give the shift something to move. The strength 0xC6 and position 7 mark the
  // edited player, so that his fields can be recognised after a move.
  SnapshotBuilder builder;
  for (int team = 1; team <= map::kTeams; ++team) builder.club(team).squad = Squad(2, "P");
  builder.club(kTeam).squad[0] = Player(name, 0xC6, 7);
  builder.bytesFree(bytesFree);
  return builder;
}

int BytesFreeOf(const Game& game) {
  // -1 is no possible count, so a pool whose free space cannot be worked out fails the comparison
  // with the expected number.
  return BytesFree(game.image, game.tables).value_or(-1);
}

// Four characters take 20 bits, so N = 3; five take 25 bits, so N = 4. The single free byte is
// just enough, and taking the letter away again must restore the image exactly.
TEST(SetPlayerNameTest, GrowthAcrossAByteBoundaryMovesEverythingAboveAndBack) {
  const SnapshotBuilder builder = League("ABCD", 1);  // N = 3
  Game game = Load(builder);
  const GameImage before = game.image;
  // The pointers are taken before the edit and compared by index afterwards, which relies on
  // AllPointers listing them in the same order both times.
  const std::vector<std::uint16_t> pointers = AllPointers(game);
  const Address r = builder.playerAddress(kTeam, 0);
  ASSERT_EQ(BytesFreeOf(game), 1);

  const NameEdit grown = SetPlayerName(game, kTeam, 0, "abCde");  // N = 4
  ASSERT_EQ(grown.outcome, NameOutcome::kWritten);
  EXPECT_EQ(grown.normalised, "ABCDE");
  EXPECT_EQ(NameOf(game, kTeam, 0), "ABCDE");
  EXPECT_EQ(game.image.byteAt(r), 4);
  // The record's own fields and every later record are one byte higher.
  const Address tail = r + 4;
  EXPECT_TRUE(std::ranges::equal(game.image.range(tail + 1, map::kPlayerPoolEnd - tail),
                                 before.range(tail, map::kPlayerPoolEnd - tail)));
  const std::vector<std::uint16_t> moved = AllPointers(game);
  for (std::size_t i = 0; i < pointers.size(); ++i) {
    SCOPED_TRACE(i);
    // Only pointers above r move. The renamed record still starts at r, so pointers to it stay, as
    // do those to lower records.
    EXPECT_EQ(moved[i], pointers[i] > r ? pointers[i] + 1 : pointers[i]);
  }
  EXPECT_EQ(BytesFreeOf(game), 0);
  EXPECT_EQ(CheckPoolInvariants(game.image, game.tables), std::nullopt);
  const auto fields = ReadPlayerFields(game.image, *SquadPlayer(game.image, game.tables, kTeam, 0));
  EXPECT_EQ(fields.strength, 0xC6);
  EXPECT_EQ(fields.position(), 7);

  const NameEdit back = SetPlayerName(game, kTeam, 0, "ABCD");
  EXPECT_EQ(back.outcome, NameOutcome::kWritten);
  // The byte given up at the top has to be cleared; a leftover from the shifted records would
  // break the rule that free bytes are 0.
  EXPECT_EQ(game.image.byteAt(map::kPlayerPoolEnd), 0);
  EXPECT_EQ(game.image, before);
}

// Twelve characters need 60 bits, so N = 8, and one character needs N = 1. The seven bytes between
// them become free at the top of the pool, and the second rename uses up exactly those seven.
TEST(SetPlayerNameTest, ShrinkByManyBytesZeroesTheTopOfThePool) {
  const SnapshotBuilder builder = League("ABCDEFGHIJKL", 0);  // N = 8, pool full
  Game game = Load(builder);
  const GameImage before = game.image;
  const std::vector<std::uint16_t> pointers = AllPointers(game);
  const Address r = builder.playerAddress(kTeam, 0);

  ASSERT_EQ(SetPlayerName(game, kTeam, 0, "Q").outcome, NameOutcome::kWritten);  // N = 1
  EXPECT_EQ(BytesFreeOf(game), 7);
  // kPlayerPoolEnd is itself the last byte of the pool, so starting 6 below it covers seven bytes.
  for (Address at = map::kPlayerPoolEnd - 6; at <= map::kPlayerPoolEnd; ++at) {
    EXPECT_EQ(game.image.byteAt(at), 0) << at;
  }
  const std::vector<std::uint16_t> moved = AllPointers(game);
  for (std::size_t i = 0; i < pointers.size(); ++i) {
    EXPECT_EQ(moved[i], pointers[i] > r ? pointers[i] - 7 : pointers[i]) << i;
  }
  EXPECT_EQ(CheckPoolInvariants(game.image, game.tables), std::nullopt);
  // The very next player and the last one of the league must still read correctly through their
  // moved pointers.
  EXPECT_EQ(NameOf(game, kTeam, 1), "PB");
  EXPECT_EQ(NameOf(game, 66, 1), "PB");

  ASSERT_EQ(SetPlayerName(game, kTeam, 0, "ABCDEFGHIJKL").outcome, NameOutcome::kWritten);
  EXPECT_EQ(game.image, before);
}

// Five characters take 25 bits and six take 30, both N = 4. The rename therefore works with no
// byte free, and neither the length byte at r nor anything above r + 4 may change.
TEST(SetPlayerNameTest, SameLengthWritesOnlyTheNameBytes) {
  const SnapshotBuilder builder = League("ABCDE", 0);  // 5 characters, N = 4
  Game game = Load(builder);
  const GameImage before = game.image;
  const Address r = builder.playerAddress(kTeam, 0);
  ASSERT_EQ(SetPlayerName(game, kTeam, 0, "ZYXWVU").outcome, NameOutcome::kWritten);  // N = 4
  EXPECT_EQ(NameOf(game, kTeam, 0), "ZYXWVU");
  for (const Address at : Differences(before, game.image)) {
    EXPECT_TRUE(at >= r + 1 && at <= r + 4) << at;
  }
}

// What a rename needs against what the pool has free.
TEST(SetPlayerNameTest, GrowthNeedsTheBytesFree) {
  // The need is the difference between the two N, not the whole new length: "A" to twelve letters
  // goes from 1 to 8 and needs 7, so 7 free bytes suffice and 6 do not.
  const struct {
    const char* name;
    int bytesFree;
    const char* typed;
    NameOutcome outcome;
    int bytesFreeAfter;
  } cases[] = {
      {"ABCD", 0, "WXYZ", NameOutcome::kWritten, 0},   // N stays 3
      {"ABCD", 0, "ABCDE", NameOutcome::kNoRoom, 0},   // one byte more than there is
      {"ABCD", 1, "ABCDE", NameOutcome::kWritten, 0},  // a keystroke that takes the last byte
      {"ABC", 1, "ABCDEF", NameOutcome::kNoRoom, 1},   // a paste from N = 2 to 4 needs 2
      {"ABC", 2, "ABCDEF", NameOutcome::kWritten, 0},
      {"A", 7, "ABCDEFGHIJKL", NameOutcome::kWritten, 0},
      {"A", 6, "ABCDEFGHIJKL", NameOutcome::kNoRoom, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " -> " + c.typed + " with " + std::to_string(c.bytesFree));
    Game game = Load(League(c.name, c.bytesFree));
    const GameImage before = game.image;
    EXPECT_EQ(SetPlayerName(game, kTeam, 0, c.typed).outcome, c.outcome);
    EXPECT_EQ(BytesFreeOf(game), c.bytesFreeAfter);
    // A name that does not fit is refused whole; it is not cut to the room there is.
    if (c.outcome == NameOutcome::kNoRoom) {
      EXPECT_EQ(game.image, before);
    }
    EXPECT_EQ(CheckPoolInvariants(game.image, game.tables), std::nullopt);
  }
}

TEST(SetPlayerNameTest, TextsThatWriteNothing) {
  const struct {
    int slot;
    const char* typed;
    NameOutcome outcome;
  } cases[] = {
      {0, "", NameOutcome::kIgnored},  // a name cannot be emptied
      {0, "ROVERS 2", NameOutcome::kIgnored},   {0, "A&B", NameOutcome::kIgnored},
      {999, "SMITH", NameOutcome::kNotAPlayer},  // a row without a player
      {5, "SMITH", NameOutcome::kNotAPlayer},    // an empty slot
      {18, "SMITH", NameOutcome::kNotAPlayer},  {-1, "SMITH", NameOutcome::kNotAPlayer},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " in slot " + std::to_string(c.slot));
    // Twelve free bytes rule out lack of room as the reason for a refusal, since "SMITH" in place
    // of "ABCD" needs only one more.
    Game game = Load(League("ABCD", 12));
    const GameImage before = game.image;
    EXPECT_EQ(SetPlayerName(game, kTeam, c.slot, c.typed).outcome, c.outcome);
    EXPECT_EQ(game.image, before);
  }
  Game game = Load(League("ABCD", 12));
  EXPECT_EQ(SetPlayerName(game, 0, 0, "SMITH").outcome, NameOutcome::kNotAPlayer);
  EXPECT_EQ(SetPlayerName(game, 67, 0, "SMITH").outcome, NameOutcome::kNotAPlayer);
}

// The normalised text is what the box keeps, and `shown` is what the stored record reads back as.
// They differ where two keys share the pound sign's code, and where trailing spaces are dropped on
// reading.
TEST(SetPlayerNameTest, StoresTheNormalisedFirstTwelveCharacters) {
  const struct {
    const char* typed;
    const char* normalised;
    const char* shown;
  } cases[] = {
      {"mcdonald", "McDONALD", "McDONALD"},
      {"o'neill-jones", "O'NEILL-JONE", "O'NEILL-JONE"},
      {"]`", "]`", "\xA3\xA3"},
      {"AB  ", "AB  ", "AB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Game game = Load(League("ABCD", 12));
    const NameEdit edit = SetPlayerName(game, kTeam, 0, c.typed);
    EXPECT_EQ(edit.outcome, NameOutcome::kWritten);
    EXPECT_EQ(edit.normalised, c.normalised);
    EXPECT_EQ(NameOf(game, kTeam, 0), c.shown);
    const auto record = SquadPlayer(game.image, game.tables, kTeam, 0);
    // The length follows the normalised text, trailing spaces included: "AB  " counts as four
    // characters and takes 3 bytes, though it reads back as "AB".
    EXPECT_EQ(record->nameLength, PackedLength(static_cast<int>(edit.normalised.size())));
    EXPECT_EQ(CheckPoolInvariants(game.image, game.tables), std::nullopt);
  }
}

}  // namespace
}  // namespace quintrell
