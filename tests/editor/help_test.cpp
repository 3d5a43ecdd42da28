// The Quintrell Editor — the Help menu: the list of keys and the about box.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "library_version.h"
#include "window_fixture.h"

namespace quintrell::editor {
namespace {

class HelpTest : public WindowTest {
 protected:
  void SetUp() override { activate(); }
  // Alt+H, then the item's access key.
  void chooseHelpItem(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : form.get(), Qt::Key_H, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), "Help1");
    QTest::keyClick(popup, key);
  }
  [[nodiscard]] QStringList keyLines() {
    prompts.clearRecord();
    chooseHelpItem(Qt::Key_K);
    EXPECT_EQ(prompts.asked().size(), 1U);
    if (prompts.asked().empty()) return {};
    EXPECT_EQ(prompts.asked()[0].kind, Kind::kKeys);
    EXPECT_EQ(prompts.asked()[0].caption, "Keyboard Shortcuts");
    return prompts.asked()[0].text.split('\n');
  }
};

// "Help" follows "Options" with its own access key, in both layouts.
TEST_F(HelpTest, HelpIsTheLastMenuWithItsAccessKey) {
  for (const bool loaded : {false, true}) {
    SCOPED_TRACE(loaded);
    if (loaded) load(Named("ROVERS"));
    QStringList menus;
    for (QAction* menu : form->menuBar()->actions()) menus.append(menu->text());
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&Options", "&Help"}));
    QStringList items;
    for (QAction* item : control<QMenu>("Help1")->actions()) items.append(item->text());
    EXPECT_EQ(items, (QStringList{"&Keyboard Shortcuts", "&About The Quintrell Editor"}));
    EXPECT_TRUE(control<QMenu>("Help1")->menuAction()->isVisible());
    prompts.clearRecord();
    chooseHelpItem(Qt::Key_A);
    ASSERT_EQ(prompts.asked().size(), 1U);
    EXPECT_EQ(prompts.asked()[0].kind, Kind::kAbout);
  }
}

// Every shortcut of every menu item is listed with the item, as is every access key with the
// keys that reach it; so are the keys that no item carries.
TEST_F(HelpTest, KeyboardShortcutsListsEveryShortcutAndAccessKey) {
  load(Named("ROVERS"));
  const QStringList lines = keyLines();
  for (QAction* item : form->menuBar()->findChildren<QAction*>()) {
    for (const QKeySequence& shortcut : item->shortcuts()) {
      const QString keys = shortcut.toString(QKeySequence::NativeText);
      EXPECT_FALSE(
          lines.filter(QRegularExpression("^" + QRegularExpression::escape(keys) + "\t")).isEmpty())
          << keys.toStdString();
    }
  }
  const char* const expected[] = {
      "Ctrl+J\tFile \u203A Load Snapshot",
      "Ctrl+S\tFile \u203A Save Snapshot",
      "Ctrl+D\tFile \u203A Save Data Tape",
      "Ctrl+X\tFile \u203A Exit",
      "Ctrl+Z\tEdit \u203A Undo",
      "Ctrl+Y\tEdit \u203A Redo",
      "Ctrl+Shift+Z\tEdit \u203A Redo",
      "Ctrl+F\tEdit \u203A Find Player\u2026",
      "F3\tFind Player: the next player, while its box is open",
      "Alt+F\tFile",
      "Alt+F, L\tFile \u203A Load Snapshot",
      "Alt+F, R\tFile \u203A Recent Snapshots",
      "Alt+F, R, C\tFile \u203A Recent Snapshots \u203A Clear List",
      "Alt+F, E\tFile \u203A Exit",
      "Alt+E, U\tEdit \u203A Undo",
      "Alt+O, F, R\tOptions \u203A Fixes \u203A Repair Printing",
      "Alt+O, C, S, I, B\tOptions \u203A Colours \u203A Stripe 1 \u203A Ink \u203A Bright",
      "Alt+O, L, D\tOptions \u203A Leagues \u203A Division 1",
      "Alt+H, K\tHelp \u203A Keyboard Shortcuts",
      "Alt+H, A\tHelp \u203A About The Quintrell Editor",
  };
  for (const char* line : expected) {
    EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
  }
  EXPECT_TRUE(lines.filter(QRegularExpression("^Up, Down\t")).size() == 1);
  EXPECT_TRUE(lines.filter(QRegularExpression("Teams \u203A Division 1 \u203A")).isEmpty())
      << "the club items have no keys";

  // After a step, Undo is still listed as the item, not as the step it would undo.
  QTest::mouseClick(edit(1), Qt::LeftButton);
  QTest::keyClick(edit(1), Qt::Key_S);
  ASSERT_NE(action("Undo1")->text(), "&Undo");
  EXPECT_TRUE(keyLines().contains("Ctrl+Z\tEdit \u203A Undo"));
}

// The about box names the program and its version, the licence, and the Qt and libspectrum the
// program runs with.
TEST_F(HelpTest, AboutNamesTheVersionTheLicenceAndTheLibraries) {
  chooseHelpItem(Qt::Key_A);
  ASSERT_EQ(prompts.asked().size(), 1U);
  const ScriptedPrompts::Asked& about = prompts.asked()[0];
  EXPECT_EQ(about.caption, "About The Quintrell Editor");
  EXPECT_TRUE(about.text.contains(QRegularExpression("^The Quintrell Editor \\d+\\.\\d+\\.\\d+")))
      << about.text.toStdString();
  EXPECT_TRUE(about.text.contains("GPL-3.0-or-later"));
  EXPECT_TRUE(about.text.contains(QStringLiteral("Qt %1").arg(qVersion())));
  const QString library = QString::fromStdString(FormatLibraryVersion());
  EXPECT_TRUE(library.contains(QRegularExpression("^\\d+\\.\\d+")));
  EXPECT_TRUE(about.text.contains("libspectrum " + library)) << about.text.toStdString();
}

// While a list lies over the window, Help is kept from the user with the other menus.
TEST_F(HelpTest, HelpIsLockedWhileAListCoversTheWindow) {
  load(Named("ROVERS"));
  QAction* help = control<QMenu>("Help1")->menuAction();
  QTest::mouseClick(control<QPushButton>("Button3"), Qt::LeftButton);
  QWidget* list = control<QWidget>("RankingsList");
  ASSERT_TRUE(list->isVisible());
  EXPECT_FALSE(help->isEnabled());
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_TRUE(help->isEnabled());
}

}  // namespace
}  // namespace quintrell::editor
