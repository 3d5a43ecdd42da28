// The Quintrell Editor — tests of a player's position and strength edits.
#include "editing/attributes.h"

#include <gtest/gtest.h>

#include "figures_fixture.h"

namespace quintrell {
namespace {

using figures_test::kLocale;
using figures_test::Load;
using figures_test::PlainBuilder;
using figures_test::Player;
using figures_test::PlayerSpec;
using figures_test::SnapshotBuilder;

// Checks edits of a player's status and strength bytes, and the rows, totals, ranks and summaries
// worked out from them. Each test builds a small league, loads it into a Game, makes an edit
// through the function under test, then compares the returned result and the bytes of the image.
// The table tests load a new Game for each case, so no case sees another's edit. League totals are
// a separate step: after a strength edit the tests call RecomputeLeagueTotals before they read
// totals or ranks.
constexpr int kTeam = 23;

// One player in slot 2 of team 23, with the given status bits and strength.
SnapshotBuilder OnePlayer(std::uint8_t status, std::uint8_t strength) {
  // Takes the status byte apart for the builder: bits 0 to 3 are the position, 4 and 5 other bits,
  // 6 reserve, 7 injured. 0xC3 gives position 3, reserve and injured.
  SnapshotBuilder b = PlainBuilder();
  PlayerSpec p = Player("SOMEONE", status & 0x0F, strength);
  p.otherStatusBits = (status >> 4) & 3;
  p.reserve = (status & 0x40) != 0;
  p.injured = (status & 0x80) != 0;
  // Slots count from 0: slot 0 stays empty, OTHER is in slot 1 and the player under test in slot
  // 2.
  b.club(kTeam).squad = {std::nullopt, Player("OTHER", 1, 9), p};
  return b;
}

// Fields have no fixed distance from the start of the record: its first byte is added to the
// address, and k counts from there.
Address FieldOf(const SnapshotBuilder& b, Address k) {
  const Address record = b.playerAddress(kTeam, 2);
  return record + b.image().byteOr0(record) + k;
}

TEST(Attributes, TypedPositionReplacesTheCodeKeepsBitsSixToFourAndClearsInjured) {
  // `shown` is the figure the box gets afterwards, with nullopt for none; `stored` is the whole
  // status byte expected in the image.
  struct Case {
    std::uint8_t status;
    const char* text;
    FigureOutcome outcome;
    std::optional<std::int64_t> shown;
    std::uint8_t stored;
  };
  // 0xC3 with "7": bit 7 and the low four bits go, leaving 0x40, and 7 makes 0x47. 0xB5 with "11"
  // gives 0x30 + 0x0B = 0x3B. Refused text leaves the injured bit set too, and a number out of
  // range brings back the stored position, 3.
  const Case cases[] = {
      {0xC3, "7", FigureOutcome::kWritten, 7, 0x47},
      {0xB5, "11", FigureOutcome::kWritten, 11, 0x3B},
      {0x01, "05", FigureOutcome::kWritten, 5, 0x05},
      {0xC3, "0", FigureOutcome::kOutOfRange, 3, 0xC3},
      {0xC3, "12", FigureOutcome::kOutOfRange, 3, 0xC3},
      {0xC3, "-7", FigureOutcome::kOutOfRange, 3, 0xC3},
      {0xC3, "", FigureOutcome::kEmpty, std::nullopt, 0xC3},
      {0xC3, "7x", FigureOutcome::kNotANumber, std::nullopt, 0xC3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const SnapshotBuilder b = OnePlayer(c.status, 77);
    Game game = Load(b);
    const GameImage before = game.image;
    const FigureEdit edit = SetPlayerPosition(game, kTeam, 2, c.text);
    EXPECT_EQ(edit.outcome, c.outcome);
    EXPECT_EQ(edit.shown, c.shown);
    EXPECT_EQ(game.image.byteAt(FieldOf(b, player_record::kStatus)), c.stored);
    // Nothing but the status byte changes, and nothing is computed again.
    GameImage restored = game.image;
    // Putting the old status back must give the old image exactly, so a stray write anywhere else
    // fails the comparison.
    EXPECT_TRUE(restored.setByte(FieldOf(b, player_record::kStatus), c.status));
    EXPECT_TRUE(restored == before);
    // Totals worked out afresh from the edited image equal those from the load, so a change of
    // position does not make them stale.
    EXPECT_EQ(ComputeLeagueTotals(game.image, game.tables, game.copies), game.totals);
  }
}

TEST(Attributes, TypedStrengthIsStoredAndTheRowShowsItsLevelsAndWage) {
  struct Case {
    const char* text;
    FigureOutcome outcome;
    std::optional<std::int64_t> shown;
    std::uint8_t stored;
  };
  // Strength fills its byte, so 0 is allowed here, unlike for a position. 256 is refused rather
  // than wrapped to 0.
  const Case cases[] = {
      {"200", FigureOutcome::kWritten, 200, 200},
      {"0", FigureOutcome::kWritten, 0, 0},
      {"255", FigureOutcome::kWritten, 255, 255},
      {"300", FigureOutcome::kOutOfRange, 77, 77},
      {"256", FigureOutcome::kOutOfRange, 77, 77},
      {"", FigureOutcome::kEmpty, std::nullopt, 77},
      {"+", FigureOutcome::kNotANumber, std::nullopt, 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const SnapshotBuilder b = OnePlayer(0x04, 77);
    Game game = Load(b);
    const FigureEdit edit = SetPlayerStrength(game, kTeam, 2, c.text);
    EXPECT_EQ(edit.outcome, c.outcome);
    EXPECT_EQ(edit.shown, c.shown);
    EXPECT_EQ(game.image.byteAt(FieldOf(b, player_record::kStrength)), c.stored);
    EXPECT_EQ(game.image.byteAt(FieldOf(b, player_record::kStatus)), 0x04);
  }

  // 200: levels 3, 0, 2, 0; wage 4 + 1 + 3 + 1 with elements 1..4; counts 2, 0, 1, 1.
  Game game = Load(OnePlayer(0x04, 77));
  // The levels are the byte's bit pairs from the top: 200 is 11 00 10 00. Level n costs wage
  // element n + 1, and the counts say how many levels are 0, 1, 2 and 3.
  ASSERT_TRUE(SetPlayerStrength(game, kTeam, 2, "200").written());
  const auto row = ShowPlayerRow(game, kTeam, 2);
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(*row, (PlayerRowFigures{"200", "9", 5, {3, 0, 2, 0}}));
  EXPECT_EQ(ElementCounts(row->levels), (std::array<int, 4>{2, 0, 1, 1}));
}

TEST(Attributes, LevelArrowsMoveTheFirstLowestOrHighestLevel) {
  struct Case {
    std::uint8_t strength;
    StepDirection direction;
    StrengthLevels levels;
    std::uint8_t stored;
  };
  // One step changes the byte by 64, 16, 4 or 1, depending on which level moves: 151 + 16 = 167,
  // 220 - 64 = 156. With every level at its end the byte stays put instead of wrapping.
  const Case cases[] = {
      {151, StepDirection::kUp, {2, 2, 1, 3}, 167},    // 2,1,1,3: the first of two 1s
      {220, StepDirection::kDown, {2, 1, 3, 0}, 156},  // 3,1,3,0: the first of two 3s
      {0xFF, StepDirection::kUp, {3, 3, 3, 3}, 0xFF},
      {0x00, StepDirection::kDown, {0, 0, 0, 0}, 0x00},
      {0x00, StepDirection::kUp, {1, 0, 0, 0}, 0x40},
      {0xFF, StepDirection::kDown, {2, 3, 3, 3}, 0xBF},
      {0xFC, StepDirection::kUp, {3, 3, 3, 1}, 0xFD},  // only L4 below 3
  };
  for (const Case& c : cases) {
    // int{} makes the strength print as a number; a std::uint8_t would print as a character.
    SCOPED_TRACE(testing::Message()
                 << int{c.strength} << (c.direction == StepDirection::kUp ? " up" : " down"));
    const SnapshotBuilder b = OnePlayer(0x01, c.strength);
    Game game = Load(b);
    EXPECT_EQ(StepPlayerStrength(game, kTeam, 2, c.direction), c.levels);
    EXPECT_EQ(game.image.byteAt(FieldOf(b, player_record::kStrength)), c.stored);
    EXPECT_EQ(StrengthOf(c.levels), c.stored);
  }
}

TEST(Attributes, ARowWithoutAPlayerWritesNothing) {
  SnapshotBuilder b = OnePlayer(0x01, 77);
  // The squad is a table of two-byte record addresses, so slot n lies at squad + 2 * n.
  const Address squad = SnapshotBuilder::teamRecordAddress(kTeam) + team_record::kSquad;
  b.poke16(squad + 2 * 3, 0xFFFC);  // slot 3: a record that would run past 0xFFFF
  b.poke16(squad + 2 * 4, 0x0100);  // slot 4: below RAM
  Game game = Load(b);
  const GameImage before = game.image;
  for (const auto& [team, slot] :
       {std::pair{kTeam, 999}, std::pair{kTeam, 0}, std::pair{kTeam, 3}, std::pair{kTeam, 4},
        std::pair{kTeam, 18}, std::pair{kTeam, -1}, std::pair{0, 2}, std::pair{67, 2}}) {
    SCOPED_TRACE(testing::Message() << team << "/" << slot);
    // A row without a player empties its box even when the box is already empty.
    for (const char* text : {"5", ""}) {
      // The missing player is reported ahead of the text: "" gives kNoPlayer here, but kEmpty for
      // a row with a player.
      EXPECT_EQ(SetPlayerPosition(game, team, slot, text).outcome, FigureOutcome::kNoPlayer);
      EXPECT_EQ(SetPlayerStrength(game, team, slot, text).outcome, FigureOutcome::kNoPlayer);
    }
    EXPECT_EQ(SetPlayerStrength(game, team, slot, "5").shown, std::nullopt);
    EXPECT_EQ(StepPlayerStrength(game, team, slot, StepDirection::kUp), std::nullopt);
    EXPECT_EQ(ShowPlayerRow(game, team, slot), std::nullopt);
  }
  EXPECT_TRUE(game.image == before);
}

// Three clubs of division 2; team 23 is ranked 2nd and its player in slot 0 is edited.
SnapshotBuilder RankedLeague() {
  SnapshotBuilder b = PlainBuilder();
  // Equal levels keep the sums short: 0x55 is 1,1,1,1 with wage 8, 0xAA is 2,2,2,2 with wage 12,
  // and 0x00 still costs 4.
  b.club(23).squad = {Player("EDITED", 2, 0x00), Player("KEEPER", 1, 0x55)};
  b.club(24).squad = {Player("STRONG", 1, 0xAA)};
  b.club(25).squad = {Player("WEAK", 1, 0x00)};
  return b;
}

TEST(Attributes, AStrengthChangeMovesTheLeagueTotalsAndTheRanks) {
  Game game = Load(RankedLeague());
  // Totals: 23 = (0 + 4) + (85 + 8) = 97; 24 = 170 + 12 = 182; 25 = 4.
  EXPECT_EQ(ShowRanks(game, 23), (std::array<std::string, 2>{"Overall Rank: 2", "Div 2 Rank: 2"}));
  // A copy, because the recomputation replaces the totals held in the game.
  const LeagueTotals before = game.totals;

  ASSERT_TRUE(SetPlayerStrength(game, 23, 0, "255").written());
  RecomputeLeagueTotals(game);
  // 255 has four levels of 3, wage 16, so the team reaches 364 and passes team 24's 182. The wage
  // rises from 4 to 16, hence the 12 below.
  EXPECT_EQ(game.totals.teamTotal[23], 255 + 16 + 85 + 8);
  EXPECT_EQ(game.totals.teamTotal[24], before.teamTotal[24]);
  EXPECT_EQ(game.totals.leagueStrengthTotal, before.leagueStrengthTotal + 255);
  EXPECT_EQ(game.totals.leagueWageTotal, before.leagueWageTotal + 12);
  EXPECT_EQ(ShowRanks(game, 23), (std::array<std::string, 2>{"Overall Rank: 1", "Div 2 Rank: 1"}));
  EXPECT_EQ(ShowRanks(game, 24)[1], "Div 2 Rank: 2");
  // The total noted at load stays as it was through edits and recomputations.
  EXPECT_EQ(game.loadStrengthTotal, before.leagueStrengthTotal);

  ASSERT_TRUE(StepPlayerStrength(game, 23, 0, StepDirection::kDown).has_value());
  RecomputeLeagueTotals(game);
  // The step down takes 0xFF to 0xBF, levels 2,3,3,3, with wage 3 + 4 + 4 + 4 = 15.
  EXPECT_EQ(game.totals.teamTotal[23], 0xBF + 15 + 85 + 8);
}

TEST(Attributes, TheRowsSummaryCountsTheStoredStrengthOfEveryRowsPlayer) {
  Game game = Load(RankedLeague());
  const TeamView view = ShowTeam(game, 23, kLocale);
  ASSERT_EQ(view.nameTag[0], 1);  // KEEPER, position 1, is the first row
  ASSERT_EQ(view.nameTag[1], 0);  // EDITED, position 2
  // A row's tag is the squad slot it shows, and 999 marks a row without a player.
  ASSERT_EQ(view.nameTag[2], 999);

  // The user clears EDITED's box, then types a strength for KEEPER.
  EXPECT_EQ(SetPlayerStrength(game, 23, 0, "").outcome, FigureOutcome::kEmpty);
  ASSERT_TRUE(SetPlayerStrength(game, 23, 1, "100").written());
  const TeamSummary rows = ShowTeamSummaryOfRows(game, 23, view.nameTag, kLocale);
  // KEEPER 100 (levels 1,2,1,0: wage 2+3+2+1 = 8), EDITED stored 0 (wage 4).
  EXPECT_EQ(rows.strengthLine, "Strength: 100 (19.6%) Av: 50");
  EXPECT_EQ(rows.wagesLine, "Wages: 12 (37.5%) Av: 6");
  EXPECT_EQ(rows.teamValue, 100.0 * (10 + 15 + 10 + 5) + 100.0 * 20);
  const TeamSummary fresh = ShowTeamSummary(game, 23, kLocale);
  EXPECT_EQ(rows.wagesLine, fresh.wagesLine);
  EXPECT_EQ(rows.strengthLine, fresh.strengthLine);

  // A Tag of 999, of an empty slot or of no slot at all adds nothing.
  std::array<int, 18> tags = view.nameTag;
  // Slot 7 of this squad is empty and there is no slot 40.
  tags[5] = 7;
  tags[6] = 40;
  const TeamSummary again = ShowTeamSummaryOfRows(game, 23, tags, kLocale);
  EXPECT_EQ(again.listedPlayers, 2);
  EXPECT_EQ(again.strengthLine, rows.strengthLine);
  // With no player listed there is nothing to divide by, so the share and the average read n/a.
  tags.fill(999);
  EXPECT_EQ(ShowTeamSummaryOfRows(game, 23, tags, kLocale).strengthLine,
            "Strength: 0 (n/a) Av: n/a");
}

}  // namespace
}  // namespace quintrell
