// The Quintrell Editor — changes not saved yet: the question before the game is given up.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QWindow>
#include <functional>

#include "image/memory_map.h"
#include "window_fixture.h"

namespace quintrell::editor {
namespace {

// Each case calls start() for a new window, queues the answers in prompts, and only then acts,
// because the questions are answered from that queue while the action runs. The prompts object
// outlives the windows and is shared by them.
class UnsavedTest : public WindowTest {
 protected:
  // A fresh window with ROVERS loaded from game.sna and made active.
  void start() {
    // The new window is built before the assignment destroys the old one, so both exist for a
    // moment.
    form = std::make_unique<TForm1>(prompts);
    form->show();
    load(Named("ROVERS"));
    activate();
    // Clears what was recorded so far, so that asked()[0] is the first question raised by the
    // action under test.
    prompts.clearRecord();
  }
  // A letter typed at the end of the club's name: ROVERSS.
  void editName() {
    QTest::mouseClick(edit(1), Qt::LeftButton);
    QTest::keyClick(edit(1), Qt::Key_End);
    QTest::keyClick(edit(1), Qt::Key_S);
    ASSERT_EQ(text(1), "ROVERSS");
  }
  [[nodiscard]] std::vector<std::uint8_t> bytes() const {
    return {image().bytes().begin(), image().bytes().end()};
  }
  void pressCtrl(Qt::Key key) const {
    // The key goes to the widget that has the keyboard, as it would for a user, and to the window
    // itself if none has it.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : form.get(), key, Qt::ControlModifier);
  }
  [[nodiscard]] std::vector<Kind> askedKinds() const {
    std::vector<Kind> kinds;
    for (const ScriptedPrompts::Asked& asked : prompts.asked()) kinds.push_back(asked.kind);
    return kinds;
  }
};

// How the user gives the game up: three ways of leaving the program, two of loading another.
struct Way {
  const char* what;
  // Tells which outcome to expect once the game is given up: another game in the same window, or a
  // closed window.
  bool loads;
  std::function<void()> act;
};

// What he answers, and what follows from it.
struct Answer {
  const char* what;
  // Queues the answers before the action starts; savePath is where a successful save should go.
  std::function<void(ScriptedPrompts&, const QString& savePath)> script;
  // False for a cancel and also for a save that did not happen: the game must then stay open with
  // its change.
  bool goesOn;
  bool writesFile;
};

// Five ways and six answers make 30 rounds, each in a new window with the same one-letter change.
// The actions reach the window through this, so they use the one that start() has just made.
TEST_F(UnsavedTest, EveryWayOfGivingUpAChangedGameAsksAndFollowsTheAnswer) {
  const QString other = writeFile("other.sna", Named("CITY").build());
  const std::vector<Way> ways = {
      {"Ctrl+X in a box without a selection", false, [this] { pressCtrl(Qt::Key_X); }},
      {"Exit chosen from the File menu", false,
       [this] {
         QTest::keyClick(edit(1), Qt::Key_F, Qt::AltModifier);
         QWidget* menu = QApplication::activePopupWidget();
         // The ASSERT leaves only this lambda; the checks after the action still run.
         ASSERT_NE(menu, nullptr);
         QTest::keyClick(menu, Qt::Key_E);
       }},
      {"the window closed", false, [this] { form->windowHandle()->close(); }},
      {"Ctrl+J, Load Snapshot", true, [this] { pressCtrl(Qt::Key_J); }},
      {"a snapshot dropped", true,
       [this, other] { EXPECT_TRUE(dropFiles(form.get(), {QUrl::fromLocalFile(other)})); }},
  };
  const std::vector<Answer> answers = {
      {"Discard",
       [](ScriptedPrompts& p, const QString&) { p.answerSaveChanges(SaveChangesAnswer::kDiscard); },
       true, false},
      {"Cancel",
       [](ScriptedPrompts& p, const QString&) { p.answerSaveChanges(SaveChangesAnswer::kCancel); },
       false, false},
      {"Save to a new file",
       [](ScriptedPrompts& p, const QString& path) {
         p.answerSaveChanges(SaveChangesAnswer::kSave).choosePath(Kind::kSaveSnapshot, path);
       },
       true, true},
      {"Save, the dialog cancelled",
       [](ScriptedPrompts& p, const QString&) {
         p.answerSaveChanges(SaveChangesAnswer::kSave).cancel(Kind::kSaveSnapshot);
       },
       false, false},
      {"Save over the loaded file, its overwrite question cancelled",
       [](ScriptedPrompts& p, const QString& path) {
         // game.sna is the loaded file and already exists, so choosing it raises a second
         // question. Refusing that one means that nothing is saved, and the game must not be given
         // up.
         p.answerSaveChanges(SaveChangesAnswer::kSave)
             .choosePath(Kind::kSaveSnapshot, QFileInfo(path).dir().filePath("game.sna"))
             .answerConfirm(false);
       },
       false, false},
      {"Save into a folder that does not exist",
       [](ScriptedPrompts& p, const QString& path) {
         // The folder "none" is missing, so the write fails although the user answered Save and
         // chose a path.
         p.answerSaveChanges(SaveChangesAnswer::kSave)
             .choosePath(Kind::kSaveSnapshot, QFileInfo(path).dir().filePath("none/saved.sna"));
       },
       false, false},
  };
  for (const Way& way : ways) {
    for (const Answer& answer : answers) {
      SCOPED_TRACE(std::string(way.what) + " / " + answer.what);
      start();
      editName();
      const std::vector<std::uint8_t> edited = bytes();
      const QString saved = pathOf(QStringLiteral("saved.sna"));
      // An earlier round may have written this file, and it would then pass for the output of this
      // one.
      QFile::remove(saved);
      answer.script(prompts, saved);
      // Only Ctrl+J goes on to ask which file to open; a dropped file is already known. The path
      // is queued only if the load goes ahead, as an answer left over would fail the unanswered()
      // check.
      if (way.loads && answer.goesOn && std::string(way.what).starts_with("Ctrl+J")) {
        prompts.choosePath(Kind::kOpenSnapshot, other);
      }
      way.act();
      // Lets events queued by the action run before the results are checked.
      QCoreApplication::processEvents();

      ASSERT_FALSE(prompts.asked().empty());
      EXPECT_EQ(prompts.asked()[0].kind, Kind::kSaveChanges);
      EXPECT_EQ(prompts.asked()[0].text,
                "The game has changes that have not been saved. Save them?");
      // These two checks hold the dialogue to the script: no question without an answer, and no
      // answer left unused.
      EXPECT_TRUE(prompts.unexpected().empty());
      EXPECT_EQ(prompts.unanswered(), 0u);
      // The saved file must equal the edited image byte for byte. Where nothing may be written, an
      // empty result is expected for the absent file.
      EXPECT_EQ(readFile(saved), answer.writesFile ? edited : std::vector<std::uint8_t>{});
      if (!answer.goesOn) {
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(text(1), "ROVERSS");
        EXPECT_EQ(bytes(), edited);
        EXPECT_TRUE(form->hasUnsavedChanges());
      } else if (way.loads) {
        EXPECT_EQ(text(1), "CITY");
        EXPECT_FALSE(form->hasUnsavedChanges());
      } else {
        EXPECT_FALSE(form->isVisible());
      }
    }
  }
}

// The game is compared with the file exactly: a change typed back or undone is none, and a
// save that wrote the file makes the game the file's.
TEST_F(UnsavedTest, WithNothingUnsavedExitAsksNothing) {
  const std::vector<std::pair<const char*, std::function<void()>>> states = {
      {"just loaded", [] {}},
      {"other clubs and a list looked at",
       [this] {
         clickArrow(upDown(1), true);
         clickArrow(upDown(1), true);
         // Opens a list and closes it again with Escape, which goes to whatever has the keyboard
         // by then.
         QTest::mouseClick(control<QWidget>("Button3"), Qt::LeftButton);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
       }},
      {"a letter typed and rubbed out",
       [this] {
         editName();
         QTest::keyClick(edit(1), Qt::Key_Backspace);
       }},
      {"an edit undone",
       [this] {
         editName();
         pressCtrl(Qt::Key_Z);
       }},
      {"an edit saved",
       [this] {
         editName();
         prompts.choosePath(Kind::kSaveSnapshot, pathOf("saved.sna"));
         pressCtrl(Qt::Key_S);
       }},
  };
  for (const auto& [what, reach] : states) {
    SCOPED_TRACE(what);
    start();
    reach();
    EXPECT_FALSE(form->hasUnsavedChanges());
    pressCtrl(Qt::Key_X);
    EXPECT_FALSE(form->isVisible());
    const std::vector<Kind> asked = askedKinds();
    // Counts only the question about unsaved changes, since the state "an edit saved" has already
    // asked for a file path and left that in the record.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), Kind::kSaveChanges), 0);
    EXPECT_TRUE(prompts.unexpected().empty());
  }

  // Showing a loaded game rounds the manager's rating down by itself: that is the program's
  // doing, not a change the user could lose.
  form = std::make_unique<TForm1>(prompts);
  form->show();
  fixture::SnapshotBuilder rated = Named("ROVERS");
  // The rating is kept in steps of 655 to the per cent: 32760 is a little over 50 per cent and is
  // rounded down to 50 * 655 = 32750.
  rated.managedTeam(1).managerRating(32760);
  load(rated);
  activate();
  // Confirms that the image now differs from the loaded file, so that the exit without a question
  // means something.
  ASSERT_EQ(image().wordAt(map::kManagerRating), 32750);
  pressCtrl(Qt::Key_X);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(prompts.unexpected().empty());
}

// After a save, the next change is unsaved again; a data tape writes its name into the game,
// which the snapshot file then lacks.
TEST_F(UnsavedTest, ChangesAfterASaveAndTheDataTapesNameAreUnsaved) {
  start();
  editName();
  prompts.choosePath(Kind::kSaveSnapshot, pathOf("saved.sna"));
  pressCtrl(Qt::Key_S);
  ASSERT_FALSE(form->hasUnsavedChanges());
  // The name is ROVERS again, as in game.sna, but the last save wrote ROVERSS to saved.sna, and
  // that is the file the game is now compared with.
  QTest::keyClick(edit(1), Qt::Key_Backspace);
  EXPECT_TRUE(form->hasUnsavedChanges()) << "back to the name the other file holds";

  start();
  // The tape's name is asked for before its path. Nothing is typed into the window here, so the
  // unsaved change found below comes from the tape save alone.
  prompts.enterText("MYTAPE").choosePath(Kind::kSaveTape, pathOf("game.tap"));
  pressCtrl(Qt::Key_D);
  ASSERT_TRUE(QFileInfo::exists(pathOf("game.tap")));
  EXPECT_TRUE(form->hasUnsavedChanges());
  prompts.answerSaveChanges(SaveChangesAnswer::kCancel);
  pressCtrl(Qt::Key_X);
  EXPECT_TRUE(form->isVisible());
  // The last entry is checked rather than the first, because the prompts of the tape save are in
  // the record too.
  EXPECT_EQ(askedKinds().back(), Kind::kSaveChanges);
}

}  // namespace
}  // namespace quintrell::editor
