// The Quintrell Editor — the window's two layouts, its menu tree and its controls.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <set>

#include "reports/team_view.h"
#include "window/splash_picture.h"
#include "window/window_layout.h"
#include "window_fixture.h"

namespace quintrell::editor {
namespace {

// Checks the main window's two layouts, its named controls, its menu tree and what the keyboard
// can reach. Each window test starts with a form in the small splash layout, and load() brings it
// to the editing layout, so an expectation before load() describes the first and one after it the
// second. The dialogs a test provokes are read back from the shared prompts object. The last test
// needs no window and examines the painted splash picture pixel by pixel. The list below holds the
// numbers of the edit boxes that must be hidden while the picture is shown.
constexpr int kBoxesOverThePicture[] = {1,  2,  3,  4,  5,  6,  7,  22, 23, 24, 25, 26, 27,
                                        40, 41, 42, 43, 44, 45, 65, 66, 67, 68, 69, 70};

// Gives the expected hidden state of an edit box by a linear search of the list: 7 is found and
// gives true, 8 is not and gives false.
bool IsOverThePicture(int number) {
  return std::find(std::begin(kBoxesOverThePicture), std::end(kBoxesOverThePicture), number) !=
         std::end(kBoxesOverThePicture);
}

TEST_F(WindowTest, StartsInTheSplashLayoutWithOnlyLoadAndExit) {
  EXPECT_EQ(form->windowTitle(), "The Quintrell Editor");
  EXPECT_EQ(form->centralWidget()->size(), QSize(256, 192));
  // Equal minimum and maximum sizes leave the user no size to drag to.
  EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "the window is not resizable";
  EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);

  auto* picture = control<QLabel>("Image1");
  EXPECT_TRUE(picture->isVisible());
  EXPECT_EQ(picture->geometry(), QRect(0, 0, 256, 192));
  EXPECT_EQ(picture->pixmap().size(), QSize(256, 192));

  for (int number = 1; number <= 87; ++number) {
    // isHidden() reads the widget's own hidden flag, so a box that merely lies outside the small
    // client area counts as not hidden. The comparison works both ways: the 25 listed boxes must
    // be hidden and the other 62 must not be.
    EXPECT_EQ(edit(number)->isHidden(), IsOverThePicture(number)) << "Edit" << number;
  }
  EXPECT_TRUE(action("LoadSnapshot1")->isVisible());
  EXPECT_TRUE(action("Exit1")->isVisible());
  EXPECT_FALSE(action("SaveSnapshot1")->isVisible());
  EXPECT_FALSE(action("SaveDataTape1")->isVisible());
  // A menu's place in the menu bar is shown or hidden through its menuAction(); the QMenu itself
  // is a popup, visible only while open.
  EXPECT_FALSE(control<QMenu>("Options1")->menuAction()->isVisible());
}

TEST_F(WindowTest, AnAcceptedSnapshotSwitchesToTheEditingLayout) {
  load(QStringLiteral(QUINTRELL_DEMO_LEAGUE));
  EXPECT_EQ(form->centralWidget()->size(), ClientSize({553, 581}));
  // Pins the result of ClientSize as plain numbers, 6 less in width and 52 less in height than the
  // size passed in, so a change in that helper can't pass unnoticed.
  EXPECT_EQ(form->centralWidget()->size(), QSize(547, 529));
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_FALSE(control<QLabel>("Image1")->isVisible());
  for (int number = 1; number <= 87; ++number) {
    // Stricter than the splash check: isVisible() also needs every ancestor to be shown.
    EXPECT_TRUE(edit(number)->isVisible()) << "Edit" << number;
  }
  EXPECT_TRUE(action("SaveSnapshot1")->isVisible());
  EXPECT_TRUE(action("SaveDataTape1")->isVisible());
  EXPECT_TRUE(control<QMenu>("Options1")->menuAction()->isVisible());
  EXPECT_TRUE(control<QCheckBox>("CheckBox1")->isChecked());

  EXPECT_EQ(form->focusWidget(), edit(1));
  EXPECT_EQ(edit(1)->cursorPosition(), 0);
  EXPECT_FALSE(edit(1)->hasSelectedText());
  EXPECT_TRUE(prompts.unexpected().empty());
}

// The controls of the form lie inside the editing layout's client area and none covers another
// (the labels, which take the size of their texts, aside, and the element lines of GroupBox1,
// 24 pixels apart and 27 high, which overlap by design).
TEST_F(WindowTest, ControlsLieInsideTheWindowWithoutOverlapping) {
  // The editing layout is needed here, because the loop skips widgets that are not visible.
  load(QStringLiteral(QUINTRELL_DEMO_LEAGUE));
  const QRect client(QPoint(0, 0), form->centralWidget()->size());
  // Grouped by parent because geometry() is relative to the parent; rectangles of widgets with
  // different parents can't be compared.
  std::map<QWidget*, std::vector<QWidget*>> siblings;
  for (QWidget* w : form->centralWidget()->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || qobject_cast<QLabel*>(w) || !w->isVisible()) continue;
    if (w->parentWidget() != form->centralWidget() &&
        !qobject_cast<QGroupBox*>(w->parentWidget())) {
      continue;  // the arrows' own buttons
    }
    // Maps a control inside a group box to client coordinates, so that one containment test serves
    // both nesting levels.
    const QRect inClient(w->mapTo(form->centralWidget(), QPoint(0, 0)), w->size());
    EXPECT_TRUE(client.contains(inClient)) << w->objectName().toStdString();
    // Children of GroupBox1 have passed the containment test by now and are left out of the
    // overlap test only.
    if (w->parentWidget()->objectName() != "GroupBox1") siblings[w->parentWidget()].push_back(w);
  }
  for (const auto& [parent, children] : siblings) {
    for (std::size_t i = 0; i < children.size(); ++i) {
      // Starting at i + 1 tests each pair once and no control against itself. Rectangles that only
      // touch along an edge share no pixel and pass.
      for (std::size_t j = i + 1; j < children.size(); ++j) {
        EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
            << children[i]->objectName().toStdString() << " and "
            << children[j]->objectName().toStdString();
      }
    }
  }
}

