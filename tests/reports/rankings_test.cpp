// The Quintrell Editor — tests of the rankings list: rows, order, column clicks.
#include "reports/rankings.h"

#include <gtest/gtest.h>

#include <map>

#include "fixture/fixed_locale.h"
#include "image/packed_text.h"
#include "report_fixture.h"

namespace quintrell {
namespace {

using fixture::SnapshotBuilder;
using testing::Load;
using testing::PlainBuilder;
using testing::Player;

// Handed to each list opening, column click and row comparison in these tests, so the order of
// text columns comes from this one object. No test changes it, so all can share it.
const FixedLocale kLocale;

// Collects one sub-item of each row, top to bottom, so that a test can check the order alone. The
// index counts sub-items, not header columns: the Rank caption is column 0 and is no sub-item, so
// the default 3 is the player's name, which header column 4 sorts.
std::vector<std::string> Names(const RankingsList& list, std::size_t column = 3) {
  std::vector<std::string> names;
  for (const ListRow& row : list.rows) names.push_back(row.subItems[column]);
  return names;
}

// Two clubs of different divisions, a player with position code 0 and an empty slot, and a
// squad pointer whose record would run past the end of memory.
SnapshotBuilder SmallLeague() {
  // With the same elements in every division, a wage depends on the strength byte alone, though
  // the clubs belong to divisions 1 and 2.
  SnapshotBuilder b = PlainBuilder();
  b.club(1).name = "ALPHA";
  b.club(1).squad = {Player("KEEPER", 1, 0, 3, 12), std::nullopt, Player("NOBODY", 0, 0xFF)};
  b.club(30).name = "BETA TOWN";
  b.club(30).squad = {Player("McBAIN", 11, 200, 21, 30)};
  // Only the two bytes 0xFFFE and 0xFFFF are left at that address. Club 2 must therefore give no
  // player row, and in team mode it must count as a club without players.
  b.poke16(SnapshotBuilder::teamRecordAddress(2) + team_record::kSquad, 0xFFFE);
  return b;
}

// Each row knows whom it shows, in every mode and after every column click: the club and the
// squad slot of its player, or its club.
TEST(Rankings, EveryRowKnowsItsPlayersClubAndSlotThroughEverySort) {
  const Game game = Load(SmallLeague());
  // The empty slot between KEEPER and NOBODY keeps its number, so NOBODY is at slot 2, not 1. A
  // place that merely counted the listed players would fail here.
  const std::map<std::string, RankedPlace> byName = {
      {"KEEPER", {1, 0}}, {"NOBODY", {1, 2}}, {"McBAIN", {30, 0}}};
  for (const RankingsMode mode :
       {RankingsMode::kPlayers, RankingsMode::kGoldenBoot, RankingsMode::kTeams}) {
    RankingsList list = OpenRankingsList(game, mode, kLocale);
    const std::size_t columns = RankingsColumns(mode).size();
    // The bound is inclusive because the checks run before each click: pass 0 sees the list as
    // opened, the last pass sees it after the click on the last column.
    for (std::size_t click = 0; click <= columns; ++click) {
      SCOPED_TRACE(::testing::Message() << static_cast<int>(mode) << " after click " << click);
      // The loop below uses one index for both vectors, so a difference in length has to end the
      // test here.
      ASSERT_EQ(list.places.size(), list.rows.size());
      for (std::size_t k = 0; k < list.rows.size(); ++k) {
        const std::vector<std::string>& items = list.rows[k].subItems;
        // Team rows have one sub-item fewer before the club name than player rows have.
        const std::string club = mode == RankingsMode::kTeams ? items[3] : items[4];
        const auto team = static_cast<std::size_t>(list.places[k].team);
        // Reads the name back from the club's record through the stored team number, so a place
        // that did not move with its row in a sort shows up as a different club.
        EXPECT_EQ(Trim(ProcessTeamName(game.image, game.tables.teamRecordAddress.at(team))), club);
        if (mode == RankingsMode::kTeams) {
          EXPECT_EQ(list.places[k].slot, -1);
        } else {
          EXPECT_EQ(list.places[k], byName.at(items[3]));
        }
      }
      // The order after the last click has been checked by now; another click would leave a state
      // that no pass looks at.
      if (click == columns) break;
      RankingsColumnClick(list, static_cast<int>(click % columns), kLocale);
    }
  }
}

// Player rows hold wage, strength, position, name and club; Golden Boot rows put goals and games
// in the first two places. Both modes leave out the empty slot and the unusable pointer but keep
// NOBODY, whose position code is 0. Rows start in descending order of the first figure, hence
// wages 016, 009, 004 and goals 021, 003, 000.
TEST(Rankings, PlayerModesListEveryUsableSlotInTheirFormatsAndOrder) {
  const Game game = Load(SmallLeague());
  // Wages with elements 1..4: 0000 → 4, 3333 → 16, 3020 → 9 (team 30 is division 2).
  const std::vector<ListRow> players = {
      {"001", {"016", "255", "00", "NOBODY", "ALPHA"}},
      {"002", {"009", "200", "11", "McBAIN", "BETA TOWN"}},
      {"003", {"004", "000", "01", "KEEPER", "ALPHA"}},
  };
  const RankingsList list = OpenRankingsList(game, RankingsMode::kPlayers, kLocale);
  EXPECT_EQ(list.rows, players);
  EXPECT_EQ(list.SortColumn, 1);
  EXPECT_FALSE(list.SortFlipped);

  const std::vector<ListRow> goldenBoot = {
      {"001", {"021", "030", "11", "McBAIN", "BETA TOWN"}},
      {"002", {"003", "012", "01", "KEEPER", "ALPHA"}},
      {"003", {"000", "000", "00", "NOBODY", "ALPHA"}},
  };
  EXPECT_EQ(OpenRankingsList(game, RankingsMode::kGoldenBoot, kLocale).rows, goldenBoot);
  EXPECT_EQ(RankingsColumns(RankingsMode::kGoldenBoot)[1].caption, "Goals");
  EXPECT_EQ(RankingsColumns(RankingsMode::kGoldenBoot)[2].caption, "Played");
}

// Each club gets a row, with its players' figures added up. ALPHA has wages 4 + 16 = 20 and
// strengths 0 + 255 = 255, which make 275 together; BETA TOWN has 9 and 200, which make 209. The
// list opens sorted by that third figure, descending.
TEST(Rankings, TeamModeHasARowOfZerosForAClubWithoutPlayers) {
  const RankingsList list = OpenRankingsList(Load(SmallLeague()), RankingsMode::kTeams, kLocale);
  ASSERT_EQ(list.rows.size(), 66u);
  EXPECT_EQ(list.SortColumn, 3);
  EXPECT_EQ(list.rows[0], (ListRow{"001", {"00020", "0255", "00275", "ALPHA"}}));
  EXPECT_EQ(list.rows[1], (ListRow{"002", {"00009", "0200", "00209", "BETA TOWN"}}));
  // The clubs without players tie on every figure and fall back on their names, byte by byte
  // and descending: "CLUB Z" first, "CLUB AA" (team 27) last.
  EXPECT_EQ(list.rows[2], (ListRow{"003", {"00000", "0000", "00000", "CLUB Z"}}));
  // "CLUB AA" can be last only because team 1 is called ALPHA here: as a shorter text with the
  // same beginning, "CLUB A" would come after it.
  EXPECT_EQ(list.rows[65], (ListRow{"066", {"00000", "0000", "00000", "CLUB AA"}}));
}

TEST(Rankings, NumbersSortAsTheirZeroPaddedText) {
  SnapshotBuilder b;
  // The strength byte is read as four base-4 digits, each choosing an element. 0x00 gives 4 * 25 =
  // 100, 0x01 gives 3 * 25 + 26 = 101, and 0xAA is 2222, so 4 * 250 = 1000.
  b.wageElements(1, {25, 26, 250, 255});
  b.club(1).squad = {Player("HUNDRED", 1, 0x00), Player("ONEOONE", 1, 0x01),
                     Player("THOUSAND", 1, 0xAA)};
  RankingsList list = OpenRankingsList(Load(b), RankingsMode::kPlayers, kLocale);
  // "1000" keeps its four digits and, as text, lies between "101" and "100".
  EXPECT_EQ(Names(list, 0), (std::vector<std::string>{"101", "1000", "100"}));
  // The list opens sorted by column 1, so this click reverses it instead of choosing a new column.
  RankingsColumnClick(list, 1, kLocale);
  EXPECT_EQ(Names(list, 0), (std::vector<std::string>{"100", "1000", "101"}));
}

// The league is filled with 66 * 16 = 1056 players, enough for ranks that outgrow their three
// digits.
TEST(Rankings, MoreThan999PlayersGetFourDigitRanksThatSortAsText) {
  SnapshotBuilder b = PlainBuilder();
  for (int team = 1; team <= 66; ++team) {
    for (int slot = 0; slot < 16; ++slot) {
      b.club(team).squad.push_back(Player(std::string(1, static_cast<char>('A' + slot)), 1,
                                          static_cast<std::uint8_t>(slot)));
    }
  }
  RankingsList list = OpenRankingsList(Load(b), RankingsMode::kPlayers, kLocale);
  ASSERT_EQ(list.rows.size(), 1056u);
  EXPECT_EQ(list.rows[998].caption, "999");
  EXPECT_EQ(list.rows[999].caption, "1000");
  EXPECT_EQ(list.rows[1055].caption, "1056");
  // A copy, because the click below reorders list.rows in place.
  const ListRow thousandth = list.rows[999];

  // As text, "001" to "099" fill indexes 0 to 98 and "100" is at 99. "1000" to "1009" follow at
  // 100 to 109, before "101" at 110. "1010" would come only after "101".
  RankingsColumnClick(list, 0, kLocale);
  EXPECT_EQ(list.rows[99].caption, "100");
  EXPECT_EQ(list.rows[100], thousandth);  // the caption stays with its row
  EXPECT_EQ(list.rows[109].caption, "1009");
  EXPECT_EQ(list.rows[110].caption, "101");
  EXPECT_EQ(list.rows[1055].caption, "999");
}

// A click on the sorted column toggles SortFlipped; a click on another changes SortColumn and
// leaves the flag alone. Unflipped means ascending for Rank and descending for the other columns,
// so {1, 2} ends with strengths 3, 64, 255. A column outside 0 to 5 changes neither.
TEST(Rankings, HeaderClicksFlipTheSortedColumnAndKeepTheFlipForAnother) {
  SnapshotBuilder b = PlainBuilder();
  // Wages 16, 7, 5; strengths 255, 3, 64.
  b.club(1).squad = {Player("XAVI", 1, 0xFF), Player("YORK", 1, 0x03), Player("ZOLA", 1, 0x40)};
  const Game game = Load(b);
  using Order = std::vector<std::string>;
  struct Case {
    std::vector<int> clicks;
    int sortColumn;
    bool flipped;
    Order names;
  };
  const Case cases[] = {
      {{}, 1, false, {"XAVI", "YORK", "ZOLA"}},     {{1}, 1, true, {"ZOLA", "YORK", "XAVI"}},
      {{1, 1}, 1, false, {"XAVI", "YORK", "ZOLA"}}, {{1, 1, 1}, 1, true, {"ZOLA", "YORK", "XAVI"}},
      {{1, 2}, 2, true, {"YORK", "ZOLA", "XAVI"}},  // after one reversal, ascending
      {{1, 0}, 0, true, {"ZOLA", "YORK", "XAVI"}},  // the Rank column descending
      {{2}, 2, false, {"XAVI", "ZOLA", "YORK"}},    {{2, 2}, 2, true, {"YORK", "ZOLA", "XAVI"}},
      {{2, 0}, 0, false, {"XAVI", "YORK", "ZOLA"}}, {{4}, 4, false, {"ZOLA", "YORK", "XAVI"}},
      {{4, 6}, 4, false, {"ZOLA", "YORK", "XAVI"}},  // no column 6: nothing changes
      {{-1}, 1, false, {"XAVI", "YORK", "ZOLA"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.clicks));
    // Each case opens its own list, since clicks add up and a flip left by one case would turn the
    // next one round.
    RankingsList list = OpenRankingsList(game, RankingsMode::kPlayers, kLocale);
    for (int column : c.clicks) RankingsColumnClick(list, column, kLocale);
    EXPECT_EQ(list.SortColumn, c.sortColumn);
    EXPECT_EQ(list.SortFlipped, c.flipped);
    EXPECT_EQ(Names(list), c.names);
  }
}

// All four have the same strength and so the same wage, which leaves the order to the names.
// "McBAIN" precedes "MCBAIN" because "c" (0x63) is above "C" (0x43) and the order descends. The
// flip reverses this tie-break too.
TEST(Rankings, EqualPlayersAreOrderedByNameInReverseByteOrder) {
  SnapshotBuilder b = PlainBuilder();
  b.club(1).squad = {Player("ADAMS", 2, 9), Player("MCBAIN", 2, 9), Player("ZOLA", 2, 9)};
  b.club(2).squad = {Player("McBAIN", 2, 9)};
  RankingsList list = OpenRankingsList(Load(b), RankingsMode::kPlayers, kLocale);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"ZOLA", "McBAIN", "MCBAIN", "ADAMS"}));
  RankingsColumnClick(list, 1, kLocale);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"ADAMS", "MCBAIN", "McBAIN", "ZOLA"}));
}

