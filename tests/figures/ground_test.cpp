// The Quintrell Editor — tests of the ground capacity, average gate and balance edits.
#include "editing/ground.h"

#include <gtest/gtest.h>

#include "figures_fixture.h"

namespace quintrell {
namespace {

using figures_test::Clicked;
using figures_test::kLocale;
using figures_test::Load;
using figures_test::PlainBuilder;

// Checks the edits of a club's ground capacity, average gate and balance against the bytes of its
// team record. Each test sets the club up in a builder, loads a Game and edits it, then reads the
// result and the image back. The capacity comes from arrows as a number, the other two as typed
// text with a FigureOutcome.
constexpr int kTeam = 30;
// The tests count from here: the balance is at +11 to +13, the capacity at +14 and the average
// gate at +15 and +16.
const Address kRecord = fixture::SnapshotBuilder::teamRecordAddress(kTeam);

TEST(Ground, CapacityArrowsStoreOnlyOneToTwoHundredAndFifty) {
  auto b = PlainBuilder();
  b.club(kTeam).capacity = 45;
  Game game = Load(b);
  // The byte holds thousands, and the box shows it with "000" added.
  for (const auto& [position, shown] : {std::pair{250, "250000"}, std::pair{1, "1000"}}) {
    SCOPED_TRACE(position);
    EXPECT_EQ(SetGroundCapacity(game, kTeam, position), position);
    EXPECT_EQ(game.image.byteAt(kRecord + 14), position);
    const TeamView v = ShowTeam(game, kTeam, kLocale);
    EXPECT_EQ(v.edit[20], shown);
    EXPECT_EQ(v.upDown20, position);
  }
  const GameImage before = game.image;
  // Refused, not clamped: 251 would fit the byte but is past the arrows' end.
  for (int position : {0, 251, -1}) {
    SCOPED_TRACE(position);
    EXPECT_EQ(SetGroundCapacity(game, kTeam, position), std::nullopt);
  }
  EXPECT_TRUE(game.image == before);
}

TEST(Ground, CapacityStoredOutsideTheArrowsRangeIsShownAndTheFirstClickStoresTheNearestEnd) {
  struct Case {
    std::uint8_t stored;
    int step;
    int first;
  };
  // The view gives the arrows the nearest end as their position, and the click steps from there:
  // stored 0 starts at 1, so up gives 2 and down stays at 1; 255 starts at 250, so down gives 249.
  const Case cases[] = {{0, +1, 2}, {0, -1, 1}, {251, +1, 250}, {255, -1, 249}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.stored} << " step " << c.step);
    auto b = PlainBuilder();
    b.club(kTeam).capacity = c.stored;
    Game game = Load(b);
    const TeamView v = ShowTeam(game, kTeam, kLocale);
    // The box shows the byte as stored, even out of range: 251 reads "251000" and 0 reads "0000".
    EXPECT_EQ(v.edit[20], std::to_string(c.stored) + "000");
    const ArrowState arrows{v.upDown20, 1, 250};
    EXPECT_EQ(SetGroundCapacity(game, kTeam, Clicked(arrows, c.step)), c.first);
  }
}

// Used for both the gate and the balance; `stored` is 32 bits wide because a balance needs 24.
struct TypedCase {
  const char* text;
  FigureOutcome outcome;
  std::optional<std::int64_t> shown;
  std::uint32_t stored;
};

