// The Quintrell Editor — tests of the wage and valuation element edits.
#include "editing/elements.h"

#include <gtest/gtest.h>

#include <vector>

#include "figures_fixture.h"

namespace quintrell {
namespace {

using figures_test::Clicked;
using figures_test::kLocale;
using figures_test::Load;
using figures_test::PlainBuilder;
using figures_test::Player;

enum class Kind { kWage, kValuation };

// Wage elements take one byte each and valuation elements a two-byte word, four to a division, so
// the word offset is twice the entry. Division 2, element 3 is entry 4 × 1 + 3 = 7: the wage lies
// at its table + 7, the valuation at its table + 14.
int Stored(const GameImage& image, Kind kind, int division, int k) {
  const auto entry = static_cast<Address>(4 * (division - 1) + k);
  return kind == Kind::kWage ? image.byteOr0(map::kWageElements + entry)
                             : image.wordOr0(map::kValuationElements + 2 * entry);
}

// One click on the arrows of element k as the team view bounds them, then the edit the click
// runs. Returns what the edit stored.
std::optional<int> Click(Game& game, Kind kind, int division, int k, int step) {
  // The view is taken afresh for each click, so the limits follow what earlier clicks stored in
  // the element and its neighbours.
  const ElementGroupView group = ShowElementGroup(game.image, division);
  const auto index = static_cast<std::size_t>(k);
  if (kind == Kind::kWage) {
    // A wage position is the wage element itself, whereas a valuation position counts steps of
    // five: position 500 stores 2500.
    return SetWageElement(game, division, k, Clicked(group.wageArrows[index], step));
  }
  return SetValuationElement(game, division, k, Clicked(group.valuationArrows[index], step));
}

// The valuation limits 5 and 2500 are the stored values of positions 1 and 500. The expectations
// do not stop the test, so one call can report several bad elements, each by its index.
void ExpectInRange(const GameImage& image, Kind kind, int division) {
  const int lowest = kind == Kind::kWage ? 1 : 5;
  const int highest = kind == Kind::kWage ? 255 : 2500;
  for (int k = 0; k < 4; ++k) {
    const int v = Stored(image, kind, division, k);
    EXPECT_GE(v, lowest) << k;
    EXPECT_LE(v, highest) << k;
  }
}

TEST(Elements, ArrowsReachTheNeighboursAndTheLimitsNeverPast) {
  struct Case {
    Kind kind;
    int k;
    int step;
    int reached;
  };
  // Division 2 wage elements 10, 20, 30, 40; valuation elements 50, 100, 150, 200.
  const Case cases[] = {
      {Kind::kWage, 1, +1, 30},       {Kind::kWage, 1, -1, 10},     {Kind::kWage, 0, -1, 1},
      {Kind::kWage, 3, +1, 255},      {Kind::kWage, 2, -1, 20},     {Kind::kValuation, 1, +1, 150},
      {Kind::kValuation, 2, -1, 100}, {Kind::kValuation, 0, -1, 5}, {Kind::kValuation, 3, +1, 2500},
  };
  // Each case builds its own game, because the clicks change the very element that the next case
  // starts from.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.kind == Kind::kWage ? "wage " : "valuation ") << c.k
                                    << (c.step > 0 ? " up" : " down"));
    auto b = PlainBuilder();
    b.wageElements(2, {10, 20, 30, 40}).valuationElements(2, {50, 100, 150, 200});
    Game game = Load(b);
    std::optional<int> stored;
    // 600 clicks outlast the longest way to a limit: valuation element 3 goes from position 40
    // (200) to 500 (2500) in 460. The surplus clicks press against the limit and must go on
    // storing it; as the last result is the one kept, a refusal there would fail the check below.
    for (int click = 0; click < 600; ++click) stored = Click(game, c.kind, 2, c.k, c.step);
    EXPECT_EQ(stored, c.reached);
    EXPECT_EQ(Stored(game.image, c.kind, 2, c.k), c.reached);
    // The copies held in the game must equal those worked out anew from the image, so an edit that
    // changed the table alone would be caught here.
    EXPECT_EQ(game.copies, RefreshElementCopies(game.image));
  }
}

TEST(Elements, ValuationOffTheFiveStepMovesFromItsRoundedDownPosition) {
  // 1234 / 5 rounds down to position 246. One step up is 247 × 5 = 1235, one step down 245 × 5 =
  // 1225, so the odd 4 is lost with the first click either way.
  for (const auto& [step, stored] : {std::pair{+1, 1235}, std::pair{-1, 1225}}) {
    SCOPED_TRACE(step);
    auto b = PlainBuilder();
    b.valuationElements(1, {5, 1000, 1234, 2000});
    Game game = Load(b);
    const ElementGroupView group = ShowElementGroup(game.image, 1);
    // The text shows the exact stored value although the arrows can only stand on a multiple of
    // five.
    EXPECT_EQ(group.valuationText[2], "1234");
    EXPECT_EQ(group.valuationArrows[2].position, 246);
    EXPECT_EQ(Click(game, Kind::kValuation, 1, 2, step), stored);
  }

  // Above a neighbour of 1234 the arrows stop at 1235: 1230 would sink below it.
  auto b = PlainBuilder();
  b.valuationElements(1, {5, 1234, 1500, 2000});
  Game game = Load(b);
  // From 1500, position 300, the lower limit 247 is 53 clicks away, so 100 clicks are sure to
  // press against it. The limit is 1234 / 5 rounded up, unlike a position, which is rounded down.
  for (int click = 0; click < 100; ++click) Click(game, Kind::kValuation, 1, 2, -1);
  EXPECT_EQ(Stored(game.image, Kind::kValuation, 1, 2), 1235);
  EXPECT_EQ(ShowElementGroup(game.image, 1).valuationArrows[2].min, 247);
}

