// The Quintrell Editor — the rankings list: its three modes, the lock, the keys that close it,
// header clicks, the pop-up menu and the clipboard.
#include "reports/rankings.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QTest>

#include "qt_locale.h"
#include "report_window.h"
#include "reports/report_list.h"
#include "window/shape.h"

namespace quintrell::editor {
namespace {

using fixture::PlayerSpec;

// Goals come before games in the arguments, although the initialiser names games first.
// Player("SMITH", 3, 200, 4, 10) is position 3 with strength 200, 4 goals and 10 games. The last
// two may be left out and are then 0.
PlayerSpec Player(std::string name, int position, std::uint8_t strength, std::uint8_t goals = 0,
                  std::uint8_t games = 0) {
  return PlayerSpec{.name = std::move(name),
                    .position = position,
                    .games = games,
                    .goals = goals,
                    .strength = strength};
}

// Three clubs with players, the other 63 empty; club 1 has 14 players, so that the Transfer
// button can be offered.
fixture::SnapshotBuilder RankingsLeague(std::uint8_t goldenBoot = 0) {
  fixture::SnapshotBuilder b;
  b.goldenBootMarker(goldenBoot).bytesFree(30);
  for (int d = 1; d <= 3; ++d) {
    b.wageElements(d, {1, 2, 3, 4});
    b.valuationElements(d, {5, 10, 15, 20});
  }
  b.club(1).name = "ASHFORD";
  // The strengths across the three clubs include 0 and 255, the two ends of the byte, so sorting
  // by strength meets both.
  b.club(1).squad = {Player("SMITH", 3, 200, 4, 10), Player("JONES", 1, 27, 0, 12),
                     Player("BROWN", 4, 255, 7, 11)};
  // ASHA to ASHK bring the club from 3 players to 14. They differ in name only, so sorting by
  // their other values has to deal with ties.
  for (int i = 0; i < 11; ++i) {
    b.club(1).squad.push_back(Player(std::string("ASH") + char('A' + i), 5, 85, 1, 3));
  }
  b.club(2).name = "BRAXTON";
  b.club(2).squad = {Player("GREEN", 9, 0, 2, 5), Player("WHITE", 2, 100, 9, 14)};
  b.club(3).name = "CASTLE ROVERS";
  b.club(3).squad = {Player("McKAY", 11, 170, 3, 9)};
  return b;
}

// The tests set what the window shows beside a list built directly by the core from the same game.
// Changing the league alters both sides together, except where a test names players, row numbers
// or ranks outright.
class RankingsTest : public ReportWindowTest {
 protected:
  void SetUp() override {
    load(RankingsLeague());
    activate();
  }
  [[nodiscard]] RankingsList coreList(RankingsMode mode) const {
    // Built afresh at every call, in its opening order, so a test that follows header clicks has
    // to keep its own copy and click that too.
    return OpenRankingsList(*form->state().game, mode, QtLocale());
  }
  // Three controls of the team view that the open list hides and its closing shows again. They
  // stand for the rest of the covered view.
  [[nodiscard]] std::vector<bool> coveredShown() const {
    return {edit(1)->isVisible(), control<QLabel>("Label13")->isVisible(),
            control<QLabel>("Label14")->isVisible()};
  }
};

TEST_F(RankingsTest, EachButtonOpensTheListOfItsModeOverTheTeamView) {
  struct Case {
    int button;
    RankingsMode mode;
    QStringList captions;
    std::vector<int> widths;
    std::vector<Qt::Alignment> alignments;
  };
  constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
  constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
  // The widths add up to 515 in each of the three modes, inside the list's width of 536. The
  // columns are fixed, so a change to one caption's width needs another to give way if the sum is
  // to stay.
  const Case cases[] = {
      {3,
       RankingsMode::kPlayers,
       {"Rank", "Wages", "Strength", "Pos", "Name", "Team"},
       {45, 55, 65, 40, 135, 175},
       {kCentre, kCentre, kCentre, kCentre, kLeft, kLeft}},
      {4,
       RankingsMode::kTeams,
       {"Rank", "Wages", "Strength", "Total", "Team"},
       {70, 70, 70, 70, 235},
       {kLeft, kCentre, kCentre, kCentre, kLeft}},
      {5,
       RankingsMode::kGoldenBoot,
       {"Rank", "Goals", "Played", "Pos", "Name", "Team"},
       {45, 55, 65, 40, 135, 175},
       {kCentre, kCentre, kCentre, kCentre, kLeft, kLeft}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    open(c.button);
    ReportListView* list = rankings();
    EXPECT_EQ(list->parentWidget(), form->centralWidget());
    EXPECT_EQ(list->geometry(), QRect(6, 0, 536, 524));
    EXPECT_EQ(list->font().family(), "Arial");
    EXPECT_EQ(list->font().pointSize(), 8);
    EXPECT_TRUE(list->font().bold());
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(QApplication::focusWidget(), list);
    // childAt returns the topmost child at the point, so getting the list's viewport proves that
    // the list lies over the team view and not beneath it.
    EXPECT_EQ(form->centralWidget()->childAt(300, 200), list->viewport()) << "above the view";
    EXPECT_EQ(coveredShown(), std::vector<bool>(3, false));

    // Stops here on a mismatch, because the loop uses the column number as an index into the
    // expected captions, widths and alignments.
    ASSERT_EQ(columnCount(list), c.captions.size());
    for (int col = 0; col < columnCount(list); ++col) {
      SCOPED_TRACE(col);
      EXPECT_EQ(caption(list, col), c.captions[col]);
      EXPECT_EQ(list->header()->sectionSize(col), c.widths[static_cast<std::size_t>(col)]);
      EXPECT_EQ(list->header()->sectionResizeMode(col), QHeaderView::Fixed);
      EXPECT_EQ(captionAlignment(list, col), c.alignments[static_cast<std::size_t>(col)]);
      EXPECT_EQ(list->model()->index(0, col).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                c.alignments[static_cast<std::size_t>(col)])
          << "the cells as their header";
    }
    EXPECT_EQ(shownRows(list), asShown(coreList(c.mode).rows));
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(isOpen(list));
    // Closing has to bring the covered controls back before the next case opens its own list.
    EXPECT_EQ(coveredShown(), std::vector<bool>(3, true));
  }
}

TEST_F(RankingsTest, NavigationKeysMoveWithinTheLockedWindow) {
  // Taken before the list opens, so that closing is measured against each control's own earlier
  // state. Enabling everything on closing would not do for a control that was disabled before.
  const std::map<std::string, bool> before = lockedSet();
  open(3);
  ReportListView* list = rankings();
  for (const auto& [name, enabled] : lockedSet()) EXPECT_FALSE(enabled) << name;
  // Labels and group boxes stay out of the lock. Disabling a group box would also disable
  // everything inside it.
  for (QWidget* w : form->centralWidget()->findChildren<QWidget*>()) {
    if (qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w)) {
      EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }
  }
  struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  // None of these may close the list. Tab must not move the focus away either, and Alt+F and Alt+O
  // must not open a menu, which the focus and pop-up checks after each key make sure of.
  const Key keys[] = {{"Down", Qt::Key_Down, {}},
                      {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier},
                      {"Page Down", Qt::Key_PageDown, {}},
                      {"Up", Qt::Key_Up, {}},
                      {"Page Up", Qt::Key_PageUp, {}},
                      {"End", Qt::Key_End, {}},
                      {"Home", Qt::Key_Home, {}},
                      {"Delete", Qt::Key_Delete, {}},
                      {"F2", Qt::Key_F2, {}},
                      {"Tab", Qt::Key_Tab, {}},
                      {"Alt+F", Qt::Key_F, Qt::AltModifier},
                      {"Alt+O", Qt::Key_O, Qt::AltModifier}};
  for (const Key& key : keys) {
    SCOPED_TRACE(key.name);
    QTest::keyClick(list, key.key, key.modifiers);
    EXPECT_TRUE(isOpen(list));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), list);
  }
  // The keys above leave the current row somewhere else, so Home makes a known start. Down then
  // goes to row 1, and Shift+Down extends the selection to row 2.
  QTest::keyClick(list, Qt::Key_Home);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(list->selectedRows(), (std::vector<int>{1, 2}));
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_EQ(lockedSet(), before) << "everything comes back as it was";
}

