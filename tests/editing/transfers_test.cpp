// The Quintrell Editor — the destination list and the move of a squad pointer between clubs.
#include "editing/transfers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editing/names.h"
#include "editing_fixture.h"
#include "fixture/fixed_locale.h"

namespace quintrell {
namespace {

using fixture::SnapshotBuilder;
using testing::Differences;
using testing::Load;
using testing::Squad;

// Builds one small league and checks moves out of club 3 against it: which slot loses its pointer,
// which slot gains it and which bytes of the image may change. A refused move must leave the image
// equal to the copy taken before it. The list of destination names and the lookup from a name back
// to a club number are checked on the same league, so both must leave out the source and the full
// clubs.
constexpr int kSource = 3;

// Team 3 has 14 players, team 4 has 13, team 7 is full; every other club is empty.
SnapshotBuilder League() {
  SnapshotBuilder builder;
  // 14 is the smallest squad that may give up a player. The prefix is followed by a letter for the
  // slot, so slot 5 holds "SF".
  builder.club(kSource).squad = Squad(14, "S");
  builder.club(4).squad = Squad(13, "F");
  builder.club(7).squad = Squad(18, "G");
  return builder;
}

Address SlotAddress(int team, int slot) {
  // Each slot is a two-byte pointer, so the address of slot + 1 is the end of the range that slot
  // covers.
  return SnapshotBuilder::teamRecordAddress(team) + team_record::kSquad + 2 * slot;
}

TEST(TransferPlayerTest, MovesOnlyThePointer) {
  const SnapshotBuilder builder = League();
  Game game = Load(builder);
  const GameImage before = game.image;
  const auto bytesFree = BytesFree(game.image, game.tables);
  ASSERT_EQ(TransferPlayer(game, kSource, 5, 4), TransferOutcome::kMoved);
  EXPECT_EQ(SquadPointer(game.image, game.tables, kSource, 5), 0);
  // Team 4's 13 players fill slots 0 to 12, which makes 13 the first free slot. The pointer that
  // arrives is the one slot 5 of the source held.
  EXPECT_EQ(SquadPointer(game.image, game.tables, 4, 13), builder.playerAddress(kSource, 5));
  const std::vector<Address> changed = Differences(before, game.image);
  // Differences lists single addresses, so a move may touch up to four: two bytes in each of the
  // two slots.
  for (const Address at : changed) {
    const bool source = at >= SlotAddress(kSource, 5) && at < SlotAddress(kSource, 6);
    const bool destination = at >= SlotAddress(4, 13) && at < SlotAddress(4, 14);
    EXPECT_TRUE(source || destination) << at;
  }
  // The player's record stays where it was, so the move neither uses nor releases room.
  EXPECT_EQ(BytesFree(game.image, game.tables), bytesFree);
  EXPECT_EQ(testing::NameOf(game, 4, 13), "SF");
}

TEST(TransferPlayerTest, IntoTheLowestEmptySlotEvenIfAHigherOneWasEmptiedFirst) {
  SnapshotBuilder builder = League();
  builder.club(10).squad = Squad(18, "D");
  Game game = Load(builder);
  ASSERT_EQ(TransferPlayer(game, 10, 12, 11), TransferOutcome::kMoved);
  ASSERT_EQ(TransferPlayer(game, 10, 5, 11), TransferOutcome::kMoved);
  // Club 10 now has gaps at 12 and 5, made in that order. The newcomer must land in 5, so the
  // search goes by slot number and not by which gap came first.
  ASSERT_EQ(TransferPlayer(game, kSource, 0, 10), TransferOutcome::kMoved);
  EXPECT_EQ(SquadPointer(game.image, game.tables, 10, 5), builder.playerAddress(kSource, 0));
  EXPECT_EQ(SquadPointer(game.image, game.tables, 10, 12), 0);
  // The source squad is not compacted.
  EXPECT_EQ(SquadPointer(game.image, game.tables, kSource, 0), 0);
  EXPECT_EQ(SquadPointer(game.image, game.tables, kSource, 1), builder.playerAddress(kSource, 1));
}

TEST(TransferPlayerTest, ASlotLeadingNowhereCountsAsEmpty) {
  SnapshotBuilder builder = League();
  // Without this the first free slot would be 13, as in the first test.
  builder.poke16(SlotAddress(4, 2), 0x0100);  // team 4 slot 2: a pointer outside memory
  Game game = Load(builder);
  ASSERT_EQ(TransferPlayer(game, kSource, 0, 4), TransferOutcome::kMoved);
  EXPECT_EQ(SquadPointer(game.image, game.tables, 4, 2), builder.playerAddress(kSource, 0));
}

TEST(TransferPlayerTest, RefusalsMoveNothing) {
  SnapshotBuilder builder = League();
  builder.club(kSource).squad.resize(16);                  // slots 14 and 15 empty
  // The pointer table starts with team 1, so a team's entry lies at 2 * (team - 1): 2 * 8 for team
  // 9.
  builder.poke16(map::kTeamPointerTable + 2 * 8, 0xFFF0);  // team 9: squad table past 0xFFFF
  // Team 8: what memory holds of its squad table ends at 0xFFFF, on the first byte of slot 1's
  // pointer, and slot 0 below it holds a player. No slot can take a pointer: the club is full.
  builder.poke16(map::kTeamPointerTable + 2 * 7,
                 static_cast<std::uint16_t>(map::kLastRamAddress - team_record::kSquad - 2));
  // The record was placed so that adding kSquad gives 0xFFFD. Slot 0 takes 0xFFFD and 0xFFFE,
  // which leaves one byte for slot 1. A real player's address keeps slot 0 from counting as empty.
  builder.poke16(map::kLastRamAddress - 2, static_cast<std::uint16_t>(builder.playerAddress(7, 0)));
  // The rows sit on the limits: 13 players is one too few to sell from, slot 18 is one past the
  // last slot and team 67 one past the last club. Source club 3 still has 14 players after the
  // resize, so its rows are not refused for a small squad.
  const struct {
    const char* what;
    int source, slot, destination;
    TransferOutcome outcome;
  } cases[] = {
      {"source of 13", 4, 0, 5, TransferOutcome::kTooFewPlayers},
      {"empty slot", kSource, 14, 5, TransferOutcome::kNoPlayer},
      {"slot 18", kSource, 18, 5, TransferOutcome::kNoPlayer},
      {"no row", kSource, 999, 5, TransferOutcome::kNoPlayer},
      {"same club", kSource, 0, kSource, TransferOutcome::kSameClub},
      {"full destination", kSource, 0, 7, TransferOutcome::kDestinationFull},
      {"destination outside memory", kSource, 0, 9, TransferOutcome::kDestinationFull},
      {"destination's last pointer half in memory", kSource, 0, 8,
       TransferOutcome::kDestinationFull},
      {"team 0", 0, 0, 5, TransferOutcome::kNoSuchClub},
      {"team 67", kSource, 0, 67, TransferOutcome::kNoSuchClub},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh load for each row keeps one case from affecting the next.
    Game game = Load(builder);
    const GameImage before = game.image;
    EXPECT_EQ(TransferPlayer(game, c.source, c.slot, c.destination), c.outcome);
    EXPECT_EQ(game.image, before);
  }
}

TEST(TransferPlayerTest, FourteenLeaveThirteenWhoCannotGoFurther) {
  Game game = Load(League());
  ASSERT_EQ(TransferPlayer(game, kSource, 0, 5), TransferOutcome::kMoved);
  // Slot 1 still holds a player, so the refusal comes from the count of 13 and not from an empty
  // slot.
  EXPECT_EQ(TransferPlayer(game, kSource, 1, 5), TransferOutcome::kTooFewPlayers);
}

TEST(DestinationLinesTest, OtherClubsWithRoomInCollationOrder) {
  SnapshotBuilder builder = League();
  builder.club(10).name = "McBRIDE";
  builder.club(11).name = "MCBRIDE";
  builder.club(12).name = "MCARTHUR";
  builder.club(13).name = "\xA3 CLUB";
  builder.club(14).name = "ABBEY";
  builder.club(15).name = "ABBEY";
  builder.club(16).name = "ABBEY";
  // The third ABBEY is full, so only two of the three equal names may be listed; equal names are
  // not merged.
  builder.club(16).squad = Squad(18, "H");
  Game game = Load(builder);
  const FixedLocale locale;
  const std::vector<std::string> lines = DestinationLines(game, kSource, locale);

  // 66 clubs less these three leave 63, and the prompt line comes on top.
  ASSERT_EQ(lines.size(), 1u + 63u);  // not the source, nor teams 7 and 16 (full)
  EXPECT_EQ(lines[0], "Select destination team");
  EXPECT_EQ(lines[1], "ABBEY");
  EXPECT_EQ(lines[2], "ABBEY");
  EXPECT_EQ(lines[3], "CLUB A");  // a name before the longer names it begins
  EXPECT_EQ(lines[4], "CLUB AA");
  const auto at = [&lines](const std::string& name) {
    // A missing name yields lines.size(), which makes the comparisons below fail instead of
    // passing by chance.
    return std::find(lines.begin(), lines.end(), name) - lines.begin();
  };
  EXPECT_EQ(at("MCBRIDE") + 1, at("McBRIDE"));  // equal ignoring case: byte order decides
  EXPECT_LT(at("MCARTHUR"), at("MCBRIDE"));
  EXPECT_EQ(lines.back(), "\xA3 CLUB");
  for (const char* absent : {"CLUB C", "CLUB G"}) {
    EXPECT_EQ(std::count(lines.begin(), lines.end(), absent), 0) << absent;
  }
  // The prompt stays first whatever its text, so the check starts after it. Equal neighbours such
  // as the two ABBEY lines count as sorted.
  EXPECT_TRUE(std::is_sorted(lines.begin() + 1, lines.end(),
                             [&locale](const std::string& a, const std::string& b) {
                               return locale.compareText(a, b) < 0;
                             }));
}

TEST(DestinationLinesTest, RenamedClubsAppearAsTheirCaptions) {
  Game game = Load(League());
  ASSERT_EQ(SetClubName(game, 20, "zebras").outcome, NameOutcome::kWritten);
  const std::vector<std::string> lines = DestinationLines(game, kSource, FixedLocale());
  EXPECT_EQ(lines.back(), "ZEBRAS");
  // The lookup takes the caption as listed, not the lower-case text that was typed.
  EXPECT_EQ(FindDestination(game, kSource, "ZEBRAS"), 20);
}

TEST(FindDestinationTest, LowestNumberedClubThatCanTakeHim) {
  SnapshotBuilder builder = League();
  for (const int team : {20, 30, 40}) builder.club(team).name = "TWINS";
  builder.club(20).squad = Squad(18, "T");
  Game game = Load(builder);
  EXPECT_EQ(FindDestination(game, kSource, "TWINS"), 30);  // team 20 is full
  // Club 30 has no players here and still gets an answer: the lookup leaves the size of the source
  // squad to TransferPlayer.
  EXPECT_EQ(FindDestination(game, 30, "TWINS"), 40);       // not the club on show
  // The match is exact: a trailing space or another case finds no club, and neither does the
  // prompt line.
  EXPECT_EQ(FindDestination(game, kSource, "TWINS "), std::nullopt);
  EXPECT_EQ(FindDestination(game, kSource, "twins"), std::nullopt);
  EXPECT_EQ(FindDestination(game, kSource, kSelectDestinationLine), std::nullopt);
  EXPECT_EQ(FindDestination(game, kSource, "CLUB G"), std::nullopt);  // full
  EXPECT_EQ(FindDestination(game, kSource, "CLUB C"), std::nullopt);  // the source
  EXPECT_EQ(FindDestination(game, kSource, "CLUB E"), 5);
}

}  // namespace
}  // namespace quintrell