// Starts from tables that break the range or the rising order, and clicks each element both ways.
// Both the limits offered and the value stored must be in range, whatever the neighbours hold.
TEST(Elements, DamagedTablesNeverLetAClickStoreAValueOutOfRange) {
  struct Case {
    const char* what;
    std::array<std::uint8_t, 4> wage;
    std::array<std::uint16_t, 4> valuation;
  };
  const Case cases[] = {
      {"zeros", {0, 0, 0, 0}, {0, 0, 0, 0}},
      {"above range", {255, 255, 255, 255}, {3000, 4000, 65535, 65535}},
      {"crossed", {200, 100, 50, 10}, {2500, 1000, 3, 0}},
      {"one out of order", {10, 50, 30, 40}, {50, 2600, 150, 200}},
  };
  for (const Case& c : cases) {
    for (int k = 0; k < 4; ++k) {
      for (int step : {+1, -1}) {
        for (Kind kind : {Kind::kWage, Kind::kValuation}) {
          SCOPED_TRACE(testing::Message() << c.what << " k=" << k << " step " << step
                                          << (kind == Kind::kWage ? " wage" : " valuation"));
          auto b = PlainBuilder();
          b.wageElements(3, c.wage).valuationElements(3, c.valuation);
          Game game = Load(b);
          // The first click starts from the damaged value, the next two from what a click has
          // stored, while the neighbours stay damaged throughout.
          for (int click = 0; click < 3; ++click) {
            const ElementGroupView group = ShowElementGroup(game.image, 3);
            for (const ArrowState& a : group.wageArrows) {
              // The minimum must not pass the maximum even between crossed neighbours: Clicked
              // hands both to std::clamp, whose behaviour is undefined when they are the wrong way
              // round.
              EXPECT_TRUE(a.min >= 1 && a.min <= a.max && a.max <= 255);
            }
            for (const ArrowState& a : group.valuationArrows) {
              EXPECT_TRUE(a.min >= 1 && a.min <= a.max && a.max <= 500);
            }
            // A click within the limits must be accepted. A refusal ends the test here, since the
            // checks below would then read an element no click had edited.
            ASSERT_TRUE(Click(game, kind, 3, k, step).has_value());
            const int v = Stored(game.image, kind, 3, k);
            EXPECT_GE(v, kind == Kind::kWage ? 1 : 5);
            EXPECT_LE(v, kind == Kind::kWage ? 255 : 2500);
          }
        }
      }
    }
  }
}

// The view first brings the position to the nearest end and the click then steps from there: wage
// 0 stands at 1, so up stores 2 and down stays at 1. Wage element 1 holds 50 above a neighbour of
// 30, so it stands at 30 and goes down to 29. Wage element 2 lies between 50 and 40, limits that
// cross; the lower neighbour wins and both steps store 50.
TEST(Elements, FirstClickOnAnElementStoredOutsideItsRangeStoresTheNearestEnd) {
  struct Case {
    Kind kind;
    int k;
    int step;
    int stored;
  };
  // Wage elements 0, 50, 30, 40; valuation elements 3, 100, 150, 3000.
  const Case cases[] = {
      {Kind::kWage, 0, +1, 2},         {Kind::kWage, 0, -1, 1},
      {Kind::kWage, 1, +1, 30},        {Kind::kWage, 1, -1, 29},
      {Kind::kWage, 2, +1, 50},        {Kind::kWage, 2, -1, 50},
      {Kind::kValuation, 0, +1, 10},   {Kind::kValuation, 0, -1, 5},
      {Kind::kValuation, 3, +1, 2500}, {Kind::kValuation, 3, -1, 2495},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.kind == Kind::kWage ? "wage " : "valuation ") << c.k
                                    << (c.step > 0 ? " up" : " down"));
    auto b = PlainBuilder();
    b.wageElements(1, {0, 50, 30, 40}).valuationElements(1, {3, 100, 150, 3000});
    Game game = Load(b);
    EXPECT_EQ(Click(game, c.kind, 1, c.k, c.step), c.stored);
  }
}

