// The Quintrell Editor — the league tables: the Leagues items, the table, reordering a
// division by dragging its rows, and closing the table.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QTest>

#include "report_window.h"
#include "reports/league_reorder.h"
#include "reports/league_table.h"
#include "text_codec.h"

namespace quintrell::editor {
namespace {

using fixture::PlayerSpec;

// Division 2's clubs "A".."V" at positions 1..22 in team number order, each with one player
// named after it; club "B" has a league record. `teamOnePlayed` is team 1's matches played.
fixture::SnapshotBuilder LeagueOfLetters(std::uint8_t teamOnePlayed = 0) {
  fixture::SnapshotBuilder b;
  // Team 1 is outside the division being dragged, yet its count of matches played decides whether
  // a drop is accepted.
  b.club(1).played = teamOnePlayed;
  // Index i maps to team 23 + i, so "A" is team 23 and "V" is team 44.
  for (int i = 0; i < 22; ++i) {
    const std::string letter(1, static_cast<char>('A' + i));
    fixture::ClubSpec& club = b.club(23 + i);
    club.name = letter;
    club.squad = {PlayerSpec{.name = "PLAYER " + letter, .strength = static_cast<std::uint8_t>(i)}};
  }
  // The record adds up, 10 + 5 + 2 = 17 matches, and makes one row differ from the zeros of the
  // others.
  fixture::ClubSpec& b2 = b.club(24);
  b2.played = 17;
  b2.won = 10;
  b2.drawn = 5;
  b2.lost = 2;
  b2.goalsFor = 31;
  b2.goalsAgainst = 12;
  return b;
}

// Loads the league of letters before each test and drives the table through its real menu items
// and mouse events. A test compares shownOrder(), read from the table's cells, with gameOrder(),
// read from the game's state, to see that a drop changed both alike.
class LeaguesTest : public ReportWindowTest {
 protected:
  void SetUp() override {
    load(LeagueOfLetters());
    activate();
  }
  void show(int division) {
    action(QStringLiteral("Division%1").arg(division).toLatin1().constData())->trigger();
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(isOpen(leagueTable()));
  }
  // The clubs of the table, in display order, by their one-letter names.
  [[nodiscard]] std::string shownOrder() const {
    std::string order;
    for (int i = 0; i < rowCount(leagueTable()); ++i) {
      // Column 1 is the Team column; column 0 holds the row number.
      order += cell(leagueTable(), i, 1).toStdString();
    }
    return order;
  }
  // The division's clubs as the game holds them: the Teams captions of team numbers 23..44.
  [[nodiscard]] std::string gameOrder() const {
    std::string order;
    for (int team = 23; team <= 44; ++team) order += form->state().game->teamCaption[team];
    return order;
  }
  // A left-button drag from row `from` to `to` in the viewport, as the mouse moves it.
  void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* viewport = leagueTable()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, modifiers, from);
    // Out past the drag distance first, so that a row can be dropped where it started.
    const QPoint out = from + QPoint(QApplication::startDragDistance() + 4, 0);
    // This first move goes sideways by more than the start distance, so the row under the mouse
    // does not change while the drag begins.
    QTest::mouseMove(viewport, out);
    // The rest of the way is cut into quarters. The loop visits the first three, and the move
    // after it goes to the exact end point, whatever rounding the steps had.
    const QPoint step = (to - out) / 4;
    for (int i = 1; i <= 3; ++i) QTest::mouseMove(viewport, out + step * i);
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, modifiers, to);
  }
  void dragRow(int from, int to) {
    drag(rowPoint(leagueTable(), from), rowPoint(leagueTable(), to));
  }
  // A point 30 pixels under the bottom of row 21, the last of the 22, where no row is hit.
  [[nodiscard]] QPoint belowTheLastRow() const {
    const QRect last = leagueTable()->visualRect(leagueTable()->model()->index(21, 0));
    return {last.center().x(), last.bottom() + 30};
  }
};

