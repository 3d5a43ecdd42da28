// The Quintrell Editor — where the file dialogs open, and File › Recent Snapshots.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "recent/recent_snapshots.h"
#include "window_fixture.h"

namespace quintrell::editor {
namespace {

class RecentTest : public WindowTest {
 protected:
  void SetUp() override { activate(); }

  void pressCtrl(Qt::Key key) const {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : form.get(), key, Qt::ControlModifier);
  }
  // A snapshot of a league whose first club is `club`, written under `name` (folders made).
  QString snapshot(const QString& name, const char* club) const {
    QDir().mkpath(QFileInfo(pathOf(name)).absolutePath());
    return writeFile(name, Named(club).build());
  }
  // The recent snapshots' items as the menu shows them, without the access keys.
  [[nodiscard]] QStringList shownItems() const {
    QStringList items;
    for (QAction* item : recentMenu()->actions()) {
      if (!item->isSeparator() && item->isVisible()) items.append(WithoutAccessKey(item->text()));
    }
    return items;
  }
  [[nodiscard]] QMenu* recentMenu() const { return control<QMenu>("RecentSnapshots1"); }
  // The access keys pressed one after another, starting with Alt and the menu's letter.
  static void pressMenuKeys(Qt::Key menu, std::initializer_list<Qt::Key> keys) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : QApplication::activeWindow(), menu, Qt::AltModifier);
    for (Qt::Key key : keys) {
      QWidget* popup = QApplication::activePopupWidget();
      ASSERT_NE(popup, nullptr);
      QTest::keyClick(popup, key);
    }
  }
  [[nodiscard]] const ScriptedPrompts::Asked& lastAsked() const { return prompts.asked().back(); }
  [[nodiscard]] static QString native(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
  }
};

// Before any snapshot the dialogs open in the current folder with an empty name; after a load
// or a save, in that snapshot's folder, the save dialogs proposing its name (a tape with .tap).
// The question about unsaved changes opens the same save dialog.
TEST_F(RecentTest, TheFileDialogsOpenWhereTheLastSnapshotWasAndProposeItsName) {
  prompts.cancel(Kind::kOpenSnapshot);
  pressCtrl(Qt::Key_J);
  EXPECT_EQ(lastAsked().proposed, "");

  const QString league = snapshot("saves/league.z80.sna", "LEAGUE");
  load(league);
  const QString saves = QFileInfo(league).absolutePath();
  struct Case {
    const char* what;
    Qt::Key key;
    Kind kind;
    QString proposed;
  };
  const auto check = [&](const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      prompts.clearRecord();
      if (c.kind == Kind::kSaveTape) prompts.enterText("SEASON");
      prompts.cancel(c.kind);
      pressCtrl(c.key);
      ASSERT_FALSE(prompts.asked().empty());
      EXPECT_EQ(lastAsked().kind, c.kind);
      EXPECT_EQ(lastAsked().proposed, c.proposed);
      EXPECT_TRUE(prompts.unexpected().empty());
    }
  };
  check({{"Load Snapshot", Qt::Key_J, Kind::kOpenSnapshot, saves},
         {"Save Snapshot", Qt::Key_S, Kind::kSaveSnapshot, league},
         {"Save Data Tape", Qt::Key_D, Kind::kSaveTape, saves + "/league.tap"}});

  // Saved elsewhere: that file is the one the dialogs start from now.
  QDir().mkpath(pathOf("other"));
  prompts.choosePath(Kind::kSaveSnapshot, pathOf("other/copy.sna"));
  pressCtrl(Qt::Key_S);
  ASSERT_TRUE(QFile::exists(pathOf("other/copy.sna")));
  const QString copy = QFileInfo(pathOf("other/copy.sna")).absoluteFilePath();
  check({{"Load Snapshot after the save", Qt::Key_J, Kind::kOpenSnapshot,
          QFileInfo(copy).absolutePath()},
         {"Save Snapshot after the save", Qt::Key_S, Kind::kSaveSnapshot, copy}});

  // The question's Save opens the save dialog with the name proposed, as Ctrl+S does.
  QTest::mouseClick(edit(1), Qt::LeftButton);
  QTest::keyClick(edit(1), Qt::Key_End);
  QTest::keyClick(edit(1), Qt::Key_S);
  prompts.clearRecord();
  prompts.answerSaveChanges(SaveChangesAnswer::kSave).cancel(Kind::kSaveSnapshot);
  pressCtrl(Qt::Key_J);
  ASSERT_EQ(prompts.asked().size(), 2U);
  EXPECT_EQ(prompts.asked()[1].kind, Kind::kSaveSnapshot);
  EXPECT_EQ(prompts.asked()[1].proposed, copy);
  EXPECT_EQ(prompts.asked()[1].caption, "Save 'The Quintrell' Snapshot");
}

