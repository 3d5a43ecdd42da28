// The Quintrell Editor — a box filled by the program shows its text from the start, and a box
// given the text it already shows does not change.
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "window_fixture.h"

namespace quintrell::editor {
namespace {

fixture::SnapshotBuilder BoxTextLeague() {
  fixture::SnapshotBuilder b;
  b.managedTeam(2);
  b.club(1).name = "ASHFORD";
  b.club(1).balance = 700;
  b.club(2).name = "WWWWWWWWWWWWWWWW";
  b.club(3).balance = 700;
  b.club(4).balance = 800;
  return b;
}

class BoxTextTest : public WindowTest {
 protected:
  void SetUp() override {
    load(BoxTextLeague());
    activate();
  }
};

TEST_F(BoxTextTest, ALongTextShowsItsFirstLetters) {
  QLineEdit* name = edit(62);
  ASSERT_EQ(text(62), "WWWWWWWWWWWWWWWW");
  EXPECT_EQ(name->cursorPosition(), 0);
  name->grab();  // lays the text out as it is painted
  const QRect caret = name->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  EXPECT_LT(caret.left(), name->width() / 4) << "the text is scrolled";
}

TEST_F(BoxTextTest, ClubNameStartsAtItsFirstLetterAfterATeamChange) {
  QTest::mouseClick(edit(1), Qt::LeftButton);
  QTest::keyClick(edit(1), Qt::Key_End);
  ASSERT_EQ(edit(1)->cursorPosition(), 7);
  QTest::mouseClick(upDown(1)->upButton(), Qt::LeftButton);
  EXPECT_EQ(edit(1)->cursorPosition(), 0);
  QTest::keyClick(edit(1), Qt::Key_End);
  action("team1")->trigger();
  EXPECT_EQ(text(1), "ASHFORD");
  EXPECT_EQ(edit(1)->cursorPosition(), 0);
}

// Edit83 is not emptied by the team view: a club with the same balance leaves it alone.
TEST_F(BoxTextTest, TheSameTextChangesNothingAndAnotherStartsAtTheFront) {
  QLineEdit* balance = edit(83);
  QTest::mouseClick(balance, Qt::LeftButton);
  QTest::keyClick(balance, Qt::Key_Home);
  QTest::keyClick(balance, Qt::Key_Right);
  QTest::keyClick(balance, Qt::Key_Right);
  QSignalSpy changes(balance, &QLineEdit::textChanged);
  action("team3")->trigger();
  EXPECT_EQ(text(83), "700");
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(balance->cursorPosition(), 2);
  action("team4")->trigger();
  EXPECT_EQ(text(83), "800");
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(balance->cursorPosition(), 0);
}

}  // namespace
}  // namespace quintrell::editor
