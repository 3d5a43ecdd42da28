// The up-down control by itself: which arrow a click reaches, a held arrow, a press that
// leaves its arrow, and how the arrows are drawn.
#include "window/up_down.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace quintrell::editor {
namespace {

using Direction = UpDown::Direction;

// Drives one UpDown inside a shown parent widget with simulated mouse events, then compares its
// position, its held arrow and the clicks it has reported. The fixture builds a fresh control for
// each test, and a spy records the clicked signal, which clicked() turns back into a list of
// directions. That list grows through a whole test and is not cleared, so later checks count
// earlier clicks too. Mouse points are in the control's own coordinates, not the parent's.
class UpDownTest : public testing::Test {
 protected:
  // The range is 1 to 3 and the start is 2, so one step either way reaches a limit. Members are
  // built in declaration order, which puts the parent before its child and the child before the
  // spy that watches it.
  UpDownTest() : arrows(new UpDown(1, 3, 2, &parent)), clicks(arrows, &UpDown::clicked) {
    arrows->setGeometry(10, 10, 17, 27);
    parent.resize(60, 60);
    parent.show();
  }
  [[nodiscard]] QPoint centre(Direction direction) const {
    return arrows->arrowRect(direction).center();
  }
  [[nodiscard]] std::vector<Direction> clicked() const {
    std::vector<Direction> seen;
    // The signal's one argument is the direction, held by the spy as a QVariant, so value() has to
    // name the type to get it back.
    for (const QList<QVariant>& signal : clicks) seen.push_back(signal[0].value<Direction>());
    return seen;
  }

