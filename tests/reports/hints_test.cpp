// The Quintrell Editor — tests of the hover reports: counts, club summaries, player reports.
#include "reports/hints.h"

#include <gtest/gtest.h>

#include "fixture/fixed_locale.h"
#include "report_fixture.h"
#include "reports/scout_report.h"

namespace quintrell {
namespace {

using fixture::PlayerSpec;
using fixture::SnapshotBuilder;
using testing::Load;
using testing::PlainBuilder;
using testing::Player;

// Checks the text shown when the mouse rests on a cell of a rankings list. Most cases build a
// small league, load it, open a list and compare the report for one row and column; others call
// the steps underneath directly: pixel to column, cell to HintInputs, inputs to text, and the
// scout text decoder. Reports are single strings whose lines are separated by carriage returns,
// and a missing hint is std::nullopt. This locale is shared by the tests, so that figures do not
// depend on the machine's settings.
const FixedLocale kLocale;

// Opens a fresh list on each call, so rows are counted from 0 in the order the list has when it
// opens.
std::optional<std::string> Hover(const Game& game, RankingsMode mode, int row, int column) {
  return HoverReport(game, OpenRankingsList(game, mode, kLocale), row, column, kLocale);
}

// Fills in just the column and the key text, which is enough for a club summary; a player report
// also needs the name, position and figure cells.
HintInputs Key(int column, std::string keyText) {
  HintInputs inputs;
  inputs.column = column;
  inputs.keyText = std::move(keyText);
  return inputs;
}

// Returns one line of a report, counted from 0. For the last line find gives npos, and substr then
// cuts at the end of the text. The index must exist: past the last line npos + 1 wraps to 0 and
// the search starts again at the top.
std::string Line(const std::string& report, int index) {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) start = report.find('\r', start) + 1;
  return report.substr(start, report.find('\r', start) - start);
}

TEST(Hints, CountLinesCoverTheWholeLeague) {
  SnapshotBuilder b = PlainBuilder();
  b.club(1).name = "ALPHA";
  // Strength 0x55: levels 1111, wage 8 in every division.
  b.club(1).squad = {Player("ANNE", 2, 0x55, 3, 10), Player("BOB", 2, 0x55, 0, 10)};
  // CAT plays in another division from ANNE and BOB, so a count of 003 shows that the whole league
  // is counted and not one division.
  b.club(40).squad = {Player("CAT", 5, 0x55, 3, 4)};
  const Game game = Load(b);
  using enum RankingsMode;
  // Rows and columns count from 0. ALPHA's two players give wages 2 × 8 = 16 of 32 and strength 2
  // × 85 = 170 of 2 × 255 = 510, so the total is 186 of 542, or 34.3%. Row 65 is the last of the
  // 66 clubs; it has no players, and a possible sum of 0 gives "n/a" instead of a division by
  // zero.
  struct Case {
    RankingsMode mode;
    int row, column;
    const char* text;
  };
  // Player rankings rows: CAT, BOB, ANNE (ties fall to the names); Golden Boot: ANNE, CAT, BOB.
  const Case cases[] = {
      {kPlayers, 0, 0, "Rank: 001"},
      {kPlayers, 0, 1, "003 players with wages 008"},
      {kPlayers, 2, 2, "003 players with strength 085"},
      {kPlayers, 2, 3, "002 players at position 02"},
      {kPlayers, 0, 3, "001 players at position 05"},
      {kGoldenBoot, 0, 1, "002 players have scored 003 goals"},
      {kGoldenBoot, 2, 1, "001 players have scored 000 goals"},
      {kGoldenBoot, 0, 2, "002 players have played 010 games"},
      {kGoldenBoot, 1, 2, "001 players have played 004 games"},
      {kGoldenBoot, 1, 3, "001 players at position 05"},
      {kTeams, 1, 0, "Rank: 002"},
      {kTeams, 0, 1, "Wages: 00016 out of 00032 possible (50.0%)"},
      {kTeams, 0, 2, "Strength: 0170 out of 0510 possible (33.3%)"},
      {kTeams, 0, 3, "Total: 00186 out of 00542 possible (34.3%)"},
      {kTeams, 65, 1, "Wages: 00000 out of 00000 possible (n/a)"},
      {kTeams, 65, 3, "Total: 00000 out of 00000 possible (n/a)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Hover(game, c.mode, c.row, c.column), c.text);
  }
  // The locale's decimal mark reaches the percentage: 33.3% becomes 33,3%.
  const FixedLocale comma("22/12/2026", ",");
  EXPECT_EQ(HoverReport(game, OpenRankingsList(game, kTeams, comma), 0, 2, comma),
            "Strength: 0170 out of 0510 possible (33,3%)");
}

TEST(Hints, PlayerReportGivesRecordPricesAndScoutTextsInLongTextMode) {
  SnapshotBuilder b = PlainBuilder();
  b.club(1).name = "ALPHA";
  // Strength 200 is 0xC8, in bit pairs 11 00 10 00, read from the top as L1 to L4. A level adds 5
  // × (level + 1) to the price sum, so 20 + 5 + 15 + 5 = 45 gives 4,500, and 15% more gives 5,175.
  // The level sum of 5 picks the summary text for 4..7.
  b.club(1).squad = {Player("KEEPER", 1, 200, 2, 7)};        // levels 3, 0, 2, 0
  b.scoutText(0xC8A4, "AB")                                  // group A, L1 value 3
      .scoutText(0xC91C, "ROOTED TO SPOT")                   // L2 value 0
      .scoutText(0xC932, "FAIR KICKER")                      // L3 value 2
      .scoutText(0xC979, "NO IDEA WHERE THE GOAL MOUTH IS")  // L4 value 0
      .scoutText(0xC9B8, "A STEADY RESERVE");                // summary, level sum 4..7
  const Game game = Load(b);
  // V = 100 × (20 + 5 + 15 + 5). The texts come as decoded, with the space that the unused
  // bits of their last byte make.
  const std::string report =
      "KEEPER\rPlayed: 07 Scored: 002 Status: Team\r\rScout Report\r============\r"
      "LIKELY TO SELL FOR MORE THAN \xA3"
      "4,500\rA TOP PRICE WOULD BE AROUND \xA3"
      "5,175\rAB \rROOTED TO SPOT\rFAIR KICKER\rNO IDEA WHERE THE GOAL MOUTH IS \r"
      "A STEADY RESERVE";
  EXPECT_EQ(Hover(game, RankingsMode::kPlayers, 0, 4), report);
  // Column 4 is the name cell in both lists, and the report does not depend on which list it came
  // from.
  EXPECT_EQ(Hover(game, RankingsMode::kGoldenBoot, 0, 4), report);
}

TEST(Hints, PlayerStatusNamesBothBitsWithoutASpace) {
  struct Case {
    bool injured, reserve;
    const char* line;
  };
  const Case cases[] = {{false, false, "Played: 00 Scored: 000 Status: Team"},
                        {true, false, "Played: 00 Scored: 000 Status: Injured"},
                        {false, true, "Played: 00 Scored: 000 Status: Reserve"},
                        {true, true, "Played: 00 Scored: 000 Status: InjuredReserve"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SnapshotBuilder b = PlainBuilder();
    PlayerSpec p = Player("SICK", 3, 0);
    p.injured = c.injured;
    p.reserve = c.reserve;
    b.club(1).squad = {p};
    EXPECT_EQ(Line(*Hover(Load(b), RankingsMode::kPlayers, 0, 4), 1), c.line);
  }
}

TEST(Hints, PlayersEqualInEveryCellShowTheReportOfTheLaterSlot) {
  SnapshotBuilder b = PlainBuilder();
  // The twins differ only in games played, 5 and 9, which the player rankings do not show. The
  // player is looked up by the texts of the cells, so both rows lead to the second twin.
  b.club(1).squad = {Player("TWIN", 4, 9, 1, 5), Player("TWIN", 4, 9, 1, 9)};
  const Game game = Load(b);
  for (int row : {0, 1}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Line(*Hover(game, RankingsMode::kPlayers, row, 4), 1),
              "Played: 09 Scored: 001 Status: Team");
  }
  // A Name cell that fits no player of the league leaves the hint as it was.
  HintInputs inputs{4, "CLUB A", "NOBODY", "04", "009"};
  EXPECT_EQ(BuildHintText(game, RankingsMode::kPlayers, inputs, kLocale), std::nullopt);
  // Changing the name alone makes the same inputs match, so the name was what failed above.
  inputs.playerName = "TWIN";
  EXPECT_NE(BuildHintText(game, RankingsMode::kPlayers, inputs, kLocale), std::nullopt);
}

TEST(Hints, ScoutTextsFollowTheGroupOfThePositionAndTheLevels) {
  SnapshotBuilder b;
  b.scoutText(0xC8D8, "GA").scoutText(0xCA03, "GB").scoutText(0xCB8A, "GC");  // L1 value 0
  // These four texts belong to group A at L1 = 3, L2 = 2, L3 = 1 and L4 = 0, the levels of
  // strength 0xE4 below.
  b.scoutText(0xC8A4, "LA").scoutText(0xC8F9, "LB").scoutText(0xC93C, "LC");
  b.scoutText(0xC979, "LD");
  b.scoutText(0xC9C5, "SA").scoutText(0xC9B8, "SB").scoutText(0xC9A4, "SC");
  b.scoutText(0xC992, "SD");
  const GameImage image = b.image();

  // Position 1 is group A, positions 2 to 7 and 10 are B, and 8, 9 and 11 are C. Positions 0 and
  // 12 to 15 have no group and get no lines at all.
  const char* groups = "-ABBBBBBCCBC----";  // by position code 0..15
  for (int position = 0; position <= 15; ++position) {
    SCOPED_TRACE(position);
    const auto lines = ScoutLines(image, position, 0);
    if (groups[position] == '-') {
      EXPECT_TRUE(lines.empty());
    } else {
      // One line for each of the four levels, then the summary.
      ASSERT_EQ(lines.size(), 5u);
      EXPECT_EQ(lines[0], std::string("G") + groups[position] + " ");
    }
  }
  // Strength 0xE4: L1 = 3, L2 = 2, L3 = 1, L4 = 0.
  const auto lines = ScoutLines(image, 1, 0xE4);
  // The levels add up to 3 + 2 + 1 + 0 = 6, which falls in the 4..7 band and gives "SB".
  EXPECT_EQ(lines, (std::vector<std::string>{"LA ", "LB ", "LC ", "LD ", "SB "}));
  struct Summary {
    std::uint8_t strength;  // level sum in the comment
    const char* text;
  };
  // The values sit on the edges of the bands. Their level sums are 0 and 3 for SA, 4 and 7 for SB,
  // 8 and 11 for SC, and 12 for SD; 0xF4, for example, is 3 + 3 + 1 + 0 = 7.
  const Summary sums[] = {{0x00, "SA "}, {0x03, "SA "}, {0x55, "SB "}, {0xF4, "SB "},
                          {0xAA, "SC "}, {0xFE, "SC "}, {0xFF, "SD "}};
  for (const Summary& s : sums) {
    SCOPED_TRACE(s.strength);
    EXPECT_EQ(ScoutLines(image, 1, s.strength)[4], s.text);
  }
}

TEST(Hints, APlayerWithoutAGroupGetsNoScoutLines) {
  SnapshotBuilder b = PlainBuilder();
  b.club(1).squad = {Player("ODD", 13, 0)};
  const std::string report = *Hover(Load(b), RankingsMode::kPlayers, 0, 4);
  // The report ends with the price line. Strength 0 is worth 100 × (5 + 5 + 5 + 5) = 2,000, and
  // 15% more is 2,300.
  EXPECT_EQ(report.substr(report.rfind('\r') + 1),
            "A TOP PRICE WOULD BE AROUND \xA3"
            "2,300");
}

TEST(Hints, DamagedScoutTextLengthsStopAtTheLongTextLimit) {
  SnapshotBuilder b;
  b.poke(0xCC95, 255).poke(0xC8A4, 0);
  const GameImage image = b.image();
  // A length byte of 255 still decodes to no more than 38 characters, and a length of 0 gives an
  // empty text.
  EXPECT_EQ(DecodeScoutText(image, 0xCC95).size(), 38u);
  EXPECT_EQ(DecodeScoutText(image, 0xC8A4), "");
}

TEST(Hints, ClubSummaryAddsUpEveryClubOfTheNameAndTakesTheLastOnesRecord) {
  SnapshotBuilder b = PlainBuilder();
  auto& first = b.club(3);
  first.name = "ROVERS";
  first.played = 4;
  first.lastHomeGate = 1234;
  first.squad = {Player("ONE", 2, 0), Player("TWO", 2, 0)};
  auto& second = b.club(50);
  second.name = "ROVERS";
  second.leaguePosition = 1;
  second.played = 7;
  second.lastHomeGate = 999;
  second.squad = {Player("THREE", 2, 0)};
  const Game game = Load(b);
  const std::string summary =
      "ROVERS\rTeam Valuation: \xA3"
      "6,000   Games Played: 07\rCurrent League Position: 1st in Division 3 (45/66)\r"
      "Squad Size: 03 players   Last Home Gate: 00999";
  // Three players of strength 0 at 2,000 each make 6,000, and the squad size counts both clubs.
  // Games played, gate and position come from club 50, whose first place in Division 3 is place 44
  // + 1 = 45 of 66.
  EXPECT_EQ(BuildHintText(game, RankingsMode::kTeams, Key(4, "ROVERS"), kLocale), summary);
  EXPECT_EQ(Hover(game, RankingsMode::kPlayers, 0, 5), summary);

  // The division bits 00 change nothing: the earlier club's division stays.
  b.club(50).divisionBits = 0;
  EXPECT_EQ(Line(*BuildHintText(Load(b), RankingsMode::kTeams, Key(4, "ROVERS"), kLocale), 2),
            "Current League Position: 1st in Division 1 (01/66)");
}

TEST(Hints, ClubWithoutPlayersHasAnEmptySummary) {
  // With no player to count, the summary keeps zeros and an empty division name instead of giving
  // no hint.
  const Game game = Load(PlainBuilder());
  EXPECT_EQ(BuildHintText(game, RankingsMode::kTeams, Key(4, "CLUB Q"), kLocale),
            "CLUB Q\rTeam Valuation: \xA3"
            "0   Games Played: 00\rCurrent League Position: 0 in  (00/66)\r"
            "Squad Size: 00 players   Last Home Gate: 00000");
}

TEST(Hints, LeaguePlaceSuffixAndPlaceOfSixtySix) {
  struct Case {
    int divisionBits, position;
    const char* line;
  };
  // The place among 66 is 22 × (division - 1) + position, so fifth in Division 2 is 22 + 5 = 27.
  // Only 1, 2 and 3 have their own suffix; 21 and 22 take "th", and position 40, beyond the 22
  // places, takes none. Division bits 0 give an empty name and add no offset.
  const Case cases[] = {
      {3, 1, "Current League Position: 1st in Division 3 (45/66)"},
      {2, 2, "Current League Position: 2nd in Division 2 (24/66)"},
      {2, 3, "Current League Position: 3rd in Division 2 (25/66)"},
      {2, 5, "Current League Position: 5th in Division 2 (27/66)"},
      {1, 21, "Current League Position: 21th in Division 1 (21/66)"},
      {1, 22, "Current League Position: 22th in Division 1 (22/66)"},
      {1, 40, "Current League Position: 40 in Division 1 (40/66)"},
      {0, 5, "Current League Position: 5th in  (05/66)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SnapshotBuilder b = PlainBuilder();
    b.club(10).name = "SUBJECT";
    b.club(10).divisionBits = c.divisionBits;
    b.club(10).leaguePosition = c.position;
    // The club needs a player, since a club without one shows position 0 and no division.
    b.club(10).squad = {Player("P", 2, 0)};
    EXPECT_EQ(Line(*Hover(Load(b), RankingsMode::kTeams, 0, 4), 2), c.line);
  }
}

TEST(Hints, TheHoveredColumnAndItsCell) {
  using enum RankingsMode;
  struct Case {
    RankingsMode mode;
    int x;
    std::optional<int> column;
  };
  // The pairs sit on both sides of a column's edge: in the player list 45 is still column 0 and 46
  // is column 1. A negative x counts as column 0, while 516 lies right of the last column and
  // gives no column.
  const Case cases[] = {{kPlayers, -5, 0},
                        {kPlayers, 45, 0},
                        {kPlayers, 46, 1},
                        {kPlayers, 100, 1},
                        {kPlayers, 101, 2},
                        {kPlayers, 515, 5},
                        {kPlayers, 516, std::nullopt},
                        {kGoldenBoot, 515, 5},
                        {kTeams, 70, 0},
                        {kTeams, 71, 1},
                        {kTeams, 515, 4},
                        {kTeams, 516, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(HoveredColumn(c.mode, c.x), c.column);
  }

  SnapshotBuilder b = PlainBuilder();
  b.club(1).squad = {Player("ONLY", 2, 0)};
  const Game game = Load(b);
  const RankingsList players = OpenRankingsList(game, kPlayers, kLocale);
  const RankingsList teams = OpenRankingsList(game, kTeams, kLocale);
  // The list has one player, so row 1 is already past its end. Player lists have columns 0 to 5,
  // team lists 0 to 4.
  EXPECT_EQ(HintInputsFor(players, 1, 0), std::nullopt);
  EXPECT_EQ(HintInputsFor(players, -1, 0), std::nullopt);
  EXPECT_EQ(HintInputsFor(players, 0, 6), std::nullopt);
  EXPECT_EQ(HintInputsFor(teams, 0, 5), std::nullopt);
  const auto name = HintInputsFor(players, 0, 4);
  ASSERT_TRUE(name);
  // For the name cell the key text is the player's club, and the name travels in its own field.
  // Position and strength are the padded texts of the cells, "02" and "000".
  EXPECT_EQ(name->keyText, "CLUB A");
  EXPECT_EQ(name->playerName, "ONLY");
  EXPECT_EQ(name->positionText, "02");
  EXPECT_EQ(name->figureText, "000");
}

}  // namespace
}  // namespace quintrell