TEST_F(WindowTest, EveryControlOfTheFormExistsOnceUnderItsName) {
  // findChildren searches the whole tree below the form, so the count shows a missing name as 0
  // and a duplicate as 2 or more.
  const auto once = [&](const QString& name) {
    EXPECT_EQ(form->findChildren<QObject*>(name).size(), 1) << name.toStdString();
  };
  for (int n = 1; n <= 87; ++n) once(QStringLiteral("Edit%1").arg(n));
  for (int n = 1; n <= 44; ++n) {
    // The UpDown numbers have gaps: 6 to 19 and 21 don't exist, which leaves 29 of the 44.
    const bool absent = (n >= 6 && n <= 19) || n == 21;
    if (!absent) once(QStringLiteral("UpDown%1").arg(n));
  }
  for (int n = 1; n <= 18; ++n) {
    if (n != 17) once(QStringLiteral("Label%1").arg(n));
  }
  for (int n = 1; n <= 5; ++n) once(QStringLiteral("Button%1").arg(n));
  for (const char* name :
       {"Shape1", "Image1", "GroupBox1", "GroupBox2", "CheckBox1", "Timer1", "PopupMenu1"}) {
    once(QString::fromLatin1(name));
  }
  // Limits and tags that later handlers rely on.
  EXPECT_EQ(edit(1)->maxLength(), 16);
  EXPECT_EQ(edit(2)->maxLength(), 12);
  EXPECT_EQ(edit(39)->maxLength(), 2);
  EXPECT_EQ(edit(82)->maxLength(), 3);
  EXPECT_EQ(edit(21)->maxLength(), 5);
  EXPECT_EQ(edit(83)->maxLength(), 8);
  EXPECT_EQ(edit(63)->maxLength(), 8);
  EXPECT_EQ(edit(64)->maxLength(), 3);
  for (int n : {20, 40, 57, 58, 61, 62, 84, 87}) EXPECT_TRUE(edit(n)->isReadOnly()) << n;
  // An edit box and an UpDown control of the same row carry the same tag. Row 0 is Edit65 with
  // UpDown22, row 17 is Edit82 with UpDown39.
  for (int row = 0; row < 18; ++row) {
    EXPECT_EQ(TagOf(edit(65 + row)), row);
    EXPECT_EQ(TagOf(upDown(22 + row)), row);
  }
  // Starting positions of UpDown2 to UpDown5; the same loop checks the tags 0 to 3 of UpDown40 to
  // UpDown43.
  const int starts[] = {6, 5, 5, 5};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(upDown(2 + i)->position(), starts[i]);
    EXPECT_EQ(TagOf(upDown(40 + i)), i);
  }
}

