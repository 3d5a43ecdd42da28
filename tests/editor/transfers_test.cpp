// The Quintrell Editor — selecting a player and transferring him through the destination list.
#include "editing/transfers.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <functional>

#include "image/player_pool.h"
#include "qt_locale.h"
#include "window/shape.h"
#include "window_fixture.h"

namespace quintrell::editor {
namespace {

using fixture::PlayerSpec;

// Player i is named by the prefix and a letter counted from A, so Squad(14, "ASH") runs from ASHA
// in slot 0 to ASHN in slot 13. Strength 85 is 64 + 16 + 4 + 1, which gives each of the four
// levels the value 1.
std::vector<std::optional<PlayerSpec>> Squad(int players, const std::string& prefix) {
  std::vector<std::optional<PlayerSpec>> squad;
  for (int i = 0; i < players; ++i) {
    squad.push_back(PlayerSpec{.name = prefix + char('A' + i), .strength = 85});
  }
  return squad;
}

// Club 1 ASHFORD: 14 players, SMITH first (strength 1: levels 0, 0, 0, 1). Club 2: 13 players.
// Club 3: 16 players. Club 4: 18, full. Club 5 AARDVARK: 16 players, slots 1 and 17 empty.
fixture::SnapshotBuilder TransferLeague(std::uint8_t goldenBoot = 0) {
  fixture::SnapshotBuilder b;
  b.goldenBootMarker(goldenBoot).bytesFree(20);
  b.club(1).name = "ASHFORD";
  b.club(1).squad = Squad(14, "ASH");
  // SMITH replaces ASHA and the count stays at 14, so the next player is ASHB.
  b.club(1).squad[0] = PlayerSpec{.name = "SMITH", .strength = 1};
  b.club(2).squad = Squad(13, "BRAX");
  b.club(3).squad = Squad(16, "CAST");
  b.club(4).name = "DUNMORE";
  b.club(4).squad = Squad(18, "DUN");
  b.club(5).name = "AARDVARK";
  // Slots 0 to 16 are filled and slot 1 is then emptied. That leaves a gap in the middle as well
  // as the unused slot 17, so a transfer can be seen to take the lower of the two.
  b.club(5).squad = Squad(17, "AARD");
  b.club(5).squad[1] = std::nullopt;
  return b;
}

// Every test starts with this league loaded and the window active, since focus checks and key
// presses need an active window. The helpers look up the button, the list and the image at each
// call, so they follow a reload within a test.
class TransfersTest : public WindowTest {
 protected:
  void SetUp() override {
    load(TransferLeague());
    activate();
  }
  [[nodiscard]] QPushButton* transfer() const { return control<QPushButton>("Button2"); }
  [[nodiscard]] QListWidget* list() const {
    return form->findChild<QListWidget*>(QStringLiteral("DestinationList"));
  }
  // The list may not exist yet, or may exist but be hidden; both count as closed.
  [[nodiscard]] bool listOpen() const { return list() != nullptr && list()->isVisible(); }
  // A result of 0 means that the slot is empty; a player who is moved keeps the same value in his
  // new slot.
  [[nodiscard]] std::uint16_t pointer(int team, int slot) const {
    return SquadPointer(image(), form->state().game->tables, team, slot);
  }
  // A copy, so that bytes taken before an action can be compared with the image after it.
  [[nodiscard]] std::vector<std::uint8_t> imageBytes() const {
    return {image().bytes().begin(), image().bytes().end()};
  }
  // SMITH selected, the Transfer button pressed.
  void openList() {
    QTest::mouseClick(edit(2), Qt::LeftButton);
    QTest::mouseClick(transfer(), Qt::LeftButton);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(listOpen());
  }
  void pick(const QString& line) {
    const QList<QListWidgetItem*> found = list()->findItems(line, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << line.toStdString();
    // Item views take mouse events on their viewport, and visualItemRect gives viewport
    // coordinates. The line has to be scrolled into view for the click to land on it, which holds
    // for the top lines of a newly opened list.
    doubleClick(list()->viewport(), Qt::LeftButton, list()->visualItemRect(found.front()).center());
  }
};

// A player can be given only by a club with at least 14: club 2 has 13, so its button stays plain
// and disabled although a real player is clicked. An empty row sets the slot to 999 and blanks the
// counts.
TEST_F(TransfersTest, AClickSelectsThePlayerAndOffersTheTransfer) {
  struct Case {
    const char* club;
    int row;
    int selected;
    const char* caption;
    bool enabled;
    std::array<const char*, 4> counts;
  };
  // The counts say how many of the player's four levels are 0, 1, 2 and 3. SMITH's 0, 0, 0, 1
  // gives 3, 1, 0, 0; ASHN's strength of 85 has four levels of 1 and gives 0, 4, 0, 0.
  const Case cases[] = {{"team1", 0, 0, "Transfer SMITH", true, {"3", "1", "0", "0"}},
                        {"team1", 13, 13, "Transfer ASHN", true, {"0", "4", "0", "0"}},
                        {"team2", 0, 0, "Transfer", false, {"0", "4", "0", "0"}},
                        {"team3", 17, 999, "Transfer", false, {"", "", "", ""}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.club << " row " << c.row);
    action(c.club)->trigger();
    // Name boxes are numbered from 2, so row 13 is edit(15).
    QTest::mouseClick(edit(2 + c.row), Qt::LeftButton);
    EXPECT_EQ(form->state().SelectedSlot, c.selected);
    EXPECT_EQ(transfer()->text().toStdString(), c.caption);
    EXPECT_EQ(transfer()->isEnabled(), c.enabled);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(label(7 + i), c.counts[i]) << "Label" << 7 + i;
  }
}

// The caption follows the selected player's box at each keystroke, in the case typed, and keeps
// the last name when the box is emptied.
TEST_F(TransfersTest, RenamingTheSelectedPlayerRenamesTheButton) {
  QTest::mouseClick(edit(2), Qt::LeftButton);
  QTest::keyClick(edit(2), Qt::Key_End);
  QTest::keyClick(edit(2), 's');
  EXPECT_EQ(transfer()->text(), "Transfer SMITHs");
  QTest::mouseClick(edit(3), Qt::LeftButton);
  EXPECT_EQ(transfer()->text(), "Transfer ASHB");
  QTest::keyClick(edit(3), Qt::Key_End);
  QTest::keyClick(edit(3), 'x');
  EXPECT_EQ(transfer()->text(), "Transfer ASHBx");
  selectAll(edit(3));
  QTest::keyClick(edit(3), Qt::Key_Backspace);
  EXPECT_EQ(transfer()->text(), "Transfer ASHBx") << "an emptied box leaves the button";
  QTest::mouseClick(edit(2), Qt::LeftButton);
  // keyClick sends the key straight to the box without a mouse click, so SMITHs stays selected and
  // the caption must not take this row's text.
  QTest::keyClick(edit(4), 'y');  // typed into another row
  EXPECT_EQ(transfer()->text(), "Transfer SMITHs");
}

TEST_F(TransfersTest, TheListCoversTheSquadWithTheClubsThatHaveRoom) {
  openList();
  QListWidget* destinations = list();
  EXPECT_EQ(destinations->parentWidget(), form->centralWidget());
  EXPECT_EQ(destinations->geometry(), QRect(8, 8, 305, 516));
  EXPECT_EQ(destinations->font().family(), "Arial");
  EXPECT_EQ(destinations->font().pointSize(), 12);
  EXPECT_TRUE(destinations->font().bold());

  std::vector<std::string> lines;
  for (int i = 0; i < destinations->count(); ++i) {
    lines.push_back(destinations->item(i)->text().toStdString());
  }
  // The whole list is compared with DestinationLines, and the checks below pin down single lines,
  // so that an error in that function would show too.
  EXPECT_EQ(lines, DestinationLines(*form->state().game, 1, QtLocale()));
  // The 64 clubs that remain and the heading line make 65. The ASSERT also guards the indexing
  // that follows.
  ASSERT_EQ(lines.size(), 65u) << "66 clubs less the one on show and the full one";
  EXPECT_EQ(lines[0], "Select destination team");
  // Club 5 comes ahead of clubs 2 and 3, which have room as well, so the lines do not follow the
  // club numbers.
  EXPECT_EQ(lines[1], "AARDVARK");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "ASHFORD"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "DUNMORE"), 0);