TEST_F(LeaguesTest, EachItemShowsItsDivisionsTable) {
  const QStringList captions = {"#", "Team", "P", "W", "D", "L", "F", "A", "PTS"};
  const std::vector<int> widths = {26, 252, 32, 32, 32, 32, 39, 39, 48};
  for (int division = 1; division <= 3; ++division) {
    SCOPED_TRACE(division);
    QAction* item = action(QStringLiteral("Division%1").arg(division).toLatin1().constData());
    // The tag, 64, 128 or 192, is the same value ShowLeagueTable takes to choose the division.
    EXPECT_EQ(TagOf(item), 64 * division);
    show(division);
    ReportListView* table = leagueTable();
    EXPECT_EQ(table->parentWidget(), form->centralWidget());
    EXPECT_EQ(table->geometry(), QRect(6, 0, 536, 524));
    EXPECT_EQ(table->font().family(), "Arial");
    EXPECT_EQ(table->font().pointSize(), 11);
    EXPECT_TRUE(table->font().bold());
    EXPECT_EQ(table->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(QApplication::focusWidget(), table);
    EXPECT_FALSE(edit(1)->isVisible());
    // While the table is open the edit boxes are hidden and the Options menu is disabled.
    EXPECT_FALSE(control<QMenu>("Options1")->menuAction()->isEnabled());
    ASSERT_EQ(columnCount(table), 9);
    for (int col = 0; col < 9; ++col) {
      EXPECT_EQ(caption(table, col), captions[col]);
      EXPECT_EQ(table->header()->sectionSize(col), widths[static_cast<std::size_t>(col)]);
      EXPECT_EQ(table->header()->sectionResizeMode(col), QHeaderView::Fixed);
    }
    // The expected rows are computed from the same game, so this line checks the display and not
    // the figures themselves.
    EXPECT_EQ(shownRows(table), asShown(ShowLeagueTable(*form->state().game, 64 * division).rows));
    // The table has to be closed before the next round can open another division's.
    QTest::keyClick(table, Qt::Key_Escape);
    EXPECT_FALSE(isOpen(table));
    EXPECT_TRUE(edit(1)->isVisible());
  }
  show(2);
  // Row 1 is club B: 10 × 3 + 5 = 35 points.
  EXPECT_EQ(cell(leagueTable(), 1, 8), "35") << "10 won, 5 drawn";
  EXPECT_EQ(cell(leagueTable(), 0, 8), "00");
}

TEST_F(LeaguesTest, DraggedRowsGoJustAboveTheRowTheyAreDroppedOn) {
  struct Case {
    const char* name;
    std::vector<int> picked;  // clicked in turn, the later ones with Ctrl
    int from;                 // the row the drag starts on
    int onto;                 // -1: below the last row
    const char* order;
  };
  // The dragged rows are taken out and put back, in table order, directly above the target. A on
  // row 3 lands between C and D; on row 1 it is already just above B, so nothing changes. With B,
  // D and F selected and D as the target, D stays and B and F go above it: A, C, B, F, D. A
  // negative target stands for the space under the list and appends the rows.
  const Case cases[] = {
      {"first onto the fourth", {0}, 0, 3, "BCADEFGHIJKLMNOPQRSTUV"},
      {"onto the row just below", {0}, 0, 1, "ABCDEFGHIJKLMNOPQRSTUV"},
      {"two rows lower", {0}, 0, 2, "BACDEFGHIJKLMNOPQRSTUV"},
      {"onto the row just above", {1}, 1, 0, "BACDEFGHIJKLMNOPQRSTUV"},
      {"two below the last", {0, 5}, 5, -1, "BCDEGHIJKLMNOPQRSTUVAF"},
      {"rows 2 and 3 onto row 7", {1, 2}, 2, 6, "ADEFBCGHIJKLMNOPQRSTUV"},
      {"a selected target stays", {5, 3, 1}, 3, 3, "ACBFDEGHIJKLMNOPQRSTUV"},
      {"a row pressed alone", {1, 2}, 9, 0, "JABCDEFGHIKLMNOPQRSTUV"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs the untouched order A to V, because the drop of the case before has changed
    // the game.
    load(LeagueOfLetters());
    show(2);
    ReportListView* table = leagueTable();
    for (std::size_t i = 0; i < c.picked.size(); ++i) {
      // The first click has no modifier and so replaces any selection; the Ctrl clicks then add to
      // it.
      QTest::mouseClick(table->viewport(), Qt::LeftButton,
                        i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                        rowPoint(table, c.picked[i]));
    }
    // What the core does with the same selection and target, on a copy of the game.
    Game expected = *form->state().game;
    // 128 is the tag of division 2, 64 × 2.
    LeagueTable expectedTable = ShowLeagueTable(expected, 128);
    // A press on a row that is not selected selects it alone before the drag.
    const bool pressedSelected =
        std::find(c.picked.begin(), c.picked.end(), c.from) != c.picked.end();
    // Read before the drag, because the drop moves the selection to the rows' new places. In the
    // case that presses row 9 while rows 1 and 2 are selected, the list is just {9}.
    const std::vector<int> dragged =
        pressedSelected ? table->selectedRows() : std::vector<int>{c.from};
    drag(rowPoint(table, c.from), c.onto < 0 ? belowTheLastRow() : rowPoint(table, c.onto));
    (void)LeagueTableDragDrop(expected, expectedTable, dragged,
                              c.onto < 0 ? std::nullopt : std::optional<int>(c.onto));
    EXPECT_EQ(shownOrder(), c.order);
    EXPECT_EQ(gameOrder(), c.order);
    EXPECT_EQ(shownRows(table), asShown(expectedTable.rows));
    // Comparing the whole image also catches a byte changed outside the division; the address
    // table is not covered by it and is compared on the next line.
    EXPECT_EQ(image(), expected.image);
    EXPECT_EQ(form->state().game->tables.teamRecordAddress, expected.tables.teamRecordAddress);
    EXPECT_TRUE(isOpen(table));
    QTest::keyClick(table, Qt::Key_Escape);
  }
}

TEST_F(LeaguesTest, TheDroppedRowsStaySelectedWhereTheyLand) {
  show(2);
  ReportListView* table = leagueTable();
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowPoint(table, 1));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, rowPoint(table, 2));
  drag(rowPoint(table, 2), rowPoint(table, 6));
  // B and C leave rows 1 and 2, which moves G up from row 6 to row 4. Inserted above it they
  // occupy rows 4 and 5, and G is on row 6 again.
  EXPECT_EQ(table->selectedRows(), (std::vector<int>{4, 5}));
  for (int row = 0; row < 22; ++row) {
    // The first column is numbered by place, not by club: after the drop it still runs from "01"
    // to "22".
    EXPECT_EQ(cell(table, row, 0), QStringLiteral("%1").arg(row + 1, 2, 10, QChar('0')));
  }
}