// Tries positions just past each end, then divisions and element numbers just outside 1 to 3 and 0
// to 3. Each must give no value and leave the image as it was.
TEST(Elements, PositionsOutsideTheArrowsLimitsAreRefused) {
  Game game = Load(PlainBuilder());
  const GameImage before = game.image;
  EXPECT_EQ(SetWageElement(game, 1, 0, 0), std::nullopt);
  EXPECT_EQ(SetWageElement(game, 1, 3, 256), std::nullopt);
  EXPECT_EQ(SetValuationElement(game, 1, 0, 0), std::nullopt);
  EXPECT_EQ(SetValuationElement(game, 1, 3, 501), std::nullopt);
  EXPECT_EQ(SetWageElement(game, 0, 0, 5), std::nullopt);
  EXPECT_EQ(SetWageElement(game, 4, 0, 5), std::nullopt);
  EXPECT_EQ(SetValuationElement(game, 1, 4, 5), std::nullopt);
  EXPECT_EQ(SetValuationElement(game, 2, -1, 5), std::nullopt);
  EXPECT_TRUE(game.image == before);

  // The highest positions are accepted, which shows that the refusals above come from the limits
  // and not from the edit as such.
  EXPECT_EQ(SetWageElement(game, 3, 3, 255), 255);
  EXPECT_EQ(SetValuationElement(game, 3, 3, 500), 2500);
  // Division 3, element 3 is entry 11, the last of both tables: 11 bytes into the wage table and
  // 22 into the valuation table. The addresses are written out so that this check does not lean on
  // the map constants.
  EXPECT_EQ(game.image.byteAt(0xF49F), 255);
  EXPECT_EQ(game.image.wordAt(0xF492), 2500);
  ExpectInRange(game.image, Kind::kWage, 3);
}

TEST(Elements, AWageElementRepricesItsDivisionAndTheLeagueWagesOnly) {
  auto b = PlainBuilder();
  // Strength 0xFF: every level 3, so the wage is 4 × element 3.
  b.club(1).squad = {Player("ONE", 1, 0xFF)};
  b.club(23).squad = {Player("TWO", 1, 0xFF)};
  b.club(45).squad = {Player("THREE", 1, 0xFF)};
  Game game = Load(b);
  // Taken before the edit, for comparison. Three clubs with one like player each pay 16 apiece, so
  // the league wages start at 48.
  const LeagueTotals before = game.totals;
  EXPECT_EQ(ShowRanks(game, 23)[0], "Overall Rank: 1");

  // Element 3 goes from 4 to 3, the lowest it may go because element 2 holds 3. Club 23's wage
  // falls from 4 × 4 = 16 to 4 × 3 = 12, and its total of strength plus wage to 267.
  ASSERT_EQ(SetWageElement(game, 2, 3, 3), 3);
  RecomputeLeagueTotals(game);
  EXPECT_EQ(game.totals.teamTotal[1], before.teamTotal[1]);
  EXPECT_EQ(game.totals.teamTotal[45], before.teamTotal[45]);
  EXPECT_EQ(game.totals.teamTotal[23], 255 + 12);
  EXPECT_EQ(game.totals.leagueWageTotal, before.leagueWageTotal - 4);
  EXPECT_EQ(game.totals.leagueStrengthTotal, before.leagueStrengthTotal);
  // Club 23 was level with the other two and shown first; four points less puts it behind both.
  EXPECT_EQ(ShowRanks(game, 23)[0], "Overall Rank: 3");

  const auto league = ShowLeagueSummary(game, kLocale);
  // The percentage is measured against the wages before the edit: 44 / 48 = 91.67%. The strengths,
  // 3 × 255, have not moved.
  EXPECT_EQ(league[0], "All Wages: 44 (91.67%)");
  EXPECT_EQ(league[1], "All Strengths: 765 (100.00%)");
  EXPECT_EQ(ShowTeam(game, 23, kLocale).edit[40], "12");
  EXPECT_EQ(ShowTeam(game, 1, kLocale).edit[40], "16");
  EXPECT_EQ(ShowTeam(game, 45, kLocale).edit[40], "16");
  EXPECT_EQ(ShowTeam(game, 23, kLocale).elements.wageArrows[3], (ArrowState{3, 3, 255}));
}

// Position 100 stores 500. The totals are compared whole after a recompute, so a valuation leaking
// into any of them would show. In the expected label the pound sign stands in a literal of its
// own, because a hex escape would otherwise take in the digits after it.
TEST(Elements, AValuationElementChangesTheTeamValueButNoTotals) {
  auto b = PlainBuilder();
  b.club(23).squad = {Player("TWO", 1, 0xFF)};
  Game game = Load(b);
  const LeagueTotals before = game.totals;
  ASSERT_EQ(SetValuationElement(game, 2, 3, 100), 500);
  RecomputeLeagueTotals(game);
  EXPECT_EQ(game.totals, before);
  // 100 × 4 × 500.
  EXPECT_EQ(ShowTeam(game, 23, kLocale).label18,
            "Team Value: \xA3"
            "200,000");
}

}  // namespace
}  // namespace quintrell
