// The Quintrell Editor — the hover reports: the hint window over the rankings list, built
// afresh at every movement of the pointer, and the "Hints" box.
#include "reports/hints.h"

#include <QCheckBox>
#include <QCursor>
#include <QScreen>
#include <QTest>

#include "hints/hint_window.h"
#include "qt_locale.h"
#include "report_window.h"
#include "text_codec.h"

namespace quintrell::editor {
namespace {

using fixture::PlayerSpec;

// Moves the pointer over an open rankings list and checks the hint window's text, its place and
// what takes it away. The expected text comes from report(), which opens the same list from the
// form's game through the core and asks it for the cell's report; the tables fix just how some of
// these texts begin. A list must be opened by its button before cell() or point() is used, since
// both work on the rankings view. The hint's place is measured from the real cursor, so it is
// checked right after a move.
fixture::SnapshotBuilder HintLeague() {
  fixture::SnapshotBuilder b;
  b.club(1).name = "ASHFORD";
  b.club(1).lastHomeGate = 12345;
  // JONES and GREEN share a strength of 27, which gives the strength report its count of 002.
  b.club(1).squad = {
      PlayerSpec{.name = "SMITH", .position = 1, .games = 12, .goals = 3, .strength = 200},
      PlayerSpec{.name = "JONES", .position = 4, .injured = true, .strength = 27}};
  b.club(2).name = "BRAXTON ROVERS";
  b.club(2).squad = {PlayerSpec{.name = "GREEN", .position = 9, .reserve = true, .strength = 27}};
  b.scoutText(0xC8A4, "SAFE HANDS").scoutText(0xC9A4, "A GOOD KEEPER");
  return b;
}

class HintsTest : public ReportWindowTest {
 protected:
  void SetUp() override {
    load(HintLeague());
    activate();
  }
  [[nodiscard]] HintWindow* hintWindow() const {
    return form->findChild<HintWindow*>("HintWindow");
  }
  [[nodiscard]] bool hintShown() const {
    // A hint window that was not created yet counts as not shown, so this can be asked before the
    // first hover.
    return hintWindow() != nullptr && hintWindow()->isVisible();
  }
  // The core's report for a cell, as the hint window shows it.
  [[nodiscard]] QString report(RankingsMode mode, int row, int column) const {
    const Game& game = *form->state().game;
    const RankingsList list = OpenRankingsList(game, mode, QtLocale());
    const std::optional<std::string> text = HoverReport(game, list, row, column, QtLocale());
    // EXPECT, as an ASSERT cannot be used in a function that returns a value; value_or covers the
    // cell without a report.
    EXPECT_TRUE(text.has_value());
    // The core gives Windows-1252 text with carriage returns between lines, while the window holds
    // line feeds.
    return FromCp1252(text.value_or("")).replace('\r', '\n');
  }
  // A point over `column` of `row` in the rankings list's viewport.
  [[nodiscard]] QPoint cell(int row, int column) const { return rowPoint(rankings(), row, column); }
  // The move goes to the viewport, where an item view receives its mouse events and where cell()
  // measures its points.
  void point(QPoint at) { QTest::mouseMove(rankings()->viewport(), at); }
  // 20 pixels below the pointer, at its left unless that would take the hint off the screen.
  static void expectJustBelowThePointer(const HintWindow* hint) {
    const QPoint pointer = QCursor::pos();
    const QRect screen = hint->screen()->geometry();
    EXPECT_EQ(hint->y(), pointer.y() + 20);
    // QRect::right() is the last pixel inside, hence the + 1. On a screen 800 pixels wide starting
    // at 0, a hint of 120 starts at 680 at the furthest: a pointer at 750 gives 680, one at 300
    // gives 300.
    EXPECT_EQ(hint->x(), std::min(pointer.x(), screen.right() + 1 - hint->width()));
    EXPECT_TRUE(screen.contains(hint->geometry()));
  }
};

TEST_F(HintsTest, PointingAtACellShowsItsReportJustBelowThePointer) {
  struct Case {
    int button;
    RankingsMode mode;
    int row;
    int column;
    const char* firstLine;
  };
  // Where firstLine is nullptr the text is compared with the core's report and nothing more.
  const Case cases[] = {
      {3, RankingsMode::kPlayers, 1, 0, "Rank: 002"},
      {3, RankingsMode::kPlayers, 0, 1, "002 players with wages 040"},
      {3, RankingsMode::kPlayers, 1, 2, "002 players with strength 027"},
      {3, RankingsMode::kPlayers, 0, 3, "001 players at position 04"},
      {3, RankingsMode::kPlayers, 0, 4, "JONES\nPlayed: 00 Scored: 000 Status: Injured\n"},
      {3, RankingsMode::kPlayers, 2, 5, nullptr},
      {5, RankingsMode::kGoldenBoot, 0, 1, "001 players have scored 003 goals"},
      {5, RankingsMode::kGoldenBoot, 0, 4, "SMITH"},
      {4, RankingsMode::kTeams, 0, 1, "Wages: "},
      {4, RankingsMode::kTeams, 1, 4, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "button " << c.button << " row " << c.row << " column " << c.column);
    // Opened anew for each case, because the Escape at the end of the pass closes the list.
    open(c.button);
    point(cell(c.row, c.column));
    ASSERT_TRUE(hintShown());
    HintWindow* hint = hintWindow();
    const QString expected = report(c.mode, c.row, c.column);
    EXPECT_EQ(hint->text(), expected);
    if (c.firstLine != nullptr) {
      EXPECT_TRUE(expected.startsWith(c.firstLine)) << expected.toStdString();
    }
    expectJustBelowThePointer(hint);
    EXPECT_EQ(hint->size(), hint->sizeHint()) << "sized to its text";
    EXPECT_EQ(hint->font().family(), "Arial");
    EXPECT_EQ(hint->font().pointSize(), 8);
    EXPECT_TRUE(hint->font().bold());
    QTest::keyClick(rankings(), Qt::Key_Escape);
    EXPECT_FALSE(hintShown()) << "closing the list takes the hint away";
  }
}

TEST_F(HintsTest, OverNoCellTheLastReportStaysAndFollowsThePointer) {
  open(3);
  const QString nameReport = report(RankingsMode::kPlayers, 0, 4);
  point(cell(0, 4));
  ASSERT_EQ(hintWindow()->text(), nameReport);
  // Row 2 is the last of the three players, so the first place is in the empty space below the
  // rows; the second is level with row 1 but beside its cells.
  const QRect last = rankings()->visualRect(rankings()->model()->index(2, 0));
  const QPoint places[] = {{60, last.bottom() + 40}, {520, cell(1, 0).y()}};
  for (const QPoint at : places) {
    point(at);
    EXPECT_TRUE(hintShown());
    EXPECT_EQ(hintWindow()->text(), nameReport);
    expectJustBelowThePointer(hintWindow());
  }
  point(cell(1, 0));
  EXPECT_EQ(hintWindow()->text(), "Rank: 002") << "built afresh for the next cell";
  QTest::keyClick(rankings(), Qt::Key_Down);
  EXPECT_FALSE(hintShown()) << "a key takes it away";
  // Brings the hint back after the key, or the mouse button would have nothing to take away.
  point(cell(1, 1));
  ASSERT_TRUE(hintShown());
  QTest::mousePress(rankings()->viewport(), Qt::LeftButton, {}, cell(1, 1));
  EXPECT_FALSE(hintShown()) << "so does a mouse button";
  QTest::mouseRelease(rankings()->viewport(), Qt::LeftButton, {}, cell(1, 1));
  QTest::mouseMove(form.get(), QPoint(300, form->height() - 5));
  EXPECT_FALSE(hintShown()) << "the pointer left the list";
}

TEST_F(HintsTest, WithTheHintsBoxUncheckedNothingShows) {
  // Must come before the list is opened, as the box is disabled while a list is on show.
  QTest::mouseClick(control<QCheckBox>("CheckBox1"), Qt::LeftButton);
  ASSERT_FALSE(control<QCheckBox>("CheckBox1")->isChecked());
  open(3);
  EXPECT_FALSE(control<QCheckBox>("CheckBox1")->isEnabled()) << "the box cannot change now";
  point(cell(0, 4));
  point(cell(1, 1));
  EXPECT_FALSE(hintShown());
  QTest::keyClick(rankings(), Qt::Key_Escape);
  // The load alone has to check the box again; nothing clicks it a second time.
  load(HintLeague());
  EXPECT_TRUE(control<QCheckBox>("CheckBox1")->isChecked()) << "checked at every load";
  open(3);
  point(cell(0, 1));
  EXPECT_TRUE(hintShown());
}

}  // namespace
}  // namespace quintrell::editor