// The last eight snapshots loaded or saved, newest first, each once; the list outlives the
// window, and the settings hold nothing else.
TEST_F(RecentTest, TheLastEightSnapshotsLoadedOrSavedAreListedNewestFirst) {
  EXPECT_EQ(shownItems(), QStringList{"Clear List"});
  EXPECT_FALSE(action("ClearList1")->isEnabled());
  QStringList loaded;
  for (int i = 1; i <= 9; ++i) {
    loaded.append(snapshot(QStringLiteral("game%1.sna").arg(i), "CLUB"));
    load(loaded.back());
  }
  load(loaded[4]);  // game5 again: to the top, not twice
  prompts.choosePath(Kind::kSaveSnapshot, pathOf("saved.sna"));
  pressCtrl(Qt::Key_S);
  const QStringList expected = {
      "1 " + native(pathOf("saved.sna")), "2 " + native(loaded[4]), "3 " + native(loaded[8]),
      "4 " + native(loaded[7]),           "5 " + native(loaded[6]), "6 " + native(loaded[5]),
      "7 " + native(loaded[3]),           "8 " + native(loaded[2]), "Clear List"};
  EXPECT_EQ(shownItems(), expected);
  EXPECT_TRUE(action("ClearList1")->isEnabled());

  form = std::make_unique<TForm1>(prompts);
  form->show();
  EXPECT_EQ(shownItems(), expected) << "kept between runs";
  QSettings settings(QSettings::UserScope, QString::fromLatin1(kSettingsOrganization));
  EXPECT_EQ(settings.allKeys(), QStringList{"RecentSnapshots"});
}

// Another run may change the list while this one is open: a load starts from the list as kept
// then, whether it changes it or finds its snapshot already at the top, and the menu shows the
// list as kept. A snapshot loaded again while it heads the list leaves the file as it is.
TEST_F(RecentTest, ALoadStartsFromTheListAsAnotherRunLeftIt) {
  const QString mine = snapshot("mine.sna", "MINE");
  const QString theirs = snapshot("theirs.sna", "THEIRS");
  const QString older = snapshot("older.sna", "OLDER");
  load(mine);
  const auto keptByAnotherRun = [](const QStringList& paths) {
    QSettings settings(QSettings::UserScope, QString::fromLatin1(kSettingsOrganization));
    settings.setValue(QString::fromLatin1(kRecentSnapshotsKey), paths);
  };
  const QStringList listed = {QFileInfo(theirs).absoluteFilePath(),
                              QFileInfo(older).absoluteFilePath()};

  keptByAnotherRun(listed);
  load(theirs);  // already at the top of the list as kept
  EXPECT_EQ(shownItems(), (QStringList{"1 " + native(theirs), "2 " + native(older), "Clear List"}));

  QFile file(
      QSettings(QSettings::UserScope, QString::fromLatin1(kSettingsOrganization)).fileName());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();
  load(theirs);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
  file.close();

  keptByAnotherRun(listed);
  load(mine);
  const QStringList expected = {"1 " + native(mine), "2 " + native(theirs), "3 " + native(older),
                                "Clear List"};
  EXPECT_EQ(shownItems(), expected);
  form = std::make_unique<TForm1>(prompts);
  form->show();
  EXPECT_EQ(shownItems(), expected) << "kept between runs";
}