TEST_F(RankingsTest, EveryKeyThatTypesACharacterClosesTheList) {
  struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
  };
  // A control combination carries the code of its letter's place in the alphabet: Ctrl+C is 3,
  // Ctrl+J is 10 and Ctrl+X is 24. Such a key counts as typing a character, so it closes the list
  // and must not copy, select, load or exit.
  const Key keys[] = {{"Escape", Qt::Key_Escape, {}, "\x1b"},
                      {"Enter", Qt::Key_Return, {}, "\r"},
                      {"Backspace", Qt::Key_Backspace, {}, "\b"},
                      {"Space", Qt::Key_Space, {}, " "},
                      {"letter", Qt::Key_Q, {}, "q"},
                      {"digit", Qt::Key_7, {}, "7"},
                      {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "\x03"},
                      {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "\x01"},
                      {"Ctrl+J, the load's shortcut", Qt::Key_J, Qt::ControlModifier, "\n"},
                      {"Ctrl+X, the exit's shortcut", Qt::Key_X, Qt::ControlModifier, "\x18"}};
  // A marker text: if Ctrl+C copied a row before closing the list, it would be replaced.
  QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
  // Forgets earlier prompts, so that the empty record checked below speaks for these keys alone.
  prompts.clearRecord();
  for (const Key& key : keys) {
    SCOPED_TRACE(key.name);
    // Repeated for every key, because closing the list drops the selected slot again.
    QTest::mouseClick(edit(2), Qt::LeftButton);
    ASSERT_EQ(form->state().SelectedSlot, 1) << "JONES, the goalkeeper, in the first row";
    open(3);
    ReportListView* list = rankings();
    QTest::keyClick(list, Qt::Key_Down);
    // Sent with its text spelled out, since it is the character a key carries that decides here.
    QTest::sendKeyEvent(QTest::Click, list, key.key, QString::fromLatin1(key.text), key.modifiers);
    EXPECT_FALSE(isOpen(list));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    // Slot 1 was selected by the click before the list opened. After closing it must be 99, and
    // the Transfer button has to be back in its state for no chosen player.
    EXPECT_EQ(form->state().SelectedSlot, 99);
    EXPECT_FALSE(form->state().Refreshing);
    EXPECT_EQ(button(2)->text(), "Transfer");
    EXPECT_TRUE(button(2)->isEnabled()) << "the team view offers it again: 14 players";
    EXPECT_EQ(coveredShown(), std::vector<bool>(3, true));
    // The focus returns to the button that opened the list, so the keyboard user carries on from
    // there.
    EXPECT_EQ(QApplication::focusWidget(), button(3)) << "the keyboard goes back";
  }
}

