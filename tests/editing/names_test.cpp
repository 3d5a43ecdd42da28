// The Quintrell Editor — the character rule of names, club names and club colours.
#include "editing/names.h"

#include <gtest/gtest.h>

#include "editing_fixture.h"

namespace quintrell {
namespace {

using testing::Differences;
using testing::Load;

TEST(NormaliseNameTest, UpperCaseExceptTheLittleC) {
  const struct {
    const char* text;
    std::optional<std::string> normalised;
  } cases[] = {
      {"mcdonald", "McDONALD"},
      {"town", "TOWN"},
      {"city", "cITY"},
      {"O'BRIEN-SMITH.", "O'BRIEN-SMITH."},
      {"zz top", "ZZ TOP"},
      {"\xA3]`", "\xA3]`"},        // the pound sign and its two keys
      {"{caf\xE9}", "{cAF\xE9}"},  // only a..z change case
      {"", ""},
      {"ROVERS 2", std::nullopt},  // a digit rejects the whole text
      {"A&B", std::nullopt},
      {"TAB\tED", std::nullopt},
      {"HASH#", std::nullopt},
      {"COMMA,", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NormaliseName(c.text), c.normalised);
  }
}

TEST(SetClubNameTest, WritesTheTenBytesAndTheCaption) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"town", "TOWN"},
      {"city", "cITY"},
      {"TOWN ", "TOWN "},  // the caption keeps what was typed, untrimmed
      {"ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOP"},
      {"\xA3-.'", "\xA3-.'"},
      // The keys for the pound sign, and pasted characters of codes shared with others, show
      // as the game reads them back.
      {"CUP]", "CUP\xA3"},
      {"CUP`", "CUP\xA3"},
      {"A[\\^_", "Ac.'-"},
      {"CAF\xC9", "CAF "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Game game = Load(fixture::SnapshotBuilder());
    const GameImage before = game.image;
    const NameEdit edit = SetClubName(game, 12, c.typed);
    EXPECT_EQ(edit.outcome, NameOutcome::kWritten);
    EXPECT_EQ(edit.normalised, c.stored);
    EXPECT_EQ(game.teamCaption[12], c.stored);
    const Address name = fixture::SnapshotBuilder::teamRecordAddress(12) + 1;
    const auto expected = EncodeTeamName(c.stored);
    EXPECT_TRUE(std::ranges::equal(game.image.range(name, 10), expected));
    for (const Address at : Differences(before, game.image)) {
      EXPECT_TRUE(at >= name && at < name + 10) << at;
    }
    EXPECT_EQ(game.teamCaption[11], "CLUB K");
  }
}

TEST(SetClubNameTest, EmptyOrRejectedTextChangesNothing) {
  for (const char* text : {"", "ROVERS 2", "A&B"}) {
    SCOPED_TRACE(text);
    Game game = Load(fixture::SnapshotBuilder());
    const GameImage before = game.image;
    EXPECT_EQ(SetClubName(game, 12, text).outcome, NameOutcome::kIgnored);
    EXPECT_EQ(game.image, before);
    EXPECT_EQ(game.teamCaption[12], "CLUB L");
  }
}

TEST(SetClubNameTest, TeamRecordOutsideMemoryIsRefused) {
  // Team 3's entry of the team pointer table leads 5 bytes below the top of memory.
  Game game = Load(fixture::SnapshotBuilder().poke16(map::kTeamPointerTable + 4, 0xFFFA));
  const GameImage before = game.image;
  EXPECT_EQ(SetClubName(game, 3, "TOWN").outcome, NameOutcome::kOutsideMemory);
  EXPECT_EQ(SetClubName(game, 0, "TOWN").outcome, NameOutcome::kOutsideMemory);
  EXPECT_EQ(SetClubName(game, 67, "TOWN").outcome, NameOutcome::kOutsideMemory);
  EXPECT_EQ(game.image, before);
  EXPECT_EQ(game.teamCaption[3], "");
}

TEST(CycleClubColourTest, InkGoesRoundAndTheOtherBitsStay) {
  const struct {
    std::uint8_t before, after;
  } cases[] = {{0x47, 0x40}, {0x38, 0x39}, {0x00, 0x01}, {0xFF, 0xF8}, {0x86, 0x87}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    fixture::SnapshotBuilder builder;
    builder.club(9).colour = c.before;
    Game game = Load(builder);
    const GameImage before = game.image;
    const Address colour = fixture::SnapshotBuilder::teamRecordAddress(9) + 26;
    EXPECT_EQ(CycleClubColour(game, 9), c.after & 7);
    EXPECT_EQ(game.image.byteAt(colour), c.after);
    EXPECT_EQ(Differences(before, game.image).size(), 1u);
    for (int press = 2; press <= 8; ++press) CycleClubColour(game, 9);
    EXPECT_EQ(game.image, before);
  }
}

TEST(CycleClubColourTest, TeamRecordOutsideMemoryIsLeftAlone) {
  Game game = Load(fixture::SnapshotBuilder().poke16(map::kTeamPointerTable + 4, 0xFFF0));
  const GameImage before = game.image;
  EXPECT_EQ(CycleClubColour(game, 3), std::nullopt);  // +26 lies past 0xFFFF
  EXPECT_EQ(CycleClubColour(game, 0), std::nullopt);
  EXPECT_EQ(game.image, before);
}

}  // namespace
}  // namespace quintrell