// Chosen from the menu by its access keys, a recent snapshot loads as "Load Snapshot" loads
// one: over a changed game the question comes first, and Cancel keeps the game.
TEST_F(RecentTest, ARecentSnapshotLoadsAsLoadSnapshotWouldAfterTheQuestion) {
  const QString first = snapshot("a/first.sna", "FIRST");
  const QString second = snapshot("b/second.sna", "SECOND");
  load(first);
  load(second);
  activate();
  pressMenuKeys(Qt::Key_F, {Qt::Key_R, Qt::Key_2});
  EXPECT_EQ(text(1), "FIRST");
  EXPECT_EQ(shownItems().first(), "1 " + native(first));
  EXPECT_EQ(QApplication::focusWidget(), edit(1));

  QTest::keyClick(edit(1), Qt::Key_End);
  QTest::keyClick(edit(1), Qt::Key_S);
  prompts.clearRecord();
  prompts.answerSaveChanges(SaveChangesAnswer::kCancel);
  pressMenuKeys(Qt::Key_F, {Qt::Key_R, Qt::Key_2});
  EXPECT_EQ(text(1), "FIRSTS") << "Cancel keeps the game";
  ASSERT_EQ(prompts.asked().size(), 1U);
  EXPECT_EQ(prompts.asked()[0].kind, Kind::kSaveChanges);

  prompts.answerSaveChanges(SaveChangesAnswer::kDiscard);
  pressMenuKeys(Qt::Key_F, {Qt::Key_R, Qt::Key_2});
  EXPECT_EQ(text(1), "SECOND");
  EXPECT_FALSE(form->hasUnsavedChanges());
  EXPECT_EQ(action("SaveSnapshot1")->isVisible(), true);
  EXPECT_TRUE(prompts.unexpected().empty());
}

// A snapshot that is no longer there is named in a message and taken off the list; nothing is
// loaded and nothing is asked. "Clear List" empties the list, in the settings too.
TEST_F(RecentTest, AMissingSnapshotIsNamedAndTakenOffAndClearListEmptiesTheList) {
  const QString gone = snapshot("gone.sna", "GONE");
  const QString kept = snapshot("kept.sna", "KEPT");
  load(gone);
  load(kept);
  QTest::keyClick(edit(1), Qt::Key_End);
  QTest::keyClick(edit(1), Qt::Key_S);
  ASSERT_TRUE(QFile::remove(gone));
  prompts.clearRecord();
  activate();
  pressMenuKeys(Qt::Key_F, {Qt::Key_R, Qt::Key_2});
  ASSERT_EQ(prompts.asked().size(), 1U);
  EXPECT_EQ(prompts.asked()[0].kind, Kind::kError);
  EXPECT_TRUE(prompts.asked()[0].text.contains("\"" + native(gone) + "\""))
      << prompts.asked()[0].text.toStdString();
  EXPECT_EQ(text(1), "KEPTS");
  EXPECT_EQ(shownItems(), (QStringList{"1 " + native(kept), "Clear List"}));

  pressMenuKeys(Qt::Key_F, {Qt::Key_R, Qt::Key_C});
  EXPECT_EQ(shownItems(), QStringList{"Clear List"});
  EXPECT_FALSE(action("ClearList1")->isEnabled());
  EXPECT_EQ(text(1), "KEPTS");
  QSettings settings(QSettings::UserScope, QString::fromLatin1(kSettingsOrganization));
  EXPECT_FALSE(settings.contains(QString::fromLatin1(kRecentSnapshotsKey)));
}

// The submenu is there wherever "Load Snapshot" is: in the splash layout, and not while a list
// lies over the window.
TEST_F(RecentTest, TheListIsAvailableWhereverLoadSnapshotIs) {
  const QString game = snapshot("game.sna", "GAME");
  load(game);
  form = std::make_unique<TForm1>(prompts);
  form->show();
  activate();
  QAction* submenu = recentMenu()->menuAction();
  EXPECT_TRUE(submenu->isVisible());
  EXPECT_TRUE(submenu->isEnabled());
  pressMenuKeys(Qt::Key_F, {Qt::Key_R, Qt::Key_1});
  EXPECT_EQ(text(1), "GAME") << "from the splash layout";

  QTest::mouseClick(control<QPushButton>("Button3"), Qt::LeftButton);
  ASSERT_TRUE(control<QWidget>("RankingsList")->isVisible());
  EXPECT_FALSE(action("LoadSnapshot1")->isEnabled());
  EXPECT_FALSE(submenu->isEnabled() && control<QMenu>("File1")->menuAction()->isEnabled());
  QTest::keyClick(control<QWidget>("RankingsList"), Qt::Key_Escape);
  EXPECT_TRUE(action("LoadSnapshot1")->isEnabled());
  EXPECT_TRUE(submenu->isEnabled());
}

}  // namespace
}  // namespace quintrell::editor