  EXPECT_EQ(QApplication::focusWidget(), destinations);
  EXPECT_EQ(destinations->currentRow(), 0);
  EXPECT_TRUE(destinations->item(0)->isSelected());
}

TEST_F(TransfersTest, WhileTheListIsOpenNothingElseCanBeUsed) {
  // Taken before SMITH is selected, so the comparison at the end also requires that selecting him
  // left these states alone.
  const std::map<std::string, bool> before = lockedSet();
  openList();
  for (const auto& [name, enabled] : lockedSet()) EXPECT_FALSE(enabled) << name;
  for (QWidget* w : form->centralWidget()->findChildren<QWidget*>()) {
    // Labels and group boxes are left out of the lock. In Qt, disabling a group box would disable
    // everything inside it too.
    if (qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w)) {
      EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }
  }
  // Drops earlier prompts, so that the empty record checked below speaks for the shortcuts alone.
  prompts.clearRecord();
  // Load, save, data tape and exit. The first three would ask for something; exit with nothing
  // unsaved would ask nothing, which is why the window's visibility is checked as well.
  const Qt::Key shortcuts[] = {Qt::Key_J, Qt::Key_S, Qt::Key_D, Qt::Key_X};
  for (const Qt::Key key : shortcuts) QTest::keyClick(list(), key, Qt::ControlModifier);
  for (const Qt::Key key : {Qt::Key_F, Qt::Key_O, Qt::Key_Alt}) {
    QTest::keyClick(list(), key, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), list()) << "the menu bar takes no keyboard";
  }
  EXPECT_TRUE(prompts.asked().empty());
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(listOpen());
  EXPECT_EQ(QApplication::focusWidget(), list());

  // Keys that move the current line type no character, so they work in the list and do not close
  // it.
  QTest::keyClick(list(), Qt::Key_Down);
  EXPECT_EQ(list()->currentRow(), 1);
  QTest::keyClick(list(), Qt::Key_PageDown);
  EXPECT_GT(list()->currentRow(), 2);
  QTest::keyClick(list(), Qt::Key_Home);
  EXPECT_EQ(list()->currentRow(), 0);
  EXPECT_TRUE(listOpen());

  QTest::keyClick(list(), Qt::Key_Escape);
  EXPECT_EQ(lockedSet(), before) << "everything comes back as it was";
}

