// The Quintrell Editor — tests of the team view model.
#include "reports/team_view.h"

#include <gtest/gtest.h>

#include "fixture/fixed_locale.h"
#include "fixture/snapshot_builder.h"

namespace quintrell {
namespace {

using fixture::PlayerSpec;
using fixture::SnapshotBuilder;

// Fields not set here keep PlayerSpec's defaults. The strength byte also decides the wage: it
// holds four 2-bit levels, highest bits first, and each level picks one of the division's four
// wage elements. 0x1B, for example, is levels 0, 1, 2, 3.
PlayerSpec Player(std::string name, int position, std::uint8_t strength) {
  PlayerSpec p;
  p.name = std::move(name);
  p.position = position;
  p.strength = strength;
  return p;
}

// A builder whose element tables are easy to price by hand: wage elements 1, 2, 3, 4 and
// valuation elements 5, 10, 15, 20 in every division.
SnapshotBuilder PlainBuilder() {
  SnapshotBuilder b;
  // Each valuation element is five times the wage element of the same level, and a player's value
  // is 100 times the sum of his valuation elements. With these tables a wage of 4 therefore goes
  // with a value of 2,000.
  for (int d = 1; d <= 3; ++d) {
    b.wageElements(d, {1, 2, 3, 4});
    b.valuationElements(d, {5, 10, 15, 20});
  }
  return b;
}

Game Load(const SnapshotBuilder& b) {
  return LoadGame(b.image());
}

const FixedLocale kLocale;

// Rows sort by position and then by slot, so BACK in slot 3 comes before AB in slot 5. UNLISTED
// has position 0 and slot 2 is empty; neither takes a row, which leaves five of the 18 rows
// filled.
TEST(TeamView, ListsPlayersByPositionThenSlotAndLeavesOtherRowsEmpty) {
  SnapshotBuilder b = PlainBuilder();
  auto& club = b.club(1);
  club.name = "ALPHA";
  club.squad = {Player("KEEPER", 1, 0),     Player("WING", 7, 200),      std::nullopt,
                Player("BACK", 2, 0xFF),    Player("UNLISTED", 0, 0x55), Player("AB", 2, 0x1B),
                Player("STRIKER", 11, 0xE4)};
  const TeamView v = ShowTeam(Load(b), 1, kLocale);

  // Rows: KEEPER (slot 0, pos 1), BACK (slot 3, pos 2), AB (slot 5, pos 2), WING (slot 1, pos 7),
  // STRIKER (slot 6, pos 11, the highest code listed).
  const std::array<int, 5> slots = {0, 3, 5, 1, 6};
  const std::array<const char*, 5> names = {"KEEPER", "BACK", "AB", "WING", "STRIKER"};
  const std::array<const char*, 5> positions = {"1", "2", "2", "7", "11"};
  const std::array<const char*, 5> strengths = {"0", "255", "27", "200", "228"};
  // Wages with elements 1..4: levels 0000 → 4, 3333 → 16, 0123 → 10, 3020 → 4+1+3+1 = 9,
  // 3210 → 4+3+2+1 = 10.
  const std::array<const char*, 5> wages = {"4", "16", "10", "9", "10"};
  const std::array<int, 5> levelTotals = {0, 12, 6, 5, 6};
  // The edit boxes form one flat array with a block for each column: names from 2, positions from
  // 22, wages from 40, strengths from 65. Row 3 (WING) is read from boxes 5, 25, 43 and 68.
  for (std::size_t row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(v.nameTag[row], slots[row]);
    EXPECT_EQ(v.edit[2 + row], names[row]);
    EXPECT_EQ(v.edit[22 + row], positions[row]);
    EXPECT_EQ(v.edit[65 + row], strengths[row]);
    EXPECT_EQ(v.edit[40 + row], wages[row]);
    EXPECT_EQ(v.levelArrows[row], levelTotals[row]);
  }
  // 999 tags a row without a player. Zero could not do so, since 0 is a real slot number
  // (KEEPER's).
  for (std::size_t row = 5; row < 18; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(v.nameTag[row], 999);
    EXPECT_EQ(v.edit[2 + row], "");
    EXPECT_EQ(v.edit[22 + row], "");
    EXPECT_EQ(v.edit[40 + row], "");
    EXPECT_EQ(v.edit[65 + row], "");
    EXPECT_FALSE(v.levelArrows[row].has_value());
  }
  EXPECT_EQ(v.currentLevels, (StrengthLevels{3, 2, 1, 0}));  // the last player listed, STRIKER
  EXPECT_EQ(v.edit[1], "ALPHA");
}

// Counting ZERO, whose position is 0, would give wages of 36 of 48 and a strength of 510 of 765.
// The average strength 255 / 2 = 127.5 is shown rounded up to 128.
TEST(TeamView, SummaryLinesCountOnlyListedPlayers) {
  SnapshotBuilder b = PlainBuilder();
  b.club(1).squad = {Player("ONE", 1, 0), Player("TWO", 2, 0xFF), Player("ZERO", 0, 0xFF)};
  const TeamView v = ShowTeam(Load(b), 1, kLocale);
  // Listed: wages 4 + 16 = 20 of 2 × 16 = 32 (62.5 %), strength 255 of 510 (50.0 %).
  EXPECT_EQ(v.summary.wagesLine, "Wages: 20 (62.5%) Av: 10");
  EXPECT_EQ(v.summary.strengthLine, "Strength: 255 (50.0%) Av: 128");
  // Valuations: 100 × (4 × 5) + 100 × (4 × 20) = 10,000.
  EXPECT_EQ(v.label18,
            "Team Value: \xA3"
            "10,000");
}

TEST(TeamView, ClubWithoutListedPlayersShowsNotApplicableInsteadOfDividing) {
  SnapshotBuilder b = PlainBuilder();
  b.club(1).squad = {Player("ZERO", 0, 10)};
  const TeamView v = ShowTeam(Load(b), 1, kLocale);
  EXPECT_EQ(v.summary.wagesLine, "Wages: 0 (n/a) Av: n/a");
  EXPECT_EQ(v.summary.strengthLine, "Strength: 0 (n/a) Av: n/a");
  // The expected text is split after \xA3 because a hex escape takes in every hex digit that
  // follows; joined to the "0" it would be one escape, not a pound sign and a zero. A sum over no
  // players is still a figure, so this line shows 0 where the averages show n/a.
  EXPECT_EQ(v.label18,
            "Team Value: \xA3"
            "0");
}

TEST(TeamView, LeagueLinesStartAtOneHundredPercentAndSurviveAGameWithoutPlayers) {
  SnapshotBuilder b = PlainBuilder();
  // The one player belongs to club 30 while the view is of club 1, so the lines must come from
  // league-wide totals. 0x40 is levels 1, 0, 0, 0, which makes the wage 2 + 1 + 1 + 1 = 5.
  b.club(30).squad = {Player("ONE", 1, 0x40)};
  const Game game = Load(b);
  const TeamView v = ShowTeam(game, 1, kLocale);
  EXPECT_EQ(v.label12, "All Wages: 5 (100.00%)");
  EXPECT_EQ(v.label15, "All Strengths: 64 (100.00%)");
  const FixedLocale comma("22/12/2026", ",");
  EXPECT_EQ(ShowTeam(game, 1, comma).label12, "All Wages: 5 (100,00%)");

  const TeamView empty = ShowTeam(Load(PlainBuilder()), 1, kLocale);
  EXPECT_EQ(empty.label12, "All Wages: 0 (n/a)");
  EXPECT_EQ(empty.label15, "All Strengths: 0 (n/a)");
  EXPECT_EQ(empty.label1, "Bytes Free: n/a");
}

TEST(TeamView, TransferNeedsFourteenFilledSlotsWhateverTheirPositions) {
  for (int players : {13, 14}) {
    SCOPED_TRACE(players);
    SnapshotBuilder b = PlainBuilder();
    // Slots alternate between position 3 and position 0, so 14 players give just 7 listed rows. A
    // count of listed rows instead of filled slots would leave the button disabled.
    for (int i = 0; i < players; ++i) b.club(5).squad.push_back(Player("P", i % 2 ? 0 : 3, 1));
    const TeamView v = ShowTeam(Load(b), 5, kLocale);
    EXPECT_EQ(v.button2Enabled, players >= 14);
    EXPECT_EQ(v.button2Caption, "Transfer");
  }
}

TEST(TeamView, ManagedPanelShowsTheManagedClubOrNotApplicable) {
  SnapshotBuilder b = PlainBuilder();
  b.club(40).name = "MANAGED  TOWN";
  b.club(40).balance = 123456;
  // The rating is shown divided by 655 and rounded down. 37989 is the highest stored value that
  // still shows 57; one more would be 58 × 655.
  b.managedTeam(40).managerRating(57 * 655 + 654);
  TeamView v = ShowTeam(Load(b), 1, kLocale);
  EXPECT_EQ(v.edit[62], "MANAGED  TOWN");
  EXPECT_EQ(v.edit[63], "123456");
  EXPECT_EQ(v.edit[64], "57");
  EXPECT_EQ(v.upDown44, 40);

  // No managed club (0), and a damaged value beyond the 66 clubs, both show "n/a".
  for (int managed : {0, 67, 255}) {
    SCOPED_TRACE(managed);
    b.managedTeam(static_cast<std::uint8_t>(managed));
    v = ShowTeam(Load(b), 1, kLocale);
    EXPECT_EQ(v.edit[62], "n/a");
    EXPECT_EQ(v.edit[63], "n/a");
    EXPECT_EQ(v.edit[64], "n/a");
    EXPECT_FALSE(v.upDown44.has_value());
  }
}

TEST(TeamView, ClubLineGroundMoneyAndColour) {
  SnapshotBuilder b = PlainBuilder();
  auto& club = b.club(23);
  club.name = "  SPACED";
  club.capacity = 45;
  club.averageGate = 12345;
  club.balance = 0xFFFFFF;
  // The ink is the low three bits: 0x45 & 7 = 5. The bit 0x40 above them must not change the
  // colour found.
  club.colour = 0x45;  // ink 5, cyan
  const TeamView v = ShowTeam(Load(b), 23, kLocale);
  EXPECT_EQ(v.edit[1], "SPACED");
  // The capacity is stored in thousands. The box shows the full number while the arrows keep the
  // stored 45.
  EXPECT_EQ(v.edit[20], "45000");
  EXPECT_EQ(v.upDown20, 45);
  EXPECT_EQ(v.edit[21], "12345");
  EXPECT_EQ(v.edit[83], "16777215");
  EXPECT_EQ(v.shape1, (Rgb{0, 205, 205}));
  EXPECT_EQ(v.upDown1, 23);
}

TEST(TeamView, ElementGroupOfTheClubsDivisionIsBoundedByItsNeighbours) {
  SnapshotBuilder b = PlainBuilder();
  b.wageElements(3, {7, 9, 20, 30}).valuationElements(3, {50, 100, 1000, 2500});
  const Game game = Load(b);
  const ElementGroupView first = ShowTeam(game, 1, kLocale).elements;
  EXPECT_EQ(first.caption, "Div 1 Wage/Valuation Elements");

  const TeamView v = ShowTeam(game, 66, kLocale);
  EXPECT_EQ(v.elements.caption, "Div 3 Wage/Valuation Elements");
  // Each triple is value, lower bound, upper bound. An element's bounds are its neighbours'
  // values, and the outer ends are 1 and 255.
  const std::array<ArrowState, 4> wage = {{{7, 1, 9}, {9, 7, 20}, {20, 9, 30}, {30, 20, 255}}};
  // Valuation arrows work in steps of 5, so 50, 100, 1000 and 2500 become 10, 20, 200 and 500,
  // with 500 as the top bound. The edit boxes below still show the full valuations.
  const std::array<ArrowState, 4> valuation = {
      {{10, 1, 20}, {20, 10, 200}, {200, 20, 500}, {500, 200, 500}}};
  EXPECT_EQ(v.elements.wageArrows, wage);
  EXPECT_EQ(v.elements.valuationArrows, valuation);
  EXPECT_EQ(v.edit[58], "7");
  EXPECT_EQ(v.edit[61], "30");
  EXPECT_EQ(v.edit[84], "50");
  EXPECT_EQ(v.edit[87], "2500");
}

TEST(TeamView, RanksShareTiesAndNameTheDivision) {
  SnapshotBuilder b = PlainBuilder();
  // Team totals: strength + wage. Strength 0 → wage 4; 0x55 (85, levels 1111) → 8, total 93.
  b.club(23).squad = {Player("A", 1, 0x55)};
  b.club(24).squad = {Player("B", 1, 0x55)};
  b.club(25).squad = {Player("C", 1, 0)};
  const Game game = Load(b);
  const std::array<std::pair<int, std::array<std::string, 2>>, 4> cases = {{
      {23, {"Overall Rank: 1", "Div 2 Rank: 1"}},
      {24, {"Overall Rank: 1", "Div 2 Rank: 1"}},
      {25, {"Overall Rank: 3", "Div 2 Rank: 3"}},
      {1, {"Overall Rank: 4", "Div 1 Rank: 1"}},
  }};
  // Tied clubs share a rank and the next club skips the places they take: 23 and 24 are both
  // first, so 25, with a total of 4, is third. Club 1 totals 0 and is fourth overall, yet first in
  // division 1, where no club has a player.
  for (const auto& [team, texts] : cases) {
    SCOPED_TRACE(team);
    const TeamView v = ShowTeam(game, team, kLocale);
    EXPECT_EQ(v.label13, texts[0]);
    EXPECT_EQ(v.label14, texts[1]);
  }
}

// A record past the pool's end (a damaged snapshot) leaves no count of bytes free to show.
TEST(TeamView, BytesFreeFollowsThePool) {
  const std::pair<int, const char*> cases[] = {{37, "Bytes Free: 37"},
                                               {0, "Bytes Free: 0"},
                                               {-1, "Bytes Free: n/a"},
                                               {-214, "Bytes Free: n/a"}};
  for (const auto& [bytesFree, label] : cases) {
    SCOPED_TRACE(bytesFree);
    SnapshotBuilder b = PlainBuilder();
    // A player is needed here, because a game without players shows n/a whatever the pool's count
    // is.
    b.club(2).squad = {Player("SOMEONE", 3, 9)};
    b.bytesFree(bytesFree);
    EXPECT_EQ(ShowTeam(Load(b), 1, kLocale).label1, label);
  }
}

TEST(TeamView, GoldenBootButtonFollowsItsMarker) {
  SnapshotBuilder b = PlainBuilder();
  EXPECT_TRUE(ShowTeam(Load(b), 1, kLocale).button5Enabled);
  b.goldenBootMarker(255);
  EXPECT_FALSE(ShowTeam(Load(b), 1, kLocale).button5Enabled);
}

TEST(TeamView, DamagedPointersNeverLeadOutsideTheImage) {
  SnapshotBuilder b = PlainBuilder();
  b.club(1).squad = {Player("GOOD", 1, 0)};
  // The pointer table has two bytes for each team and starts with team 1, so team 2's entry is at
  // +2 and team 3's at +4. The squad pointers below follow the same pattern by slot.
  b.poke16(0x626C + 2, 0xFFF0);  // team 2's record would run past 0xFFFF
  b.poke16(0x626C + 4, 0x0010);  // team 3's record lies below RAM
  const Address squad = SnapshotBuilder::teamRecordAddress(1) + team_record::kSquad;
  b.poke16(squad + 2, 0x3000);  // slot 1 below RAM
  b.poke16(squad + 4, 0xFFFE);  // slot 2 runs past the end of memory
  // Number 2 is a valid club, so the managed panel does not fall back to n/a; it has to cope with
  // a record it cannot read.
  b.managedTeam(2);
  const Game game = Load(b);
  const TeamView one = ShowTeam(game, 1, kLocale);
  EXPECT_EQ(one.edit[2], "GOOD");
  EXPECT_EQ(one.nameTag[1], 999);
  EXPECT_EQ(one.edit[62], "");  // team 2's name reads from nothing
  for (int team : {2, 3}) {
    SCOPED_TRACE(team);
    const TeamView v = ShowTeam(game, team, kLocale);
    EXPECT_EQ(v.edit[2], "");
    // The capacity box is the stored number followed by "000", so an unreadable record, read as 0,
    // gives "0000".
    EXPECT_EQ(v.edit[20], "0000");
    EXPECT_FALSE(v.button2Enabled);
  }
}

}  // namespace
}  // namespace quintrell