  QWidget parent;
  UpDown* arrows;
  QSignalSpy clicks;
};

TEST_F(UpDownTest, EachHalfIsAnArrowThatStepsWithinTheRange) {
  // The height of 27 is odd: the upper arrow takes rows 0 to 12 and the lower one rows 13 to 26.
  EXPECT_EQ(arrows->arrowRect(Direction::kUp), QRect(0, 0, 17, 13));
  EXPECT_EQ(arrows->arrowRect(Direction::kDown), QRect(0, 13, 17, 14));
  const struct {
    Direction direction;
    QPoint point;
    int position;
  } cases[] = {
      {Direction::kUp, {8, 0}, 3},     // the top row of the upper arrow
      {Direction::kUp, {8, 12}, 3},    // at the maximum: reported, not moved
      {Direction::kDown, {8, 13}, 2},  // the top row of the lower arrow
      {Direction::kDown, {0, 26}, 1}, {Direction::kDown, {16, 20}, 1},  // at the minimum
  };
  std::vector<Direction> expected;
  // The cases share one control, so their order matters: from 2 the positions run 3, 3, 2, 1, 1.
  // All five clicks are expected in the list, including the two that could not move.
  for (const auto& c : cases) {
    QTest::mouseClick(arrows, Qt::LeftButton, {}, c.point);
    expected.push_back(c.direction);
    EXPECT_EQ(arrows->position(), c.position) << c.point.x() << "," << c.point.y();
  }
  EXPECT_EQ(clicked(), expected);
}

TEST_F(UpDownTest, OnlyALeftButtonReleasedOnThePressedArrowClicks) {
  QTest::mouseClick(arrows, Qt::RightButton, {}, centre(Direction::kUp));
  QTest::mouseClick(arrows, Qt::MiddleButton, {}, centre(Direction::kUp));
  EXPECT_TRUE(clicked().empty());

  // Pressed on one arrow, released on the other: no click.
  QTest::mousePress(arrows, Qt::LeftButton, {}, centre(Direction::kUp));
  EXPECT_EQ(arrows->arrowDown(), Direction::kUp);
  QTest::mouseMove(arrows, centre(Direction::kDown));
  EXPECT_EQ(arrows->arrowDown(), std::nullopt) << "the arrow rises once the pointer leaves it";
  QTest::mouseRelease(arrows, Qt::LeftButton, {}, centre(Direction::kDown));
  EXPECT_TRUE(clicked().empty());

  // Off its arrow and back before the release: a click.
  QTest::mousePress(arrows, Qt::LeftButton, {}, centre(Direction::kDown));
  // The point lies outside the 17 by 27 control altogether, yet the arrow stays armed and goes
  // down again when the pointer returns.
  QTest::mouseMove(arrows, {40, 40});
  QTest::mouseMove(arrows, centre(Direction::kDown));
  EXPECT_EQ(arrows->arrowDown(), Direction::kDown);
  QTest::mouseRelease(arrows, Qt::LeftButton, {}, centre(Direction::kDown));
  EXPECT_EQ(clicked(), std::vector{Direction::kDown});
  EXPECT_EQ(arrows->position(), 1);
}

TEST_F(UpDownTest, AHeldArrowClicksAgainUntilItIsReleased) {
  // With the old maximum of 3 the position would stop while clicks went on; the wider range lets
  // each click move it by one.
  arrows->setRange(1, 66);
  QTest::mousePress(arrows, Qt::LeftButton, {}, centre(Direction::kUp));
  EXPECT_TRUE(clicked().empty()) << "a press alone does not click";
  QTRY_COMPARE_WITH_TIMEOUT(clicks.size(), 2, 2000);
  QTest::mouseRelease(arrows, Qt::LeftButton, {}, centre(Direction::kUp));
  // Another repeat may arrive between the second click and the release, so the count is read here
  // and tested as at least 3. Three clicks from 2 give position 5.
  const qsizetype released = clicks.size();
  EXPECT_GE(released, 3) << "the release clicks once more";
  EXPECT_EQ(arrows->position(), 2 + released);
  QTest::qWait(350);
  EXPECT_EQ(clicks.size(), released) << "no repeat after the release";
}

TEST_F(UpDownTest, DisablingOrHidingLetsGoOfAHeldArrowWithoutAClick) {
  for (const bool hide : {false, true}) {
    QTest::mousePress(arrows, Qt::LeftButton, {}, centre(Direction::kUp));
    if (hide) {
      arrows->hide();
    } else {
      arrows->setEnabled(false);
    }
    EXPECT_EQ(arrows->arrowDown(), std::nullopt);
    QTest::qWait(400);
    // The control is made usable again before the release, so the release does reach it and can
    // show that the earlier press was forgotten.
    arrows->setEnabled(true);
    arrows->show();
    QTest::mouseRelease(arrows, Qt::LeftButton, {}, centre(Direction::kUp));
    EXPECT_TRUE(clicked().empty()) << (hide ? "hidden" : "disabled");
  }
  arrows->setEnabled(false);
  QTest::mouseClick(arrows, Qt::LeftButton, {}, centre(Direction::kUp));
  EXPECT_TRUE(clicked().empty());
  EXPECT_EQ(arrows->position(), 2);
}

// Each arrow looks exactly as a tool button with that arrow, raised, pressed and disabled.
TEST_F(UpDownTest, AnArrowIsDrawnAsAToolButtonWithThatArrow) {
  for (const Direction direction : {Direction::kUp, Direction::kDown}) {
    for (const int state : {0, 1, 2}) {  // raised, pressed, disabled
      QToolButton button(&parent);
      button.setArrowType(direction == Direction::kUp ? Qt::UpArrow : Qt::DownArrow);
      // The button gets the arrow's exact size, so the images can be equal. Shifted to x 30, it
      // stays clear of the control, which ends at x 26.
      button.setGeometry(arrows->arrowRect(direction).translated(30, 10));
      button.show();
      if (state == 1) {
        // setDown() gives the button its pressed look without a mouse, while the control has to be
        // really pressed to look held.
        button.setDown(true);
        QTest::mousePress(arrows, Qt::LeftButton, {}, centre(direction));
      }
      button.setEnabled(state != 2);
      arrows->setEnabled(state != 2);
      const QImage drawn = arrows->grab(arrows->arrowRect(direction)).toImage();
      const QImage expected = button.grab().toImage();
      EXPECT_EQ(drawn, expected) << "direction " << int(direction) << " state " << state;
      // Releasing off the arrow ends the press without a click, so the next state starts raised
      // and the position stays at 2.
      if (state == 1) QTest::mouseRelease(arrows, Qt::LeftButton, {}, {40, 40});
      arrows->setEnabled(true);
    }
  }
}

}  // namespace
}  // namespace quintrell::editor