TEST_F(TransfersTest, AnyTypedCharacterCancelsWithNothingMoved) {
  struct Key {
    const char* name;
    Qt::Key key;
    const char* text;
  };
  const Key keys[] = {{"Escape", Qt::Key_Escape, "\x1b"}, {"Enter", Qt::Key_Return, "\r"},
                      {"letter", Qt::Key_A, "a"},         {"digit", Qt::Key_5, "5"},
                      {"Space", Qt::Key_Space, " "},      {"Backspace", Qt::Key_Backspace, "\b"}};
  // One copy serves all rounds, because no round may change the image.
  const auto before = imageBytes();
  for (const Key& key : keys) {
    SCOPED_TRACE(key.name);
    QTest::mouseClick(edit(2), Qt::LeftButton);
    QTest::mouseClick(transfer(), Qt::LeftButton);
    ASSERT_TRUE(listOpen());
    // Moves off the heading to a real club, so that a key which picked the current line instead of
    // cancelling would move SMITH.
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(list(), Qt::Key_G, Qt::AltModifier);
    ASSERT_TRUE(listOpen()) << "Ctrl and Alt combinations type nothing";
    // The text is passed along with the key code, so the list receives the character itself, such
    // as "\r" with Key_Return.
    QTest::sendKeyEvent(QTest::Click, list(), key.key, QString::fromLatin1(key.text),
                        Qt::NoModifier);
    EXPECT_FALSE(listOpen());
    EXPECT_EQ(imageBytes(), before);
    // Cancelling by key keeps the selection, unlike a double click on a line, which resets it to
    // 99.
    EXPECT_EQ(form->state().SelectedSlot, 0);
    EXPECT_EQ(transfer()->text(), "Transfer SMITH");
    EXPECT_TRUE(transfer()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), transfer()) << "the keyboard goes back";
    EXPECT_TRUE(edit(2)->isEnabled());
  }
}

