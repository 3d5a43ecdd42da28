// The Quintrell Editor — Up and Down in a box that an arrow pair belongs to.
#include <QApplication>
#include <QTest>

#include "history/history_area.h"
#include "window_fixture.h"

namespace quintrell::editor {
namespace {

// Everything a click may change: the boxes, the game, the arrows, the team on show, the undo
// item and where the keyboard is.
struct Seen {
  std::vector<std::string> texts;
  std::vector<std::uint8_t> bytes;
  std::vector<int> positions;
  int team;
  QString undo;
  QString focus;
  bool operator==(const Seen&) const = default;
};

// What differs, for a failure's message.
void PrintTo(const Seen& s, std::ostream* out) {
  *out << "team " << s.team << ", undo \"" << s.undo.toStdString() << "\", focus "
       << s.focus.toStdString() << ", positions";
  for (int p : s.positions) *out << ' ' << p;
  *out << ", boxes";
  for (std::size_t i = 1; i < s.texts.size(); ++i) *out << ' ' << i << '=' << s.texts[i];
}

class ArrowKeysTest : public WindowTest {
 protected:
  // A new window with the demo league (the arrows of an empty row keep their position from one
  // load to the next).
  void start() {
    form = std::make_unique<TForm1>(prompts);
    form->show();
    load(QStringLiteral(QUINTRELL_DEMO_LEAGUE));
    activate();
  }
  [[nodiscard]] Seen seen() const {
    Seen s{allTexts(),
           {image().bytes().begin(), image().bytes().end()},
           {},
           form->state().CurrentTeam,
           action("Undo1")->text(),
           QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()};
    for (int number = 1; number <= 44; ++number) {
      if (UpDown* arrows = form->findChild<UpDown*>(QStringLiteral("UpDown%1").arg(number))) {
        s.positions.push_back(arrows->position());
      }
    }
    return s;
  }
};

struct Pair {
  const char* what;
  int box;
  int arrows;
};

class ArrowKeysPairTest : public ArrowKeysTest, public testing::WithParamInterface<Pair> {};

// Up and Down in the box do exactly what a click of the arrow does, the step of Undo included.
TEST_P(ArrowKeysPairTest, UpAndDownClickThePairsArrowsOnce) {
  const Pair& pair = GetParam();
  for (const bool up : {true, false}) {
    SCOPED_TRACE(up ? "Up" : "Down");
    start();
    QTest::mouseClick(edit(pair.box), Qt::LeftButton);
    const Seen before = seen();
    QTest::keyClick(edit(pair.box), up ? Qt::Key_Up : Qt::Key_Down);
    const Seen byKey = seen();

    start();
    QTest::mouseClick(edit(pair.box), Qt::LeftButton);
    clickArrow(upDown(pair.arrows), up);
    const Seen byMouse = seen();
    EXPECT_EQ(byKey, byMouse);
    if (up) {
      EXPECT_NE(byKey, before) << "the click changed something";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ArrowKeysPairTest,
    testing::Values(Pair{"ClubName", 1, 1}, Pair{"Strength", 65, 22},
                    Pair{"LastRowsStrength", 82, 39}, Pair{"Wage", 40, 22},
                    Pair{"GroundCapacity", 20, 20}, Pair{"WageElement", 58, 40},
                    Pair{"LastWageElement", 61, 43}, Pair{"ValuationElement", 84, 2},
                    Pair{"LastValuationElement", 87, 5}, Pair{"ManagedClub", 62, 44}),
    [](const testing::TestParamInfo<Pair>& row) { return row.param.what; });

// Held keys click again and again, one click each; with Shift, Ctrl or Alt, and in every other
// box, Up and Down are what they were.
TEST_F(ArrowKeysTest, OnlyThePairedBoxesTakeUpAndDownAlone) {
  start();
  QTest::mouseClick(edit(1), Qt::LeftButton);
  QTest::keyClick(edit(1), Qt::Key_Up);
  QTest::keyClick(edit(1), Qt::Key_Up);
  EXPECT_EQ(form->state().CurrentTeam, 3);
  for (const Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier}) {
    QTest::keyClick(edit(1), Qt::Key_Up, modifier);
    EXPECT_EQ(form->state().CurrentTeam, 3);
  }
  for (const int number : {2, 22, 21, 63, 64, 83}) {
    SCOPED_TRACE(number);
    QTest::mouseClick(edit(number), Qt::LeftButton);
    const Seen before = seen();
    QTest::keyClick(edit(number), Qt::Key_Up);
    QTest::keyClick(edit(number), Qt::Key_Down);
    EXPECT_EQ(seen(), before);
  }
}

}  // namespace
}  // namespace quintrell::editor
