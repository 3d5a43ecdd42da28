// The Quintrell Editor — a box filled by the program shows its text from the start, and a box
// given the text it already shows does not change.
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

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
  clickArrow(upDown(1), true);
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

// The team view empties Edit1..Edit82 before it fills them: a box that shows the same text for
// the next club is left as the emptying leaves it, its text from the start and none selected.
TEST_F(BoxTextTest, ABoxTheViewFillsWithItsOwnTextAgainStartsAtTheFront) {
  for (int number : {20, 58}) {  // ground capacity, wage element 0
    SCOPED_TRACE(number);
    action("team1")->trigger();
    QLineEdit* box = edit(number);
    selectAll(box);
    ASSERT_EQ(box->selectedText(), box->text());
    const QString shown = box->text();
    action("team3")->trigger();
    EXPECT_EQ(box->text(), shown);
    EXPECT_EQ(box->selectedText(), "");
    EXPECT_EQ(box->cursorPosition(), 0);
  }
}

// A name typed away and back to what the next club's player in that row is called: the box
// shows the same text with the caret at the front and nothing selected, and the refill still
// forgets what was typed, as the emptying did.
TEST_F(BoxTextTest, ABoxTypedBackToTheNextClubsTextForgetsItsUndo) {
  fixture::SnapshotBuilder b = BoxTextLeague();
  fixture::PlayerSpec smith;
  smith.name = "SMITH";
  b.club(1).squad = {smith};
  b.club(3).squad = {smith};
  load(b, "smiths.sna");
  action("team1")->trigger();
  QLineEdit* name = edit(2);
  ASSERT_EQ(name->text(), "SMITH");
  QTest::mouseClick(name, Qt::LeftButton);
  QTest::keyClick(name, Qt::Key_End);
  QTest::keyClick(name, Qt::Key_S);
  QTest::keyClick(name, Qt::Key_Backspace);
  QTest::keyClick(name, Qt::Key_Home);
  ASSERT_EQ(name->text(), "SMITH");
  ASSERT_TRUE(name->isUndoAvailable());
  QTest::mouseClick(edit(1), Qt::LeftButton);  // the focus leaves the box
  action("team3")->trigger();
  EXPECT_EQ(name->text(), "SMITH");
  EXPECT_FALSE(name->isUndoAvailable());
  EXPECT_FALSE(name->isModified());
  EXPECT_EQ(name->cursorPosition(), 0);
}

// The rating box's handler stores what the box shows, also while the view fills it: a new
// image whose rating shows as the same whole percentage still has it stored rounded down.
TEST_F(BoxTextTest, TheRatingShownAgainAfterALoadIsStoredAgain) {
  fixture::SnapshotBuilder first = BoxTextLeague();
  first.managerRating(50 * 655);
  load(first, "first.sna");
  fixture::SnapshotBuilder second = BoxTextLeague();
  second.managerRating(50 * 655 + 10);
  load(second, "second.sna");
  EXPECT_EQ(text(64), "50");
  EXPECT_EQ(image().wordAt(map::kManagerRating), 50 * 655);
}

}  // namespace
}  // namespace quintrell::editor