TEST_F(TransfersTest, ADoubleClickMovesThePlayerIntoTheLowestEmptySlot) {
  const std::uint16_t smith = pointer(1, 0);
  // The free bytes shown must stay the same: a transfer moves the player's pointer between squads
  // and takes no room for his name.
  const std::string bytesFree = label(1);
  openList();
  doubleClick(list()->viewport(), Qt::RightButton,
              list()->visualItemRect(list()->item(1)).center());
  ASSERT_TRUE(listOpen()) << "only the left button picks";
  pick(QStringLiteral("AARDVARK"));
  EXPECT_FALSE(listOpen());
  EXPECT_EQ(pointer(5, 1), smith);
  EXPECT_EQ(pointer(5, 17), 0);
  EXPECT_EQ(pointer(1, 0), 0);
  // Slot 0 is now empty, yet the first box shows the player of slot 1: the rows close the gap, so
  // a row number need not be a slot number.
  EXPECT_EQ(text(2), "ASHB") << "the club on show is displayed again";
  EXPECT_EQ(form->state().SelectedSlot, 99);
  EXPECT_FALSE(form->state().Refreshing);
  EXPECT_EQ(transfer()->text(), "Transfer");
  EXPECT_FALSE(transfer()->isEnabled()) << "13 players are left";
  EXPECT_EQ(label(1), bytesFree);
  EXPECT_TRUE(edit(2)->isEnabled());

  action("team5")->trigger();
  EXPECT_EQ(text(2), "AARDA");
  EXPECT_EQ(text(3), "SMITH");
}

// The heading counts as a pick that leads nowhere. The list closes and the selection is dropped,
// but the button stays enabled because the club still has 14 players.
TEST_F(TransfersTest, PickingTheFirstLineMovesNothing) {
  const auto before = imageBytes();
  openList();
  pick(QStringLiteral("Select destination team"));
  EXPECT_FALSE(listOpen());
  EXPECT_EQ(imageBytes(), before);
  EXPECT_EQ(form->state().SelectedSlot, 99);
  EXPECT_EQ(transfer()->text(), "Transfer");
  EXPECT_TRUE(transfer()->isEnabled());
}

