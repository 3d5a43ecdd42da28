// The Quintrell Editor — strength levels, the element copies, wages and valuations.
#include "image/pricing.h"

#include <gtest/gtest.h>

#include "league_image.h"

namespace quintrell {
namespace {

using testing::LeagueImage;

TEST(PricingTest, StrengthByteSplitsIntoFourLevelsHighBitsFirst) {
  // 200 is binary 11 00 10 00, so the levels read 3, 0, 2, 0 from the top pair of bits down. 0x1B
  // is 00 01 10 11 and gives 0, 1, 2, 3, which would come out reversed if the pairs were taken
  // from the low end.
  EXPECT_EQ(LevelsOf(200), (StrengthLevels{3, 0, 2, 0}));
  EXPECT_EQ(LevelTotal(LevelsOf(200)), 5);
  EXPECT_EQ(LevelsOf(0x1B), (StrengthLevels{0, 1, 2, 3}));
  EXPECT_EQ(LevelsOf(0), (StrengthLevels{0, 0, 0, 0}));
  // 255 sets each pair to 3, so 12 is the highest total a strength byte can give.
  EXPECT_EQ(LevelTotal(LevelsOf(255)), 12);
}

TEST(PricingTest, ElementCountsTellHowOftenEachElementIsPicked) {
  // Entry e of the result counts the levels equal to e, so the four counts add up to 4: here one
  // 0, two 1s, no 2 and one 3.
  EXPECT_EQ(ElementCounts({0, 1, 1, 3}), (std::array<int, 4>{1, 2, 0, 1}));
  EXPECT_EQ(ElementCounts({2, 2, 2, 2}), (std::array<int, 4>{0, 0, 4, 0}));
}

TEST(PricingTest, CopiesAreTakenFromBothElementTables) {
  LeagueImage league;
  league.setWageElements(1, {1, 2, 3, 4});
  league.setWageElements(2, {10, 20, 30, 40});
  league.setWageElements(3, {100, 110, 120, 255});
  league.setValuationElements(1, {5, 10, 15, 20});
  league.setValuationElements(2, {300, 305, 310, 315});
  league.setValuationElements(3, {1000, 1500, 2000, 2500});
  const ElementCopies copies = RefreshElementCopies(league.image);
  EXPECT_EQ(copies.wageElementCopy,
            (std::array<std::uint8_t, 12>{1, 2, 3, 4, 10, 20, 30, 40, 100, 110, 120, 255}));
  EXPECT_EQ(
      copies.valuationElementCopy,
      (std::array<std::uint16_t, 12>{5, 10, 15, 20, 300, 305, 310, 315, 1000, 1500, 2000, 2500}));
  // The tables in memory, as the game lays them out.
  EXPECT_EQ(league.image.byteAt(0xF494), 1);
  // Wage elements are single bytes, so the twelfth lies at 0xF494 + 11. Valuation elements are
  // words: division 2 starts at 0xF47C + 2 * 4 = 0xF484 and the last one is at 0xF47C + 2 * 11 =
  // 0xF492, just below the wage table.
  EXPECT_EQ(league.image.byteAt(0xF49F), 255);
  EXPECT_EQ(league.image.wordAt(0xF47C), 5);
  EXPECT_EQ(league.image.wordAt(0xF484), 300);
  EXPECT_EQ(league.image.wordAt(0xF492), 2500);
}

struct PriceCase {
  int division;
  StrengthLevels levels;
  int wage;
  double value;
};

class PlayerPriceTest : public ::testing::TestWithParam<PriceCase> {
 protected:
  static ElementCopies Copies() {
    ElementCopies copies;
    // Division d owns the four entries from index 4 * (d - 1), in both copies.
    copies.wageElementCopy = {1, 2, 3, 4, 10, 20, 30, 40, 100, 110, 120, 130};
    copies.valuationElementCopy = {5, 10, 15, 20, 100, 200, 300, 400, 5, 5, 2500, 2500};
    return copies;
  }
};

TEST_P(PlayerPriceTest, SumsTheElementsOfTheDivisionPickedByTheLevels) {
  const PriceCase& c = GetParam();
  // In division 2 the levels 3, 0, 2, 0 pick wages 40 + 10 + 30 + 10 = 90 and valuations 400 + 100
  // + 300 + 100 = 900. The value is 100 times the valuation sum, so 90000.
  EXPECT_EQ(ComputePlayerWage(Copies(), c.division, c.levels), c.wage);
  EXPECT_DOUBLE_EQ(ComputePlayerValue(Copies(), c.division, c.levels), c.value);
}

INSTANTIATE_TEST_SUITE_P(Elements, PlayerPriceTest,
                         ::testing::Values(PriceCase{1, {0, 0, 0, 0}, 4, 2000},
                                           PriceCase{1, {3, 3, 3, 3}, 16, 8000},
                                           PriceCase{1, {0, 1, 2, 3}, 10, 5000},
                                           PriceCase{2, {0, 1, 2, 3}, 100, 100000},
                                           PriceCase{2, {3, 0, 2, 0}, 90, 90000},
                                           PriceCase{3, {3, 3, 3, 3}, 520, 1000000},
                                           PriceCase{3, {0, 0, 1, 1}, 420, 2000}));

}  // namespace
}  // namespace quintrell
