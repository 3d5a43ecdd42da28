// The Quintrell Editor — Edit › Undo and Redo on the real window: every kind of step, merged
// keystrokes, the shortcuts from a box, the lock, loads and saves.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "history/history_area.h"
#include "report_window.h"
#include "window/form_controls.h"
#include "window/shape.h"

namespace quintrell::editor {
namespace {

using fixture::PlayerSpec;

// Club 1 ALBION, managed: 16 players of four letters (a fifth takes one more byte of the pool),
// money, a gate and the league's elements with room between them; one injury in the table.
fixture::SnapshotBuilder UndoLeague() {
  fixture::SnapshotBuilder b;
  b.club(1).name = "ALBION";
  for (int i = 0; i < 16; ++i) {
    b.club(1).squad.push_back(PlayerSpec{.name = std::string("ALF") + char('A' + i),
                                         .position = 1 + i % 11,
                                         .strength = static_cast<std::uint8_t>(0x1B + i)});
  }
  b.club(1).balance = 50000;
  b.club(1).averageGate = 3000;
  b.club(2).squad.push_back(PlayerSpec{.name = "BEN", .strength = 0x40});
  b.wageElements(1, {10, 20, 30, 40}).valuationElements(1, {100, 200, 300, 400});
  b.managedTeam(1).managerRating(40 * 655);
  b.poke(0x61D8, 3);
  return b;
}

// Everything the window shows of a game, the Edit menu aside.
struct Shown {
  std::vector<std::string> texts;
  std::vector<bool> enabled;
  std::vector<int> arrows;
  QColor swatch;
  int team = 0;
  friend bool operator==(const Shown&, const Shown&) = default;
};

void PrintTo(const Shown& shown, std::ostream* os) {
  *os << "team " << shown.team << ":";
  for (const std::string& text : shown.texts) *os << " [" << text << "]";
}

class UndoTest : public ReportWindowTest {
 protected:
  void SetUp() override {
    load(UndoLeague());
    activate();
  }

  [[nodiscard]] Shown shown() const {
    const FormControls& c = form->controls();
    Shown s;
    s.texts = allTexts();
    for (const QLabel* label : c.label) {
      if (label != nullptr) s.texts.push_back(label->text().toStdString());
    }
    for (const QPushButton* button : c.button) {
      if (button == nullptr) continue;
      s.texts.push_back(button->text().toStdString());
      s.enabled.push_back(button->isEnabled());
    }
    for (int team = 1; team <= 66; ++team) {
      s.texts.push_back(form->menu().team[team]->text().toStdString());
    }
    for (const QAction* item : {form->menu().repairPrinting1, form->menu().repairJobOffer1,
                                form->menu().spellingmistakes1}) {
      s.enabled.push_back(item->isChecked());
    }
    for (const UpDown* arrows : c.upDown) {
      if (arrows != nullptr) s.arrows.push_back(arrows->position());
    }
    s.swatch = c.shape1->brushColour();
    s.team = form->state().CurrentTeam;
    return s;
  }
  [[nodiscard]] std::vector<std::uint8_t> bytes() const {
    return {image().bytes().begin(), image().bytes().end()};
  }
  [[nodiscard]] std::string undoCaption() const { return caption("Undo1"); }
  [[nodiscard]] std::string redoCaption() const { return caption("Redo1"); }
  [[nodiscard]] std::string caption(const char* item) const {
    return WithoutAccessKey(action(item)->text()).toStdString();
  }
  [[nodiscard]] const EditHistory& history() const { return form->history().history(); }

  // A key combination to whatever has the keyboard, as the user presses i
  static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
  }
  static void undo() { press(Qt::Key_Z); }
  static void redo() { press(Qt::Key_Y); }

