// The Quintrell Editor — the wage and valuation elements stepped with the element group's arrows.
#include <QTest>

#include "window_fixture.h"

namespace quintrell::editor {
namespace {

using fixture::PlayerSpec;

// Elements: division 1 wages 1, 2, 3, 4 and valuations 5, 10, 15, 20; division 2 wages 10, 20,
// 30, 40 and valuations 1000, 1234, 1500, 2000; division 3 wages 100, 150, 200, 254 and
// valuations 1000, 1500, 2000, 2495.
//   team 1: BAKER, strength 1 (levels 0, 0, 0, 1): wage 5, value 2,500; total 6.
//   team 2: RIVAL, 156 (2, 1, 3, 0): wage 10; total 166.
//   team 23: MIDDLE, 85 (1, 1, 1, 1): wage 4 × 20 = 80; total 165, third overall.
//   team 45: LOWER, strength 1: wage 450; total 451.
// League: wages 545, strengths 243.
fixture::SnapshotBuilder ElementsLeague() {
  fixture::SnapshotBuilder b;
  b.wageElements(1, {1, 2, 3, 4}).valuationElements(1, {5, 10, 15, 20});
  b.wageElements(2, {10, 20, 30, 40}).valuationElements(2, {1000, 1234, 1500, 2000});
  b.wageElements(3, {100, 150, 200, 254}).valuationElements(3, {1000, 1500, 2000, 2495});
  b.club(1).squad = {PlayerSpec{.name = "BAKER", .strength = 1}};
  b.club(2).squad = {PlayerSpec{.name = "RIVAL", .strength = 156}};
  b.club(23).squad = {PlayerSpec{.name = "MIDDLE", .strength = 85}};
  b.club(45).squad = {PlayerSpec{.name = "LOWER", .strength = 1}};
  return b;
}

constexpr Address kWageElements = 0xF494;
constexpr Address kValuationElements = 0xF47C;

class ElementsTest : public WindowTest {
 protected:
  void SetUp() override { load(ElementsLeague()); }
  void click(int arrows, UpDown::Direction direction, int times = 1) {
    UpDown* control = upDown(arrows);
    for (int i = 0; i < times; ++i) {
      clickArrow(control, direction == UpDown::Direction::kUp);
    }
  }
  [[nodiscard]] std::vector<std::string> counts() const {
    return {label(7), label(8), label(9), label(10)};
  }
};

// Each element stops at its stored neighbours and at the ends of its range; the stored element
// shows in its box.
TEST_F(ElementsTest, ArrowsStepAnElementWithinItsNeighboursAndItsRange) {
  using enum UpDown::Direction;
  struct Case {
    const char* team;
    int arrows;
    UpDown::Direction direction;
    int clicks;
    Address address;
    bool word;
    int stored;
    int box;
  };
  const Case cases[] = {
      {"team1", 40, kUp, 3, kWageElements, false, 2, 58},
      {"team1", 40, kDown, 2, kWageElements, false, 1, 58},
      {"team1", 43, kDown, 3, kWageElements + 3, false, 3, 61},
      {"team45", 43, kUp, 3, kWageElements + 11, false, 255, 61},
      {"team1", 2, kDown, 2, kValuationElements, true, 5, 84},
      {"team1", 3, kUp, 3, kValuationElements + 2, true, 15, 85},
      {"team45", 5, kUp, 3, kValuationElements + 22, true, 2500, 87},
      // 1234 is off the steps of five: its arrows stand at 246.
      {"team23", 3, kUp, 1, kValuationElements + 10, true, 1235, 85},
      {"team23", 3, kDown, 1, kValuationElements + 10, true, 1225, 85},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.team << " UpDown" << c.arrows << " × " << c.clicks);
    load(ElementsLeague());
    action(c.team)->trigger();
    click(c.arrows, c.direction, c.clicks);
    EXPECT_EQ(c.word ? image().wordOr0(c.address) : image().byteOr0(c.address), c.stored);
    EXPECT_EQ(text(c.box), std::to_string(c.stored));
  }
}

// A wage element of division 2 reprices division 2 alone; the league's wages and the ranks
// follow, its strengths keep their figures.
TEST_F(ElementsTest, ADivisionTwoWageElementRepricesOnlyDivisionTwo) {
  action("team23")->trigger();
  ASSERT_EQ(text(40), "80");
  ASSERT_EQ(label(13), "Overall Rank: 3");
  click(41, UpDown::Direction::kUp);
  EXPECT_EQ(image().byteAt(kWageElements + 5), 21);
  EXPECT_EQ(text(59), "21");
  EXPECT_EQ(text(40), "84");
  EXPECT_EQ(upDown(40)->max(), 21) << "the neighbours' arrows are bounded by the new value";
  EXPECT_EQ(upDown(42)->min(), 21);
  EXPECT_EQ(label(12), "All Wages: 549 (100.73%)");
  EXPECT_EQ(label(15), "All Strengths: 243 (100.00%)");
  EXPECT_EQ(label(13), "Overall Rank: 2");
  EXPECT_EQ(label(14), "Div 2 Rank: 1");
  for (const auto& [team, wage] : {std::pair{"team1", "5"}, {"team2", "10"}, {"team45", "450"}}) {
    action(team)->trigger();
    EXPECT_EQ(text(40), wage) << team;
  }
}

TEST_F(ElementsTest, AValuationElementRepricesTheTeamValue) {
  ASSERT_EQ(label(18), "Team Value: \u00A32,500");
  click(2, UpDown::Direction::kUp);  // 5 → 10
  EXPECT_EQ(label(18), "Team Value: \u00A34,000");
  EXPECT_EQ(label(12), "All Wages: 545 (100.00%)");
}

// BAKER examined (levels 0, 0, 0, 1); the team view that each edit shows again empties the
// labels, and the edit puts his counts back.
TEST_F(ElementsTest, TheCountLabelsKeepTheExaminedPlayer) {
  const std::vector<std::string> baker = {"3", "1", "0", "0"};
  for (const int arrows : {40, 2}) {
    QTest::mouseClick(edit(65), Qt::LeftButton);
    ASSERT_EQ(counts(), baker);
    click(arrows, UpDown::Direction::kUp);
    EXPECT_EQ(counts(), baker) << "UpDown" << arrows;
  }
}

}  // namespace
}  // namespace quintrell::editor