TEST_F(LeaguesTest, NothingIsDroppedOnceTeamOneHasPlayedOrOutsideTheList) {
  struct Case {
    const char* name;
    std::uint8_t teamOnePlayed;
    bool outside;
  };
  // The first case is a drag that would move a row if team 1 had not played, the second ends
  // outside the viewport, and the third never travels the drag distance.
  const Case cases[] = {{"team 1 has played", 1, false},
                        {"let go outside the list", 0, true},
                        {"a press and release without a move", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(LeagueOfLetters(c.teamOnePlayed));
    show(2);
    ReportListView* table = leagueTable();
    const GameImage before = image();
    if (c.outside) {
      // A y of -10 is above the viewport's top edge.
      drag(rowPoint(table, 0), QPoint(rowPoint(table, 3).x(), -10));
    } else if (c.teamOnePlayed != 0) {
      drag(rowPoint(table, 0), rowPoint(table, 5));
    } else {
      QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowPoint(table, 0));
    }
    EXPECT_EQ(shownOrder(), "ABCDEFGHIJKLMNOPQRSTUV");
    EXPECT_EQ(image(), before);
    // The press alone selects row 0, so the selection is the same in all three cases.
    EXPECT_EQ(table->selectedRows(), std::vector<int>{0});
    QTest::keyClick(table, Qt::Key_Escape);
  }
}