// However the list was left (scrolled to its end by the keyboard or the wheel), it opens again
// at its first line, selected and in sight: a double click on the top line seen is that line.
TEST_F(TransfersTest, TheListOpensAtItsFirstLineInSightEveryTime) {
  const auto before = imageBytes();
  const std::vector<std::function<void()>> leaveAtEnd = {
      [this] { QTest::keyClick(list(), Qt::Key_End); },
      [this] {
        for (int i = 0; i < 3; ++i) QTest::keyClick(list(), Qt::Key_PageDown);
      },
      [this] {
        // The angle is in eighths of a degree and 120 is one notch, so this is twenty notches
        // down.
        QWheelEvent wheel(QPointF(50, 50), list()->viewport()->mapToGlobal(QPointF(50, 50)),
                          QPoint(), QPoint(0, -120 * 20), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(list()->viewport(), &wheel);
      }};
  for (std::size_t way = 0; way < leaveAtEnd.size(); ++way) {
    SCOPED_TRACE(way);
    openList();
    leaveAtEnd[way]();
    // Makes sure that the first line really went out of sight; otherwise the reopening below would
    // prove nothing.
    ASSERT_FALSE(list()->viewport()->rect().contains(list()->visualItemRect(list()->item(0))));
    QTest::keyClick(list(), Qt::Key_Escape);
    ASSERT_FALSE(listOpen());
    openList();
    EXPECT_EQ(list()->currentRow(), 0);
    EXPECT_TRUE(list()->item(0)->isSelected());
    const QRect first = list()->visualItemRect(list()->item(0));
    EXPECT_TRUE(list()->viewport()->rect().contains(first));
    EXPECT_EQ(list()->itemAt(QPoint(first.center().x(), 2)), list()->item(0));
    // Clicks two pixels below the top edge, on whatever line is there. Had the list stayed
    // scrolled, this would pick a club and move SMITH.
    doubleClick(list()->viewport(), Qt::LeftButton, QPoint(first.center().x(), 2));
    EXPECT_FALSE(listOpen());
    EXPECT_EQ(imageBytes(), before) << "the first line moves nobody";
  }
}

TEST_F(TransfersTest, GoldenBootFollowsItsMarkerWhenTheListCloses) {
  // A marker of 255 makes the button unavailable and 0 makes it available. Closing the list must
  // bring back that state after a cancel and after a transfer alike, not simply enable the button.
  for (const std::uint8_t marker : {std::uint8_t{255}, std::uint8_t{0}}) {
    SCOPED_TRACE(int{marker});
    load(TransferLeague(marker));
    auto* goldenBoot = control<QPushButton>("Button5");
    const bool available = marker != 255;
    EXPECT_EQ(goldenBoot->isEnabled(), available);
    openList();
    QTest::keyClick(list(), Qt::Key_Escape);
    EXPECT_EQ(goldenBoot->isEnabled(), available);
    openList();
    pick(QStringLiteral("AARDVARK"));
    EXPECT_EQ(goldenBoot->isEnabled(), available);
  }
}

// A later list reuses the lock: what was disabled before it opened stays disabled.
TEST_F(TransfersTest, TheLockGivesBackOnlyWhatItTook) {
  // One menu item and one box are disabled by hand before the list opens; the item and box checked
  // last were left enabled and must come back so.
  action("RepairPrinting1")->setEnabled(false);
  edit(21)->setEnabled(false);
  openList();
  QTest::keyClick(list(), Qt::Key_Escape);
  EXPECT_FALSE(action("RepairPrinting1")->isEnabled());
  EXPECT_FALSE(edit(21)->isEnabled());
  EXPECT_TRUE(action("RepairJobOffer1")->isEnabled());
  EXPECT_TRUE(edit(83)->isEnabled());
}

TEST_F(TransfersTest, TheButtonDoesNothingWithoutAPlayerToGive) {
  action("team3")->trigger();  // 16 players, rows 16 and 17 empty
  QTest::mouseClick(edit(2 + 17), Qt::LeftButton);
  // Qt gives no clicks to a disabled button, so it is enabled by force. What keeps the list shut
  // is then the check made when the button is pressed: first for an empty row, below for a club of
  // only 13.
  transfer()->setEnabled(true);  // as if the button could still be pressed
  QTest::mouseClick(transfer(), Qt::LeftButton);
  EXPECT_FALSE(listOpen());
  action("team2")->trigger();  // 13 players
  QTest::mouseClick(edit(2), Qt::LeftButton);
  transfer()->setEnabled(true);
  QTest::mouseClick(transfer(), Qt::LeftButton);
  EXPECT_FALSE(listOpen());
}

}  // namespace
}  // namespace quintrell::editor