TEST_F(WindowTest, MenuTreeHasEveryItemUnderItsMenu) {
  const auto under = [&](const char* item, const char* menu) {
    QAction* a = action(item);
    // Inside the lambda a failed ASSERT returns from the lambda only, so one missing item is
    // reported and the remaining ones are still checked.
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(control<QMenu>(menu)->actions().contains(a)) << item << " under " << menu;
  };
  for (const char* item : {"LoadSnapshot1", "SaveSnapshot1", "SaveDataTape1", "Exit1"}) {
    under(item, "File1");
  }
  EXPECT_EQ(action("LoadSnapshot1")->shortcut(), QKeySequence("Ctrl+J"));
  EXPECT_EQ(action("SaveSnapshot1")->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(action("SaveDataTape1")->shortcut(), QKeySequence("Ctrl+D"));
  EXPECT_EQ(action("Exit1")->shortcut(), QKeySequence("Ctrl+X"));
  for (int team = 1; team <= 66; ++team) {
    const QByteArray name = QStringLiteral("team%1").arg(team).toLatin1();
    // Integer division puts 22 teams in each division: team 22 gives 21 / 22 + 1 = 1 and team 23
    // gives 22 / 22 + 1 = 2. The appended "1" makes the name of the submenu, "Division21" for team
    // 23, which is not the item "Division2" checked below.
    const QByteArray division =
        (QStringLiteral("Division%1").arg((team - 1) / 22 + 1) + "1").toLatin1();
    under(name.constData(), division.constData());
    EXPECT_EQ(TagOf(action(name.constData())), team);
  }
  for (const char* item : {"Division1", "Division2", "Division3"}) under(item, "View1");
  for (const char* item : {"RepairPrinting1", "RepairJobOffer1", "Spellingmistakes1"}) {
    under(item, "Fixes1");
    EXPECT_TRUE(action(item)->isCheckable());
  }
  const char* menus[] = {"Ink1", "Paper1", "Ink2", "Paper2"};
  const char* colours[] = {"Off",     "Bright", "Black", "Blue",   "Red",
                           "Magenta", "Green",  "Cyan",  "Yellow", "White"};
  for (int n = 1; n <= 4; ++n) {
    // Menus 1 and 2 belong to the first stripe, 3 and 4 to the second. The colour items take the
    // menu's number as suffix, so "Blue3" must be in "Ink2".
    const char* stripe = n <= 2 ? "Stripe11" : "Stripe21";
    EXPECT_TRUE(
        control<QMenu>(stripe)->actions().contains(control<QMenu>(menus[n - 1])->menuAction()));
    for (const char* colour : colours) {
      const QByteArray name = (QString::fromLatin1(colour) + QString::number(n)).toLatin1();
      under(name.constData(), menus[n - 1]);
      EXPECT_EQ(WithoutAccessKey(action(name.constData())->text()), colour);
    }
  }
}

// Ctrl+J reaches "Load Snapshot" in the splash layout; Ctrl+S and Ctrl+D reach nothing until a
// snapshot is loaded.
TEST_F(WindowTest, ShortcutsReachOnlyWhatTheLayoutShows) {
  form->activateWindow();
  // Key shortcuts act in the active window, so the presses below mean nothing until activation is
  // complete.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const auto press = [&](Qt::Key key) {
    // Clears the record first, so that the returned list holds only the dialogs this one key press
    // opened.
    prompts.clearRecord();
    QTest::keyClick(form.get(), key, Qt::ControlModifier);
    return prompts.unexpected();
  };
  EXPECT_EQ(press(Qt::Key_S), std::vector<Kind>{});
  EXPECT_EQ(press(Qt::Key_D), std::vector<Kind>{});
  EXPECT_EQ(press(Qt::Key_J), std::vector<Kind>{Kind::kOpenSnapshot});

  load(QStringLiteral(QUINTRELL_DEMO_LEAGUE));
  EXPECT_EQ(press(Qt::Key_S), std::vector<Kind>{Kind::kSaveSnapshot});
  EXPECT_EQ(press(Qt::Key_D), std::vector<Kind>{Kind::kText});
}