TEST_F(RankingsTest, EachOpeningShowsItsOwnModeAfresh) {
  // The lists are opened in an order where each differs from the one before, so captions, rows or
  // sorting carried over would show.
  open(4);
  QTest::keyClick(rankings(), Qt::Key_Escape);
  open(3);
  EXPECT_EQ(caption(rankings(), 1), "Wages") << "the team mode was cleared";
  // Column 1 reads "Wages" in the team list as well as in the player list, so it is the rows that
  // tell the two apart.
  EXPECT_EQ(shownRows(rankings()), asShown(coreList(RankingsMode::kPlayers).rows));
  // Changes the order just before closing. The next list must still open in its own starting
  // order.
  clickHeader(rankings(), 1);
  QTest::keyClick(rankings(), Qt::Key_Escape);
  open(5);
  EXPECT_EQ(caption(rankings(), 1), "Goals");
  EXPECT_EQ(shownRows(rankings()), asShown(coreList(RankingsMode::kGoldenBoot).rows))
      << "the order is flipped no more";
  QTest::keyClick(rankings(), Qt::Key_Escape);
  // Back from the Golden Boot list, whose second caption is "Goals", the player list must set its
  // own caption again.
  open(3);
  EXPECT_EQ(caption(rankings(), 1), "Wages");
}

TEST_F(RankingsTest, GoldenBootFollowsItsMarkerAtLoadAndWhenAListCloses) {
  // Only 255 makes the list unavailable. 254, right beside it, and 0 both leave the button
  // enabled.
  for (const std::uint8_t marker : {std::uint8_t{255}, std::uint8_t{0}, std::uint8_t{254}}) {
    SCOPED_TRACE(int{marker});
    load(RankingsLeague(marker));
    const bool available = marker != 255;
    EXPECT_EQ(button(5)->isEnabled(), available);
    // The lock disables button 5 whatever the marker says, so closing has to work the state out
    // from the marker, or restore it, and not just enable the button.
    open(3);
    EXPECT_FALSE(button(5)->isEnabled());
    QTest::keyClick(rankings(), Qt::Key_Escape);
    EXPECT_EQ(button(5)->isEnabled(), available);
  }
}