TEST(Rankings, TextColumnsCompareWithTheLocaleIgnoringCase) {
  SnapshotBuilder b = PlainBuilder();
  b.club(1).name = "MBTOWN";
  b.club(2).name = "McTOWN";
  b.club(3).name = "MDTOWN";
  for (int team = 1; team <= 3; ++team) b.club(team).squad = {Player("SAME", 2, 9)};
  RankingsList list = OpenRankingsList(Load(b), RankingsMode::kPlayers, kLocale);
  // Header column 5 is the club, which is sub-item 4 in the check below.
  RankingsColumnClick(list, 5, kLocale);
  // Byte order would put "McTOWN" ("c" is 0x63) first.
  EXPECT_EQ(Names(list, 4), (std::vector<std::string>{"MDTOWN", "McTOWN", "MBTOWN"}));
}

// A negative result puts the first row higher. With column 4, "SMITH" and "smith" are equal to the
// locale, so bytes decide: "s" (0x73) is above "S" (0x53) and goes first when descending, which
// makes a against c positive. Against the row without a strength, "200" beats empty text.
TEST(Rankings, CompareRowsRules) {
  const ListRow a{"100", {"101", "200", "02", "SMITH", "ALPHA"}};
  const ListRow b{"1000", {"1000", "200", "02", "SMITH", "ALPHA"}};
  const ListRow c{"101", {"101", "200", "02", "smith", "ALPHA"}};
  const ListRow shortRow{"102", {"101"}};
  struct Case {
    const ListRow& row1;
    const ListRow& row2;
    int column;
    bool flipped;
    int sign;
  };
  const Case cases[] = {
      {a, b, 0, false, -1},  // ranks ascend: "100" before "1000"
      {a, b, 0, true, 1},
      {a, b, 1, false, -1},  // "101" before "1000", descending
      {a, b, 1, true, 1},
      {a, c, 4, false, 1},  // equal ignoring case; byte order decides on sub-item 3, descending
      {a, c, 4, true, -1},
      {a, a, 5, false, 0},
      {a, shortRow, 2, false, -1},  // a missing sub-item is empty text
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.row1.caption + " " + k.row2.caption + " column " + std::to_string(k.column));
    const int result = CompareRows(k.row1, k.row2, k.column, k.flipped, kLocale);
    // Reduces the result to -1, 0 or 1, as only its sign matters to the order.
    EXPECT_EQ((result > 0) - (result < 0), k.sign);
  }
}

// Of the four markers tried, 255 alone turns the rule off; 254 shows that a high value is not
// enough.
TEST(Rankings, GoldenBootRuleFollowsTheMarker) {
  for (int marker : {0, 1, 254, 255}) {
    SCOPED_TRACE(marker);
    SnapshotBuilder b;
    b.goldenBootMarker(static_cast<std::uint8_t>(marker));
    EXPECT_EQ(GoldenBootRule(b.image()), marker != 255);
  }
}

}  // namespace
}  // namespace quintrell