  // Keys typed into a box after a click into it: at the end of its text, or over all of i
  void type(int number, const char* keys, bool over = false) {
    QLineEdit* box = edit(number);
    if (over) {
      selectAll(box);
    } else {
      QTest::mouseClick(box, Qt::LeftButton);
      QTest::keyClick(box, Qt::Key_End);
    }
    QTest::keyClicks(box, QString::fromLatin1(keys));
  }
  void clickArrow(int number, bool up = true) { WindowTest::clickArrow(upDown(number), up); }
  // Alt+letter on the menu bar, then the letters of the items, from the club name box.
  void choose(std::initializer_list<Qt::Key> keys) {
    QTest::mouseClick(edit(1), Qt::LeftButton);
    auto key = keys.begin();
    QTest::keyClick(edit(1), *key, Qt::AltModifier);
    for (++key; key != keys.end(); ++key) {
      QWidget* menu = QApplication::activePopupWidget();
      ASSERT_NE(menu, nullptr);
      QTest::keyClick(menu, *key);
    }
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
  }
  void transferFirstPlayer() {
    QTest::mouseClick(edit(2), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("Button2"), Qt::LeftButton);
    auto* list = form->findChild<QListWidget*>(QStringLiteral("DestinationList"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    doubleClick(list->viewport(), Qt::LeftButton, list->visualItemRect(list->item(1)).center());
    ASSERT_FALSE(list->isVisible());
  }
  void reorderDivisionOne() {
    choose({Qt::Key_O, Qt::Key_L, Qt::Key_D});
    ReportListView* table = leagueTable();
    ASSERT_TRUE(isOpen(table));
    QWidget* viewport = table->viewport();
    const QPoint from = rowPoint(table, 0);
    const QPoint to = rowPoint(table, 4);
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, from + QPoint(QApplication::startDragDistance() + 4, 0));
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    QTest::keyClick(table, Qt::Key_Escape);
    ASSERT_FALSE(isOpen(table));
  }
};

// Each kind of step, made as the user makes it, is one step: Undo gives back the image byte for
// byte and every text, mark and arrow of the window, Redo the edited image, and the Undo item
// names the step.
TEST_F(UndoTest, EveryKindOfStepIsUndoneWholeAndRedone) {
  struct Case {
    const char* undoCaption;
    std::function<void()> step;
  };
  const Case cases[] = {
      {"Undo Rename Club", [this] { type(1, "s"); }},
      {"Undo Rename Player", [this] { type(2, "k"); }},
      {"Undo Position", [this] { type(22, "7", true); }},
      {"Undo Strength", [this] { type(65, "200", true); }},
      {"Undo Strength Level", [this] { clickArrow(22); }},
      {"Undo Wage Element", [this] { clickArrow(40); }},
      {"Undo Valuation Element", [this] { clickArrow(2); }},
      {"Undo Ground Capacity", [this] { clickArrow(20); }},
      {"Undo Average Gate", [this] { type(21, "4321", true); }},
      {"Undo Balance", [this] { type(83, "123456", true); }},
      {"Undo Managed Club", [this] { clickArrow(44); }},
      {"Undo Managed Balance", [this] { type(63, "777", true); }},
      {"Undo Manager Rating", [this] { type(64, "90", true); }},
      {"Undo Clear Injuries",
       [this] {
         auto* button = control<QPushButton>("Button1");
         QTest::mouseClick(button, Qt::LeftButton);
         // "Done!" is shown for half a second; the caption is not the game's.
         for (int i = 0; i < 200 && button->text() == "Done!"; ++i) QTest::qWait(10);
       }},
      {"Undo Transfer", [this] { transferFirstPlayer(); }},
      {"Undo Club Colour", [this] { QTest::mouseClick(control<Shape>("Shape1"), Qt::LeftButton); }},
      {"Undo Repair Printing",
       [this] {
         choose({Qt::Key_O, Qt::Key_F, Qt::Key_R});
       }},
      {"Undo Reorder Division", [this] { reorderDivisionOne(); }},
      // Keystrokes in one box, the next club found by F3 from it between them, are one step
      // that began on club 1 and ended on club 2.
      {"Undo Strength",
       [this] {
         press(Qt::Key_F);
         QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("BEN"));
         type(65, "200", true);
         QTest::keyClick(edit(65), Qt::Key_F3);
         ASSERT_EQ(form->state().CurrentTeam, 2);
         QTest::keyClick(edit(65), Qt::Key_A, Qt::ControlModifier);
         QTest::keyClicks(edit(65), QStringLiteral("9"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.undoCaption);
    const std::vector<std::uint8_t> before = bytes();
    const Shown shownBefore = shown();
    c.step();
    const std::vector<std::uint8_t> edited = bytes();
    const int teamEdited = form->state().CurrentTeam;
    ASSERT_NE(edited, before);
    EXPECT_EQ(undoCaption(), c.undoCaption);
    EXPECT_TRUE(action("Undo1")->isEnabled());

    undo();
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(shown(), shownBefore);
    EXPECT_EQ(undoCaption(), "Undo") << "the whole change was one step";
    EXPECT_FALSE(action("Undo1")->isEnabled());
    EXPECT_EQ(redoCaption(), std::string("Redo") + (c.undoCaption + 4));

    redo();
    EXPECT_EQ(bytes(), edited);
    EXPECT_EQ(form->state().CurrentTeam, teamEdited) << "the club the step ended on";
    EXPECT_EQ(redoCaption(), "Redo");
    EXPECT_FALSE(action("Redo1")->isEnabled());
    undo();
    ASSERT_EQ(bytes(), before);
  }
}

// Undo and Redo show the club as a fresh showing of it shows it (the club chosen again from
// the Teams menu), "Team Value" included, though the edit itself left some lines as they were.
TEST_F(UndoTest, UndoAndRedoShowTheClubAsAFreshShowingDoes) {
  struct Case {
    const char* what;
    std::function<void()> step;
  };
  const Case cases[] = {
      {"a strength typed", [this] { type(65, "200", true); }},
      {"a strength level", [this] { clickArrow(22); }},
      {"a wage element", [this] { clickArrow(40); }},
      {"a valuation element", [this] { clickArrow(2); }},
      {"a player renamed", [this] { type(2, "k"); }},
      {"a transfer", [this] { transferFirstPlayer(); }},
  };
  const auto freshShowing = [this] {
    action(QStringLiteral("team%1").arg(form->state().CurrentTeam).toLatin1().constData())
        ->trigger();
    return shown();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.step();
    ASSERT_TRUE(action("Undo1")->isEnabled());
    for (const bool forwards : {false, true}) {
      SCOPED_TRACE(forwards ? "redo" : "undo");
      forwards ? redo() : undo();
      const Shown afterMove = shown();
      EXPECT_EQ(afterMove, freshShowing());
    }
    undo();
  }
}

TEST_F(UndoTest, KeystrokesInOneBoxMergeUntilTheKeyboardLeavesIt) {
  const std::vector<std::uint8_t> loaded = bytes();
  type(2, "xyz");
  const std::vector<std::uint8_t> threeLetters = bytes();
  type(3, "q");
  pasteOver(edit(3), "WALKER");
  EXPECT_EQ(history().size(), 2U) << "three letters, then a letter and a paste in another box";
  QTest::keyClick(edit(3), Qt::Key_Tab);
  ASSERT_NE(QApplication::focusWidget(), edit(3));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  ASSERT_EQ(QApplication::focusWidget(), edit(3));
  QTest::keyClick(edit(3), Qt::Key_End);
  QTest::keyClick(edit(3), Qt::Key_R);
  EXPECT_EQ(history().size(), 3U) << "the keyboard went away and back";
  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
  activate();
  QTest::keyClick(edit(3), Qt::Key_S);
  EXPECT_EQ(history().size(), 4U) << "the keyboard was in another window";

  undo();
  undo();
  undo();
  EXPECT_EQ(bytes(), threeLetters);
  EXPECT_EQ(text(2), "ALFAXYZ");
  undo();
  EXPECT_EQ(bytes(), loaded);
  EXPECT_EQ(text(2), "ALFA");
  EXPECT_FALSE(action("Undo1")->isEnabled());
}

// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z in a box are the window's Undo and Redo; the box's own undo
// of its text never runs, even with nothing to undo.
TEST_F(UndoTest, TheShortcutsReachTheMenuFromABox) {
  pasteOver(edit(2), "ROVERS 2");
  EXPECT_FALSE(action("Undo1")->isEnabled()) << "a name with a digit is no change";
  QTest::keyClick(edit(2), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text(2), "ROVERS 2");

  const std::vector<std::uint8_t> loaded = bytes();
  type(5, "Q", true);
  const std::vector<std::uint8_t> edited = bytes();
  QTest::keyClick(edit(5), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(bytes(), loaded);
  EXPECT_EQ(redoCaption(), "Redo Rename Player") << "the box did not undo its text as well";
  QTest::keyClick(edit(5), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(bytes(), edited);
  QTest::keyClick(edit(5), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(edit(5), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(bytes(), edited);

  // The menu by its access keys: Alt+E, U.
  choose({Qt::Key_E, Qt::Key_U});
  EXPECT_EQ(bytes(), loaded);
  EXPECT_EQ(control<QMenu>("EditMenu1")->title(), "&Edit");
  EXPECT_EQ(action("Undo1")->text(), "&Undo");
  EXPECT_EQ(action("Redo1")->text(), "&Redo Rename Player");
}

// Showing a team stores the rating rounded down to a whole per cent. That is no step: it joins
// no step, clears no redo, and is not made by showing the team after an undo either.
TEST_F(UndoTest, TheRatingRoundedByTheTeamViewIsNoStep) {
  fixture::SnapshotBuilder league = UndoLeague();
  league.managedTeam(0).managerRating(65535);
  load(league);
  clickArrow(44);
  ASSERT_EQ(image().byteOr0(0x62F3), 2);
  const std::vector<std::uint8_t> managed = bytes();
  type(65, "9", true);
  undo();
  EXPECT_EQ(bytes(), managed) << "the rating unrounded, as before the strength";
  EXPECT_EQ(image().wordOr0(0x62F4), 65535);

  clickArrow(1);
  EXPECT_EQ(image().wordOr0(0x62F4), 65500);
  EXPECT_EQ(undoCaption(), "Undo Managed Club");
  EXPECT_EQ(redoCaption(), "Redo Strength");
  undo();
  EXPECT_EQ(image().byteOr0(0x62F3), 0);
  EXPECT_EQ(image().wordOr0(0x62F4), 65500);
  EXPECT_EQ(upDown(44)->position(), 1);
  EXPECT_EQ(form->state().CurrentTeam, 1) << "the step was made with team 1 on show";
  EXPECT_EQ(text(62), "n/a");
  EXPECT_FALSE(action("Undo1")->isEnabled());
}

// Saves keep the steps. A data tape's name and check sums, written into the image by the
// save, are a step of their own, "Tape Name", and no part of the step typed before it.
TEST_F(UndoTest, ALoadForgetsTheStepsAndASaveKeepsThem) {
  const std::string strength = text(65);
  type(65, "9", true);
  prompts.choosePath(Kind::kSaveSnapshot, pathOf("saved.sna"));
  press(Qt::Key_S);
  ASSERT_TRUE(QFile::exists(pathOf("saved.sna")));
  const std::vector<std::uint8_t> typed = bytes();
  prompts.enterText("SEASON").choosePath(Kind::kSaveTape, pathOf("season.tap"));
  press(Qt::Key_D);
  ASSERT_TRUE(QFile::exists(pathOf("season.tap")));
  const std::vector<std::uint8_t> taped = bytes();
  ASSERT_NE(taped, typed);
  EXPECT_EQ(undoCaption(), "Undo Tape Name");
  undo();
  EXPECT_EQ(bytes(), typed);
  EXPECT_EQ(undoCaption(), "Undo Strength");
  undo();
  EXPECT_EQ(text(65), strength);
  redo();
  redo();
  EXPECT_EQ(bytes(), taped);

  load(UndoLeague());
  EXPECT_EQ(undoCaption(), "Undo");
  EXPECT_FALSE(action("Undo1")->isEnabled());
  EXPECT_FALSE(action("Redo1")->isEnabled());
  const std::vector<std::uint8_t> loaded = bytes();
  undo();
  EXPECT_EQ(bytes(), loaded);
}

TEST(UndoMenuTest, IsAbsentInTheSplashLayout) {
  ScriptedPrompts prompts;
  TForm1 form(prompts);
  form.show();
  EXPECT_FALSE(form.menu().editMenu1->menuAction()->isVisible());
  EXPECT_FALSE(form.menu().undo1->isEnabled());
  EXPECT_FALSE(form.menu().redo1->isEnabled());
}

// While the destination list covers the window the Edit menu and its items are disabled;
// closing the list gives back exactly what was enabled.
TEST_F(UndoTest, IsLockedWhileTheTransferListIsOpen) {
  EXPECT_TRUE(control<QMenu>("EditMenu1")->menuAction()->isVisible());
  type(65, "9", true);
  QTest::mouseClick(edit(2), Qt::LeftButton);
  QTest::mouseClick(control<QPushButton>("Button2"), Qt::LeftButton);
  auto* list = form->findChild<QListWidget*>(QStringLiteral("DestinationList"));
  ASSERT_TRUE(list != nullptr && list->isVisible());
  EXPECT_FALSE(control<QMenu>("EditMenu1")->menuAction()->isEnabled());
  EXPECT_FALSE(action("Undo1")->isEnabled());
  const std::vector<std::uint8_t> edited = bytes();
  QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(bytes(), edited);
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_TRUE(control<QMenu>("EditMenu1")->menuAction()->isEnabled());
  EXPECT_TRUE(action("Undo1")->isEnabled());
  EXPECT_FALSE(action("Redo1")->isEnabled());
}

}  // namespace
}  // namespace quintrell::editor