TEST_F(RankingsTest, HeaderClicksResortTheRowsThroughTheCore) {
  for (const RankingsMode mode : {RankingsMode::kPlayers, RankingsMode::kTeams}) {
    SCOPED_TRACE(static_cast<int>(mode));
    open(mode == RankingsMode::kTeams ? 4 : 3);
    ReportListView* list = rankings();
    // Kept across all the clicks below, because a click's effect depends on the ones before it.
    // The same clicks go to this list and to the window, and the rows must agree after each.
    RankingsList expected = coreList(mode);
    // Two rows selected and one current before the clicks: they stay with their rows.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowPoint(list, 1));
    // Ctrl adds row 4 to row 1 and makes it the current row. Their ranks on opening are 002 and
    // 005, which identify the rows once sorting has moved them.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rowPoint(list, 4));
    // The rank is kept, not the row number, since the number stops meaning the same row after the
    // first sort.
    const QString current = cell(list, list->currentIndex().row(), 0);
    const int columns = columnCount(list);
    // The last column and column 0 are each clicked twice in a row, to cover a repeated click as
    // well as a change of column. The last column is 5 for players and 4 for teams.
    for (const int column : {columns - 1, columns - 1, 2, 0, 0, 1}) {
      SCOPED_TRACE(column);
      clickHeader(list, column);
      RankingsColumnClick(expected, column, QtLocale());
      EXPECT_EQ(shownRows(list), asShown(expected.rows));
      QStringList selected;
      for (int row : list->selectedRows()) selected << cell(list, row, 0);
      // Selected rows may come in their present order on screen, so the ranks are put in a fixed
      // order before they are compared.
      selected.sort();
      EXPECT_EQ(selected, (QStringList{"002", "005"}));
      EXPECT_EQ(cell(list, list->currentIndex().row(), 0), current);
    }
    QTest::keyClick(list, Qt::Key_Escape);
  }
}

TEST_F(RankingsTest, ThePopupMenuCopiesTheSelectedRowsToTheClipboard) {
  open(3);
  ReportListView* list = rankings();
  const RankingsList core = coreList(RankingsMode::kPlayers);
  QClipboard* clipboard = QGuiApplication::clipboard();
  // A marker text that shows whether Copy wrote anything while no row was selected.
  clipboard->setText(QStringLiteral("kept"));

  // Nothing selected: a right click below the last row selects nothing, and Copy copies nothing.
  const QPoint below(100, list->visualRect(list->model()->index(16, 0)).bottom() + 20);
  // The league has 14 + 2 + 1 = 17 players, so row 16 is the last, and a point 20 pixels below it
  // lies on no row.
  QTest::mouseClick(list->viewport(), Qt::RightButton, {}, below);
  ASSERT_TRUE(popupMenu()->isVisible());
  QStringList items;
  for (QAction* action : popupMenu()->actions()) items << WithoutAccessKey(action->text());
  EXPECT_EQ(items, (QStringList{"Copy", "Select All"}));
  // Escape here closes the menu only. The list stays open, and the steps below go on using it.
  QTest::keyClick(popupMenu(), Qt::Key_Escape);
  EXPECT_TRUE(list->selectedRows().empty());
  popupChooseAt(list, below, "Copy");
  EXPECT_TRUE(list->selectedRows().empty());
  EXPECT_EQ(clipboard->text(), "kept");

  // Rows 1 and 3, picked with Ctrl; a right click on a selected row keeps the selection.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowPoint(list, 3));
  // Row 3 is picked before row 1, yet the text is compared with rows 1 and 3 in that order:
  // copying follows the list, not the order of the clicks.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rowPoint(list, 1));
  popupChoose(list, 3, "Copy");
  const int picked[] = {1, 3};
  EXPECT_EQ(clipboard->text().toStdString(), *CopySelectedRows(core.rows, picked));
  // Each copied row ends with its own CR LF, the last one included, so two rows give two line
  // ends.
  EXPECT_EQ(clipboard->text().count("\r\n"), 2);

  // A right click on a row not selected selects it alone.
  popupChoose(list, 0, "Copy");
  // Only row 0 is in the text, so the earlier selection of rows 1 and 3 was replaced and not added
  // to.
  EXPECT_EQ(clipboard->text().toStdString(), RowText(core.rows[0]));

  popupChoose(list, 2, "Select All");
  EXPECT_EQ(list->selectedRows(), SelectAllRows(core.rows));
  popupChoose(list, 2, "Copy");
  EXPECT_EQ(clipboard->text().toStdString(), AllRowsText(core.rows));
  // The team is the last column, so its quoted name stands directly before the line end.
  EXPECT_TRUE(clipboard->text().contains("\"CASTLE ROVERS\"\r\n"));
  EXPECT_TRUE(isOpen(list)) << "the menu does not close the list";

  QTest::mouseClick(list->viewport(), Qt::MiddleButton, {}, rowPoint(list, 1));
  EXPECT_FALSE(popupMenu()->isVisible()) << "only the right button shows the menu";
}