TEST(Ground, AverageGateTakesOneToSixtyFiveThousandFiveHundredAndThirtyFive) {
  // Leading zeros are ignored. A number with far too many digits counts as out of range, not as
  // text that is no number, and the box returns to the stored 12000.
  const TypedCase cases[] = {
      {"65535", FigureOutcome::kWritten, 65535, 0xFFFF},
      {"1", FigureOutcome::kWritten, 1, 1},
      {"007", FigureOutcome::kWritten, 7, 7},
      {"65536", FigureOutcome::kOutOfRange, 12000, 12000},
      {"0", FigureOutcome::kOutOfRange, 12000, 12000},
      {"-5", FigureOutcome::kOutOfRange, 12000, 12000},
      {"99999999999999999999999", FigureOutcome::kOutOfRange, 12000, 12000},
      {"", FigureOutcome::kEmpty, std::nullopt, 12000},
      {"12a", FigureOutcome::kNotANumber, std::nullopt, 12000},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.text);
    auto b = PlainBuilder();
    b.club(kTeam).averageGate = 12000;
    Game game = Load(b);
    const GameImage before = game.image;
    const FigureEdit edit = SetAverageGate(game, kTeam, c.text);
    EXPECT_EQ(edit.outcome, c.outcome);
    EXPECT_EQ(edit.shown, c.shown);
    EXPECT_EQ(game.image.wordAt(kRecord + 15), c.stored);
    GameImage restored = game.image;
    EXPECT_TRUE(restored.setWord(kRecord + 15, 12000));
    EXPECT_TRUE(restored == before);
  }
}

TEST(Ground, BalanceTakesTwentyFourBitsLowByteFirst) {
  // 1234567 is 0x12D687, stored as 0x87, 0xD6, 0x12. 16777215 is the most three bytes hold.
  const TypedCase cases[] = {
      {"1234567", FigureOutcome::kWritten, 1234567, 0x12D687},
      {"16777215", FigureOutcome::kWritten, 16777215, 0xFFFFFF},
      {"16777216", FigureOutcome::kOutOfRange, 5000, 5000},
      {"0", FigureOutcome::kOutOfRange, 5000, 5000},
      {"", FigureOutcome::kEmpty, std::nullopt, 5000},
      {"1.5", FigureOutcome::kNotANumber, std::nullopt, 5000},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.text);
    auto b = PlainBuilder();
    b.club(kTeam).balance = 5000;
    b.club(kTeam).capacity = 0x77;  // the byte after the balance
    Game game = Load(b);
    const FigureEdit edit = SetBalance(game, kTeam, c.text);
    EXPECT_EQ(edit.outcome, c.outcome);
    EXPECT_EQ(edit.shown, c.shown);
    EXPECT_EQ(game.image.byteAt(kRecord + 11), c.stored & 0xFF);
    EXPECT_EQ(game.image.byteAt(kRecord + 12), (c.stored >> 8) & 0xFF);
    EXPECT_EQ(game.image.byteAt(kRecord + 13), c.stored >> 16);
    // A write four bytes wide would put a zero over this neighbour.
    EXPECT_EQ(game.image.byteAt(kRecord + 14), 0x77);
    EXPECT_EQ(ClubBalance(game, kTeam), c.stored);
  }
}

TEST(Ground, AClubWhoseFieldsLieOutsideMemoryKeepsEveryByte) {
  // Team 2's record below RAM; team 3's so high that its balance runs past 0xFFFF.
  auto b = PlainBuilder();
  // Entries are two bytes each, starting with team 1, so team 2's is at +2.
  b.poke16(map::kTeamPointerTable + 2, 0x0010);
  // From 0xFFF4 the balance would start at 0xFFFF and run on to 0x10001. Its first byte is still
  // in memory, so this also shows that no part of it is written.
  b.poke16(map::kTeamPointerTable + 4, 0xFFF4);
  Game game = Load(b);
  const GameImage before = game.image;
  for (int team : {2, 3, 0, 67}) {
    SCOPED_TRACE(team);
    EXPECT_EQ(SetBalance(game, team, "100").outcome, FigureOutcome::kOutsideMemory);
    EXPECT_EQ(SetAverageGate(game, team, "100").outcome, FigureOutcome::kOutsideMemory);
    EXPECT_EQ(SetGroundCapacity(game, team, 100), std::nullopt);
    // Empty text is reported ahead of the bad record, the reverse of the order used for player
    // rows.
    EXPECT_EQ(SetBalance(game, team, "").outcome, FigureOutcome::kEmpty);
    // A balance that cannot be read counts as 0.
    EXPECT_EQ(ClubBalance(game, team), 0u);
  }
  EXPECT_TRUE(game.image == before);
}

}  // namespace
}  // namespace quintrell