TEST_F(LeaguesTest, ClosingTheTableShowsTheNewOrderInTheTeamsMenuAndTheView) {
  // Puts the division's second club on show first, so that the reorder changes which club its
  // number stands for.
  action("team24")->trigger();
  EXPECT_EQ(text(1), "B");
  show(2);
  dragRow(0, 3);  // A goes below C: B, C, A, D, ...
  EXPECT_EQ(WithoutAccessKey(action("team23")->text()), "A") << "the menu follows at closing";
  QTest::mouseClick(button(3), Qt::LeftButton);
  EXPECT_FALSE(isOpen(rankings())) << "the window stays locked";
  // Q closes the table as Escape does in the other tests.
  QTest::keyClick(leagueTable(), Qt::Key_Q);
  EXPECT_FALSE(isOpen(leagueTable()));
  const char* order = "BCADEFGHIJKLMNOPQRSTUV";
  for (int team = 23; team <= 44; ++team) {
    // Team 23 takes the first letter of the order, so the menu must now read B, C, A, D and on.
    EXPECT_EQ(action(QStringLiteral("team%1").arg(team).toLatin1().constData())->text(),
              QString(QChar(order[team - 23])));
  }
  // Closing keeps the number 24 and redraws the view. The second place has passed from B to C, so
  // the boxes show C and its player, and no player slot stays selected.
  EXPECT_EQ(form->state().CurrentTeam, 24) << "the team number stays";
  EXPECT_EQ(text(1), "C") << "and names another club now";
  EXPECT_EQ(text(2), "PLAYER C");
  EXPECT_EQ(form->state().SelectedSlot, 99);
  EXPECT_FALSE(button(2)->isEnabled());
  EXPECT_TRUE(button(3)->isEnabled());
  EXPECT_TRUE(control<QMenu>("Options1")->menuAction()->isEnabled());
}

TEST_F(LeaguesTest, ThePopupMenuCopiesTheTableRows) {
  show(2);
  ReportListView* table = leagueTable();
  popupChoose(table, 3, "Select All");
  popupChoose(table, 3, "Copy");
  const LeagueTable core = ShowLeagueTable(*form->state().game, 128);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), AllRowsText(core.rows));
  // A plain click drops the selection of all rows, so the next Copy takes row 21 alone: nine
  // fields joined by commas and ended by a carriage return and line feed.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowPoint(table, 21));
  popupChoose(table, 21, "Copy");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "22,V,00,00,00,00,00,00,00\r\n");
}

// A double click on a row of a table closes it and shows that club, after a reorder too; a
// drag from the same row still moves it.
TEST_F(LeaguesTest, ADoubleClickOnARowShowsThatClub) {
  show(2);
  dragRow(0, 3);
  ASSERT_EQ(shownOrder().substr(0, 4), "BCAD");
  // A double click with the right button must leave the table open. A popup menu it may have
  // opened is closed next, or it would take the clicks that follow.
  doubleClick(leagueTable()->viewport(), Qt::RightButton, rowPoint(leagueTable(), 2));
  if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
  ASSERT_TRUE(isOpen(leagueTable()));
  doubleClick(leagueTable()->viewport(), Qt::LeftButton, rowPoint(leagueTable(), 2, 1));
  EXPECT_FALSE(isOpen(leagueTable()));
  EXPECT_EQ(text(1), "A");
  // A is on row 2 after the drag, and 23 + 2 = 25. The view has to go by the new order, not by A's
  // former number 23.
  EXPECT_EQ(form->state().CurrentTeam, 25) << "A is third in the division now";
  EXPECT_EQ(upDown(1)->position(), 25);
  EXPECT_EQ(gameOrder().substr(0, 4), "BCAD");

  show(2);
  // The reopened table still shows B, C, A, D, so dragging row 2 onto row 0 restores the
  // alphabetical start.
  dragRow(2, 0);
  EXPECT_EQ(shownOrder().substr(0, 4), "ABCD");
}

}  // namespace
}  // namespace quintrell::editor