TEST_F(RankingsTest, AListOpensAtItsFirstRowWhereverTheLastOneWasScrolled) {
  // A larger league than the fixture's, because the test needs lists long enough to scroll.
  load(fixture::DemoLeague());
  // The player list comes first and last, so it is also opened again after the other two were left
  // scrolled to their ends.
  for (const int buttonNumber : {3, 4, 5, 3}) {
    SCOPED_TRACE(buttonNumber);
    open(buttonNumber);
    ReportListView* list = rankings();
    EXPECT_TRUE(list->viewport()->rect().contains(rowPoint(list, 0)));
    QTest::keyClick(list, Qt::Key_End);
    // Without real scrolling the next pass would prove nothing, so the test stops if the first row
    // is still in view.
    ASSERT_FALSE(list->viewport()->rect().contains(rowPoint(list, 0))) << "scrolled down";
    QTest::keyClick(list, Qt::Key_Escape);
  }
}

// A double click on a row closes the list and shows the row's club, a player's row selected
// as a click on his name selects it, whatever the list's order; the right button's double click
// does nothing of the kind.
TEST_F(RankingsTest, ADoubleClickOnARowShowsItsClubWithThePlayersRowSelected) {
  // A null name stands for a row of the team list, where a club is picked and no player.
  struct Case {
    int button;
    int sortColumn;  // -1: the order the list opens in
    const char* name;
    const char* club;
  };
  const Case cases[] = {{3, -1, "WHITE", "BRAXTON"},       {3, 4, "SMITH", "ASHFORD"},
                        {3, 2, "McKAY", "CASTLE ROVERS"},  {5, -1, "BROWN", "ASHFORD"},
                        {4, -1, nullptr, "CASTLE ROVERS"}, {4, 1, nullptr, "BRAXTON"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name ? c.name : "club") + " in " + c.club);
    clickArrow(upDown(1), true);  // club 2 on show first, so that a change of club is seen
    open(c.button);
    if (c.sortColumn >= 0) clickHeader(rankings(), c.sortColumn);
    // The club's name is in column 4 of the team list and column 5 of the other two. In those two,
    // column 4 holds the player's name.
    const int nameColumn = c.button == 4 ? 4 : 5;
    int row = -1;
    for (int r = 0; r < rowCount(rankings()); ++r) {
      const bool isClub = cell(rankings(), r, nameColumn) == c.club;
      // The row is looked up by its text after the sort, since its number depends on the order.
      // Both club and player must match, which is what tells players of different clubs apart.
      if (isClub && (c.name == nullptr || cell(rankings(), r, 4) == c.name)) row = r;
    }
    ASSERT_GE(row, 0);
    doubleClick(rankings()->viewport(), Qt::RightButton, rowPoint(rankings(), row));
    // The right button may have brought up the pop-up menu, which would take the next mouse click
    // instead of the list.
    if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
    ASSERT_TRUE(isOpen(rankings())) << "the right button's double click is no pick";
    doubleClick(rankings()->viewport(), Qt::LeftButton, rowPoint(rankings(), row));
    EXPECT_FALSE(isOpen(rankings()));
    EXPECT_TRUE(action("FindPlayer1")->isEnabled()) << "the window is unlocked";
    EXPECT_EQ(text(1), c.club);
    // The club number in the state and the position of the arrows have to move together, or the
    // next click on an arrow would start from the wrong club.
    EXPECT_EQ(form->state().CurrentTeam, upDown(1)->position());
    // A club's row names no player, so no slot may be selected and the checks on a player's row do
    // not apply.
    if (c.name == nullptr) {
      EXPECT_EQ(form->state().SelectedSlot, kNoSlotSelected);
      continue;
    }
    // The player's row in the team view is found by name in boxes 2 to 19. The row is not the
    // slot: JONES is in slot 1 but stands in the first row.
    int shownRow = -1;
    for (int r = 0; r < 18; ++r) {
      if (text(2 + r) == c.name) shownRow = r;
    }
    ASSERT_GE(shownRow, 0);
    // The box's tag carries the slot of the player it shows, so it ties the row on screen to the
    // selected slot.
    EXPECT_EQ(form->state().SelectedSlot, TagOf(edit(2 + shownRow)));
    // Taken before the click on the same name. The double click should already have done all that
    // this click does, so the labels, the button's caption and its state must stay as they were.
    const std::vector<std::string> counts = {label(7), label(8), label(9), label(10)};
    const QString caption = button(2)->text();
    const bool enabled = button(2)->isEnabled();
    QTest::mouseClick(edit(2 + shownRow), Qt::LeftButton);
    EXPECT_EQ((std::vector<std::string>{label(7), label(8), label(9), label(10)}), counts);
    EXPECT_EQ(button(2)->text(), caption);
    EXPECT_EQ(button(2)->isEnabled(), enabled);
  }
}

}  // namespace
}  // namespace quintrell::editor
