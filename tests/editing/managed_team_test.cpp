// The Quintrell Editor — the managed club, its balance, the manager rating and the injury table.
#include "editing/managed_team.h"

#include <gtest/gtest.h>

#include "editing_fixture.h"

namespace quintrell {
namespace {

using fixture::SnapshotBuilder;
using testing::Differences;
using testing::Load;

// Checks the edits around the managed club by loading a built snapshot, making one edit and
// comparing the image with a copy taken before it. The league made here manages club 2, with a
// balance of 777, and gives club 5 figures that are easy to tell apart when it becomes the managed
// one. Choosing a club copies its figures into the managed fields, whereas a balance edit goes to
// the club's own record. Refused edits must leave the bytes as they were, so many tests end by
// comparing whole images or listing the differing addresses.
SnapshotBuilder League() {
  SnapshotBuilder builder;
  fixture::ClubSpec& five = builder.club(5);
  five.name = "  HARBOUR TOWN";
  five.balance = 123456;
  five.capacity = 45;
  five.averageGate = 0x1234;
  five.leaguePosition = 9;
  builder.club(2).balance = 777;
  builder.managedTeam(2);
  return builder;
}

// The change flag starts at 7 so that its reset to 0 shows up as a difference. Table entry 5 is
// pointed at team 6's record; the figures of club 5 must still arrive, which shows that the copies
// follow the pointer table in the image.
TEST(SetManagedTeamTest, CopiesTheClubsFiguresFromTheTeamPointerTable) {
  Game game = Load(League().poke(map::kManagedChangeFlag, 7));
  // The editor tables are not what the copies come from.
  game.tables.teamRecordAddress[5] = SnapshotBuilder::teamRecordAddress(6);
  const GameImage before = game.image;
  const auto panel = SetManagedTeam(game, 5);
  ASSERT_TRUE(panel.has_value());
  EXPECT_EQ(panel->name, "HARBOUR TOWN");
  EXPECT_EQ(panel->balance, 123456u);
  EXPECT_EQ(game.image.byteAt(map::kManagedTeam), 5);
  // The position 9 given by League() is combined with 0x40, so the stored byte is 0x49.
  EXPECT_EQ(game.image.byteAt(map::kManagedDivisionCopy), 0x40 | 9);
  EXPECT_EQ(game.image.wordAt(map::kManagedAverageGateCopy), 0x1234);
  EXPECT_EQ(game.image.byteAt(map::kManagedChangeFlag), 0);
  EXPECT_EQ(game.image.byteAt(map::kManagedCapacityCopy), 45);
  // Comparing vectors checks order as well as content, so the addresses stand in the order
  // Differences lists them. An address appears only if its byte really changed, which is why the
  // fixture's figures must differ from what the copies held before.
  const std::vector<Address> written = {
      map::kManagedAverageGateCopy, map::kManagedAverageGateCopy + 1, map::kManagedChangeFlag,
      map::kManagedCapacityCopy,    map::kManagedDivisionCopy,        map::kManagedTeam};
  EXPECT_EQ(Differences(before, game.image), written);  // the rating is not touched
}

TEST(SetManagedTeamTest, RefusesWhatIsNoClub) {
  // Entries are two bytes each and start with team 1, so team 7's entry is at 2 * (7 - 1) = 12. A
  // record at 0xFFF8 has only 8 bytes before memory ends.
  Game game = Load(League().poke16(map::kTeamPointerTable + 2 * 6, 0xFFF8));  // team 7
  const GameImage before = game.image;
  EXPECT_EQ(SetManagedTeam(game, 0), std::nullopt);
  EXPECT_EQ(SetManagedTeam(game, 67), std::nullopt);
  EXPECT_EQ(SetManagedTeam(game, 7), std::nullopt);  // its TeamRecord runs past 0xFFFF
  EXPECT_EQ(game.image, before);
}

TEST(ManagedTeamTest, OnlyOneToSixtySixIsAClub) {
  for (const int stored : {0, 1, 66, 67, 255}) {
    SCOPED_TRACE(stored);
    const GameImage image =
        SnapshotBuilder().managedTeam(static_cast<std::uint8_t>(stored)).image();
    // The explicit std::optional<int> is needed because int and std::nullopt have no common type
    // for the conditional operator.
    const std::optional<int> expected =
        stored >= 1 && stored <= 66 ? std::optional<int>(stored) : std::nullopt;
    EXPECT_EQ(ManagedTeam(image), expected);
  }
}

// A typed 50 is stored as 50 * 655 = 32750, and 100 as 65500, which still fits a word. Reading
// back divides and drops the remainder: 65535 shows as 100 and 654 as 0. An out-of-range entry
// shows the stored value again, while an empty or non-numeric one shows nothing.
TEST(SetManagerRatingTest, PercentTimes655) {
  const struct {
    std::uint16_t stored;
    const char* typed;
    FigureOutcome outcome;
    std::uint16_t storedAfter;
    std::optional<std::int64_t> shown;
  } cases[] = {
      {0, "1", FigureOutcome::kWritten, 655, 1},
      {0, "50", FigureOutcome::kWritten, 32750, 50},
      {0, "100", FigureOutcome::kWritten, 65500, 100},
      {0, "050", FigureOutcome::kWritten, 32750, 50},
      {32750, "0", FigureOutcome::kOutOfRange, 32750, 50},
      {32750, "101", FigureOutcome::kOutOfRange, 32750, 50},
      {32750, "999", FigureOutcome::kOutOfRange, 32750, 50},
      {65535, "100", FigureOutcome::kWritten, 65500, 100},
      {65535, "0", FigureOutcome::kOutOfRange, 65535, 100},
      {654, "0", FigureOutcome::kOutOfRange, 654, 0},
      {32750, "", FigureOutcome::kEmpty, 32750, std::nullopt},
      {32750, "n/a", FigureOutcome::kNotANumber, 32750, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " then " + c.typed);
    Game game = Load(SnapshotBuilder().managerRating(c.stored));
    const FigureEdit edit = SetManagerRating(game, c.typed);
    EXPECT_EQ(edit.outcome, c.outcome);
    EXPECT_EQ(edit.shown, c.shown);
    EXPECT_EQ(game.image.wordAt(map::kManagerRating), c.storedAfter);
  }
}

TEST(SetManagerRatingTest, WrittenWithNoClubManaged) {
  Game game = Load(SnapshotBuilder().managedTeam(0).managerRating(0));
  EXPECT_TRUE(SetManagerRating(game, "50").written());
  EXPECT_EQ(game.image.wordAt(map::kManagerRating), 32750);
}

// The accepted range is 1 to 16777215, which is 2^24 - 1, the most that three bytes hold. Leading
// zeros do not count against it. Refused entries leave the 777 that League() gave club 2.
TEST(SetManagedBalanceTest, TwentyFourBitsOfTheManagedClub) {
  const struct {
    const char* typed;
    FigureOutcome outcome;
    std::uint32_t storedAfter;
    std::optional<std::int64_t> shown;
  } cases[] = {
      {"16777215", FigureOutcome::kWritten, 16777215, 16777215},
      {"1", FigureOutcome::kWritten, 1, 1},
      {"00000005", FigureOutcome::kWritten, 5, 5},
      {"16777216", FigureOutcome::kOutOfRange, 777, 777},
      {"99999999", FigureOutcome::kOutOfRange, 777, 777},
      {"0", FigureOutcome::kOutOfRange, 777, 777},
      {"", FigureOutcome::kEmpty, 777, std::nullopt},
      {"n/a", FigureOutcome::kNotANumber, 777, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Game game = Load(League());
    const GameImage before = game.image;
    const FigureEdit edit = SetManagedBalance(game, c.typed);
    EXPECT_EQ(edit.outcome, c.outcome);
    EXPECT_EQ(edit.shown, c.shown);
    const Address balance = SnapshotBuilder::teamRecordAddress(2) + 11;
    EXPECT_EQ(game.image.tripleAt(balance), c.storedAfter);
    // For a refused entry this list should be empty and the loop does nothing; the stored value
    // checked above covers that case.
    for (const Address at : Differences(before, game.image)) {
      EXPECT_TRUE(at >= balance && at < balance + 3) << at;
    }
  }
  Game game = Load(League());
  ASSERT_TRUE(SetManagedBalance(game, "16777215").written());
  const Address balance = SnapshotBuilder::teamRecordAddress(2) + 11;
  // The old 777 is 0x000309, so each of the three bytes had to change. Reading them singly also
  // keeps the check independent of tripleAt.
  EXPECT_EQ(game.image.byteAt(balance), 0xFF);
  EXPECT_EQ(game.image.byteAt(balance + 1), 0xFF);
  EXPECT_EQ(game.image.byteAt(balance + 2), 0xFF);
}

TEST(SetManagedBalanceTest, NothingWithoutAManagedClub) {
  // 0 and 67 are the values just outside the clubs 1 to 66.
  for (const int managed : {0, 67}) {
    SCOPED_TRACE(managed);
    Game game = Load(League().managedTeam(static_cast<std::uint8_t>(managed)));
    const GameImage before = game.image;
    const FigureEdit edit = SetManagedBalance(game, "5000");
    EXPECT_EQ(edit.outcome, FigureOutcome::kNoManagedClub);
    EXPECT_EQ(edit.shown, std::nullopt);
    EXPECT_EQ(game.image, before);
  }
}

TEST(SetManagedBalanceTest, BalanceOutsideMemoryIsRefused) {
  Game game = Load(League());
  // Here the editor tables do decide the address, unlike in SetManagedTeam. The balance would
  // start at 0xFFF3 + 11 = 0xFFFE, and its third byte would fall at 0x10000.
  game.tables.teamRecordAddress[2] = 0xFFF3;  // +11..+13 runs past 0xFFFF
  const GameImage before = game.image;
  EXPECT_EQ(SetManagedBalance(game, "5000").outcome, FigureOutcome::kOutsideMemory);
  EXPECT_EQ(game.image, before);
}

TEST(ClearInjuriesTest, ZeroesTheTableAndNothingElse) {
  SnapshotBuilder builder;
  // Fills the 24 bytes of the table and one guard byte on either side with a non-zero value, so
  // that a clear which starts early, runs on or stops short changes the count or the ends below.
  for (Address at = map::kInjuryTable - 1; at <= map::kInjuryTable + 24; ++at) {
    builder.poke(at, 0xA5);
  }
  // An injured player's own record must keep its contents, because clearing touches the table
  // alone.
  builder.club(3).squad.push_back(fixture::PlayerSpec{.name = "HURT", .injured = true});
  Game game = Load(builder);
  const GameImage before = game.image;
  ClearInjuries(game);
  const std::vector<Address> changed = Differences(before, game.image);
  ASSERT_EQ(changed.size(), 24u);
  EXPECT_EQ(changed.front(), 0x61D8u);
  EXPECT_EQ(changed.back(), 0x61EFu);
  for (const Address at : changed) EXPECT_EQ(game.image.byteAt(at), 0);
}

}  // namespace
}  // namespace quintrell