// Ctrl+X ends the program from wherever the keyboard is, an edit box with the focus included:
// right after a load the focus is in the club-name box.
TEST_F(WindowTest, CtrlXExitsEvenFromAFocusedEditBox) {
  for (bool loaded : {false, true}) {
    SCOPED_TRACE(loaded);
    // A fresh form for each round, since the exit in the first round closes the window.
    form = std::make_unique<TForm1>(prompts);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    if (loaded) {
      load(QStringLiteral(QUINTRELL_DEMO_LEAGUE));
      ASSERT_EQ(QApplication::focusWidget(), edit(1));
    }
    // With nothing focused, as may be the case in the splash layout, the key goes to the form
    // itself.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    QTest::keyClick(target, Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
    if (loaded) {
      EXPECT_EQ(text(1), "RAVBRIDGE") << "nothing is cut";
    }
  }
}

// In the splash layout the controls beyond the picture lie outside the small window: the
// keyboard reaches none of them, and after a load it reaches them all again.
TEST_F(WindowTest, KeyboardReachesNoControlInTheSplashLayout) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const QWidget* client = form->controls().client;
  // Focus on the form itself or outside the client area counts as none; only a descendant of the
  // client widget is returned.
  auto focusedControl = [client] {
    const QWidget* focus = QApplication::focusWidget();
    return focus && client->isAncestorOf(focus) ? focus : nullptr;
  };
  EXPECT_EQ(focusedControl(), nullptr);
  for (int i = 0; i < 5; ++i) QTest::keyClick(form.get(), Qt::Key_Tab);
  // The letters would show up in a focused edit box, and the trailing space would toggle a focused
  // check box.
  QTest::keyClicks(form.get(), "HELLO ");
  EXPECT_EQ(focusedControl(), nullptr);
  for (int number = 1; number <= 87; ++number) EXPECT_EQ(text(number), "") << number;
  EXPECT_FALSE(control<QCheckBox>("CheckBox1")->isChecked());

  load(QStringLiteral(QUINTRELL_DEMO_LEAGUE));
  EXPECT_EQ(focusedControl(), edit(1));
  QTest::keyClick(edit(1), Qt::Key_Tab);
  EXPECT_NE(focusedControl(), nullptr);
  EXPECT_NE(focusedControl(), edit(1));
}

TEST_F(WindowTest, ExitClosesTheWindowBeforeAndAfterALoad) {
  action("Exit1")->trigger();
  EXPECT_FALSE(form->isVisible());

  // The first exit closed the old window, so the second half needs a new one. Both forms use the
  // same prompts object, and the final check therefore covers both exits.
  form = std::make_unique<TForm1>(prompts);
  form->show();
  load(QStringLiteral(QUINTRELL_DEMO_LEAGUE));
  action("Exit1")->trigger();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(prompts.unexpected().empty()) << "nothing is asked";
}

// Every 8 × 8 cell of the picture holds one ink and one paper colour of the 16, both bright or
// both not, as on the Spectrum's screen.
TEST(SplashPictureTest, IsAnAttributeCellPictureOfTheSixteenColours) {
  const QImage picture = PaintSplashPicture();
  // The indexed format is a precondition for the rest: pixelIndex() then returns a palette index
  // that can be compared directly.
  ASSERT_EQ(picture.format(), QImage::Format_Indexed8);
  ASSERT_EQ(picture.size(), QSize(256, 192));
  ASSERT_EQ(picture.colorCount(), 16);
  for (int index = 0; index < 16; ++index) {
    const Rgb rgb = ZxPalette(index);
    EXPECT_EQ(picture.color(index), qRgb(rgb.red, rgb.green, rgb.blue));
  }
  std::set<int> used;
  // 24 rows of 32 cells, 8 pixels each way, cover the whole 256 × 192 picture.
  for (int cellY = 0; cellY < 24; ++cellY) {
    for (int cellX = 0; cellX < 32; ++cellX) {
      std::set<int> colours;
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
          colours.insert(picture.pixelIndex(cellX * 8 + x, cellY * 8 + y));
      }
      EXPECT_LE(colours.size(), 2u) << "cell " << cellX << "," << cellY;
      // Indexes 0 to 7 give 0 and 8 to 15 give 1. The set is sorted, so comparing its smallest and
      // largest index is enough: {1, 9} gives 0 and 1 and fails, {9, 15} gives 1 and 1 and passes.
      EXPECT_EQ(*colours.begin() / 8, *colours.rbegin() / 8) << "cell " << cellX << "," << cellY;
      used.insert(colours.begin(), colours.end());
    }
  }
  EXPECT_GE(used.size(), 6u) << "a picture, not a blank screen";
}

}  // namespace
}  // namespace quintrell::editor
