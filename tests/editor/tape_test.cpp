// The Quintrell Editor — "Save Data Tape": the tape name, the file name, the file and the image.
#include "files/tape.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "image/memory_map.h"
#include "prompts/qt_prompts.h"
#include "qt_locale.h"
#include "text_codec.h"
#include "window_fixture.h"

namespace quintrell::editor {
namespace {

// Expected on the name box and again on the box that refuses a character, so both tests compare
// with one constant.
constexpr const char* kCaption = "Save Data Tape";
constexpr const char* kPrompt = "Enter ZX Spectrum Header (Max.10 characters)";

// Expected results are worked out, not stored: named() and exported() run the tape functions on a
// copy of the loaded image, and the tests compare the window's image and the file on disk with
// that. Three states of the image are told apart: as loaded, with the name only, and with the name
// and the check values.
class TapeTest : public WindowTest {
 protected:
  void SetUp() override {
    load(fixture::DemoLeague(), "source.sna");
    // Both folders exist before any export, so only a path into another folder, such as "missing",
    // fails for want of one. The dot in "my.tapes" is there for the extension cases.
    ASSERT_TRUE(QDir(folder.path()).mkpath("tapes"));
    ASSERT_TRUE(QDir(folder.path()).mkpath("my.tapes"));
    loaded = image();
    // Drops what was recorded up to here, so that asked()[0] is the first question of the command
    // under test.
    prompts.clearRecord();
  }

  // The image once the name has been written, and the file and image of a finished export.
  [[nodiscard]] GameImage named(std::string_view name) const {
    GameImage copy = loaded;
    // The name may be given as typed or already padded: "league" and "LEAGUE    " must lead to the
    // same ten bytes.
    WriteTapeName(copy, PadTapeName(name));
    return copy;
  }
  struct Export {
    std::vector<std::uint8_t> file;
    GameImage image;
  };
  [[nodiscard]] Export exported(std::string_view name) const {
    Export e{{}, named(name)};
    // The export works on e.image itself, because it also writes the check values into the image
    // it is given, and the tests compare that image too.
    e.file = ExportDataTape(e.image);
    return e;
  }

  // The answers are queued before the trigger, since the command asks its questions while
  // trigger() is still running.
  void exportAs(const QString& name, const QString& chosen) {
    prompts.enterText(name).choosePath(Kind::kSaveTape, chosen);
    action("SaveDataTape1")->trigger();
  }

  [[nodiscard]] QStringList filesIn(const QString& subfolder) const {
    // Folders are listed as well as files, so "." and ".." have to be left out or an untouched
    // folder would not count as empty.
    return QDir(pathOf(subfolder)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
  }

  GameImage loaded;
};

struct NameCase {
  const char* title;
  // One answer for each opening of the name box, in order; all but the last are names that must be
  // refused.
  std::vector<std::optional<QString>> answers;  // nullopt: Cancel
  const char* padded;                           // nullptr: the command ends at the input box
};

class TapeNameTest : public TapeTest, public testing::WithParamInterface<NameCase> {};

TEST_P(TapeNameTest, AsksUntilTheNameFitsThenWritesItIntoTheImageAndTheFile) {
  const NameCase& c = GetParam();
  for (const auto& answer : c.answers) {
    if (answer) {
      prompts.enterText(*answer);
    } else {
      prompts.cancel(Kind::kText);
    }
  }
  // A path is queued only if a name will be accepted. After a cancel nobody would ask for it, and
  // the check on unanswered() below would fail.
  if (c.padded) prompts.choosePath(Kind::kSaveTape, pathOf("tapes/out.tap"));
  action("SaveDataTape1")->trigger();

  const QString date = FromCp1252(QtLocale().shortDate());
  // Guards the indexing below. It is no exact count, because an accepted name is followed by the
  // question for the path.
  ASSERT_GE(prompts.asked().size(), c.answers.size());
  for (std::size_t i = 0; i < c.answers.size(); ++i) {
    EXPECT_EQ(prompts.asked()[i].kind, Kind::kText);
    EXPECT_EQ(prompts.asked()[i].caption, kCaption);
    EXPECT_EQ(prompts.asked()[i].text, kPrompt);
    EXPECT_EQ(prompts.asked()[i].proposed, date) << "the date is proposed every time";
  }
  // Together these two fix the number of questions: none was asked without an answer ready, and no
  // answer was left over.
  EXPECT_TRUE(prompts.unexpected().empty());
  EXPECT_EQ(prompts.unanswered(), 0u);
  if (!c.padded) {
    // Holds for a cancel after a refused name too: a refused name must not have reached the image.
    EXPECT_EQ(image(), loaded);
    EXPECT_TRUE(filesIn("tapes").isEmpty());
    return;
  }
  const auto name = image().range(map::kTapeName, 10);
  EXPECT_EQ(std::string(name.begin(), name.end()), c.padded);
  // The padded name goes through the padding a second time here, which must leave ten characters
  // as they are, leading blanks included.
  const Export expected = exported(std::string(c.padded));
  EXPECT_EQ(readFile(pathOf("tapes/out.tap")), expected.file);
  EXPECT_EQ(image(), expected.image) << "the check values are in the image";
}

// The limits on both sides: ten characters pass and eleven are asked again. Blanks alone count as
// empty, yet blanks before a letter are kept, so "  ab" becomes two blanks, AB and six more
// blanks.
INSTANTIATE_TEST_SUITE_P(
    Names, TapeNameTest,
    testing::Values(NameCase{"Cancel", {std::nullopt}, nullptr},
                    NameCase{"Upper", {"TEAMS"}, "TEAMS     "},
                    NameCase{"Lower", {"league"}, "LEAGUE    "},
                    NameCase{"LeadingBlanksStay", {"  ab"}, "  AB      "},
                    NameCase{"TenCharacters", {"ABCDEFGHIJ"}, "ABCDEFGHIJ"},
                    NameCase{"EmptyAskedAgain", {"", "   ", "TEAMS"}, "TEAMS     "},
                    NameCase{"ElevenAskedAgain", {"ABCDEFGHIJK", "ABCDE"}, "ABCDE     "},
                    NameCase{"CancelAfterEmpty", {"", std::nullopt}, nullptr}),
    [](const auto& param) { return std::string(param.param.title); });

struct FileNameCase {
  const char* title;
  const char* chosen;
  const char* written;  // nullptr: "Could not overwrite your file."
};

class TapeFileNameTest : public TapeTest, public testing::WithParamInterface<FileNameCase> {};

TEST_P(TapeFileNameTest, AnyExtensionBecomesTap) {
  const FileNameCase& c = GetParam();
  exportAs("TEAMS", pathOf(c.chosen));
  // Both folders are listed, so a tape put in the wrong one, or a second file beside the right
  // one, makes the comparison fail.
  const QStringList written = filesIn("tapes") + filesIn("my.tapes");
  if (c.written) {
    EXPECT_EQ(written, QStringList{QFileInfo(c.written).fileName()});
    EXPECT_EQ(readFile(pathOf(c.written)), exported("TEAMS").file);
    // The name and the path, and nothing more: neither an overwrite question nor an error.
    EXPECT_EQ(prompts.asked().size(), 2u);
  } else {
    EXPECT_TRUE(written.isEmpty());
    ASSERT_EQ(prompts.asked().size(), 3u);
    EXPECT_EQ(prompts.asked()[2].kind, Kind::kError);
    EXPECT_EQ(prompts.asked()[2].caption, "Error Saving Snapshot");
    EXPECT_EQ(prompts.asked()[2].text, "Could not overwrite your file.");
    EXPECT_EQ(image(), named("TEAMS")) << "the name stays, no check values";
  }
}

// The file name is cut at its first dot and ".tap" is added: "old.league.tap" becomes "old.tap". A
// dot in the folder does not count, so "my.tapes/league" keeps its folder. For ".tap" and ".txt"
// nothing is left before the dot, and the command ends with an error.
INSTANTIATE_TEST_SUITE_P(
    Names, TapeFileNameTest,
    testing::Values(FileNameCase{"Tap", "tapes/league.tap", "tapes/league.tap"},
                    FileNameCase{"UpperTap", "tapes/league.TAP", "tapes/league.tap"},
                    FileNameCase{"Txt", "tapes/league.txt", "tapes/league.tap"},
                    FileNameCase{"NoExtension", "tapes/league", "tapes/league.tap"},
                    FileNameCase{"FirstDot", "tapes/old.league.tap", "tapes/old.tap"},
                    FileNameCase{"DotInFolder", "my.tapes/league", "my.tapes/league.tap"},
                    FileNameCase{"OnlyExtension", "tapes/.tap", nullptr},
                    FileNameCase{"OnlyOtherExtension", "tapes/.txt", nullptr}),
    [](const auto& param) { return std::string(param.param.title); });

// The name is written before the file dialog opens, so cancelling the dialog does not take it
// back.
TEST_F(TapeTest, CancelledFileDialogLeavesOnlyTheName) {
  prompts.enterText("league").cancel(Kind::kSaveTape);
  action("SaveDataTape1")->trigger();
  EXPECT_EQ(image(), named("league"));
  EXPECT_TRUE(filesIn("tapes").isEmpty());
}

TEST_F(TapeTest, AnExistingTapeIsReplacedOnlyAfterOk) {
  // Three bytes that cannot pass for a tape, so the file shows plainly whether it was replaced.
  const QString path = writeFile("tapes/league.tap", {'o', 'l', 'd'});
  prompts.enterText("league").choosePath(Kind::kSaveTape, path).answerConfirm(false);
  action("SaveDataTape1")->trigger();
  EXPECT_EQ(readFile(path), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  EXPECT_EQ(image(), named("league"));
  ASSERT_EQ(prompts.asked().size(), 3u);
  EXPECT_EQ(prompts.asked()[2].caption, "Overwrite?");
  EXPECT_EQ(prompts.asked()[2].text, "Tape already exists. Overwrite?");

  // This run starts from an image that already holds the name, and must end as an export from the
  // loaded game does.
  prompts.enterText("league").choosePath(Kind::kSaveTape, path).answerConfirm(true);
  action("SaveDataTape1")->trigger();
  EXPECT_EQ(readFile(path), exported("league").file);
  EXPECT_EQ(image(), exported("league").image);
  EXPECT_TRUE(prompts.unexpected().empty());
}

// Whatever the command leaves in the game, the name alone or the name and the check values, is
// one step of Undo, "Tape Name": Ctrl+Z takes the game back to the loaded file's, and the
// question about unsaved changes has nothing to ask then; Ctrl+Y puts it back. A name box
// cancelled writes nothing and makes no step.
TEST_F(TapeTest, WhatTheCommandWritesIsOneStepOfUndo) {
  struct Case {
    const char* what;
    // Only queues the answers; the command itself is started by Ctrl+D in the loop.
    std::function<void(ScriptedPrompts&)> script;
    bool step;
  };
  const Case cases[] = {
      {"file dialog cancelled",
       [](ScriptedPrompts& p) { p.enterText("season").cancel(Kind::kSaveTape); }, true},
      {"tape written",
       [this](ScriptedPrompts& p) {
         p.enterText("season").choosePath(Kind::kSaveTape, pathOf("tapes/season.tap"));
       },
       true},
      {"write failed",
       [this](ScriptedPrompts& p) {
         // This folder is never made, so the write fails, but the name is already in the image and
         // still counts as a step.
         p.enterText("season").choosePath(Kind::kSaveTape, pathOf("missing/season.tap"));
       },
       true},
      {"name box cancelled", [](ScriptedPrompts& p) { p.cancel(Kind::kText); }, false},
  };
  activate();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.script(prompts);
    // Keys go to the widget that has the keyboard, as a user's would; the form stands in when
    // there is none, since keyClick needs a widget.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : form.get(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(prompts.unanswered(), 0U);
    // Kept before the undo, so that the redo has something to be compared with.
    const GameImage after = image();
    EXPECT_EQ(form->hasUnsavedChanges(), c.step);
    EXPECT_EQ(WithoutAccessKey(action("Undo1")->text()), c.step ? "Undo Tape Name" : "Undo");
    if (!c.step) continue;
    focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(image(), loaded);
    EXPECT_FALSE(form->hasUnsavedChanges());
    QTest::keyClick(focus ? focus : form.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(image(), after);
    // Undone once more so that the next case starts from the loaded game. Otherwise the cancelled
    // name box would find unsaved changes and a step left by the case before it.
    QTest::keyClick(focus ? focus : form.get(), Qt::Key_Z, Qt::ControlModifier);
  }
}

// The check values enter the image only with a written file: a failed write leaves the name
// alone there, reports the system's reason, and the game can still be exported and saved.
TEST_F(TapeTest, AFailedWriteLeavesOnlyTheNameInTheImage) {
  // A folder that bears the tape's name: the path exists, but cannot be opened as a file.
  ASSERT_TRUE(QDir(pathOf("tapes")).mkdir("folder.tap"));
  for (const char* chosen : {"missing/league.tap", "tapes/folder.tap"}) {
    SCOPED_TRACE(chosen);
    prompts.clearRecord();
    exportAs("league", pathOf(chosen));
    // Name, path and error. For "folder.tap" this also shows that no overwrite question is asked,
    // though something of that name exists.
    ASSERT_EQ(prompts.asked().size(), 3u);
    EXPECT_EQ(prompts.asked()[2].kind, Kind::kError);
    EXPECT_EQ(prompts.asked()[2].caption, "The Quintrell Editor");
    EXPECT_TRUE(prompts.asked()[2].text.contains(QFileInfo(chosen).fileName()));
    EXPECT_EQ(image(), named("league"));
  }
  EXPECT_TRUE(QFileInfo(pathOf("tapes/folder.tap")).isDir());

  exportAs("league", pathOf("tapes/league.tap"));
  EXPECT_EQ(readFile(pathOf("tapes/league.tap")), exported("league").file);
  prompts.choosePath(Kind::kSaveSnapshot, pathOf("tapes/after.sna"));
  action("SaveSnapshot1")->trigger();
  const auto saved = readFile(pathOf("tapes/after.sna"));
  EXPECT_EQ(saved, std::vector<std::uint8_t>(image().bytes().begin(), image().bytes().end()));
}

// The window's real input box; every other question is answered from the script.
class RealInputBox final : public Prompts {
 public:
  explicit RealInputBox(ScriptedPrompts& script) : script_(script) {}
  std::optional<QString> openSnapshotPath(const QString& folder) override {
    return script_.openSnapshotPath(folder);
  }
  std::optional<QString> saveSnapshotPath(SnapshotFormat loaded, const QString& proposed) override {
    return script_.saveSnapshotPath(loaded, proposed);
  }
  std::optional<QString> saveTapePath(const QString& proposed) override {
    return script_.saveTapePath(proposed);
  }
  std::optional<QString> askText(const QString& caption, const QString& prompt,
                                 const QString& proposed) override {
    // The one question that does not reach the script, so the name box never appears in asked().
    return real_.askText(caption, prompt, proposed);
  }
  bool confirm(const QString& caption, const QString& text) override {
    return script_.confirm(caption, text);
  }
  void error(const QString& caption, const QString& text) override { script_.error(caption, text); }
  void information(const QString& caption, const QString& text) override {
    script_.information(caption, text);
  }
  SaveChangesAnswer askSaveChanges() override { return script_.askSaveChanges(); }
  void showChanges(const QString& caption, const QStringList& lines,
                   const QString& emptyText) override {
    script_.showChanges(caption, lines, emptyText);
  }
  bool confirmChanges(const QString& caption, const QStringList& lines,
                      const QString& emptyText) override {
    return script_.confirmChanges(caption, lines, emptyText);
  }
  std::optional<QString> saveSpreadsheetPath() override { return script_.saveSpreadsheetPath(); }
  std::optional<QString> openSpreadsheetPath() override { return script_.openSpreadsheetPath(); }
  void showKeys(const QString& caption, const std::vector<KeyLine>& lines) override {
    script_.showKeys(caption, lines);
  }
  void about(const QString& caption, const QString& text) override { script_.about(caption, text); }

 private:
  // The same object the test reads as prompts, so forwarded questions can be checked there. It
  // must outlive this one.
  ScriptedPrompts& script_;
  QtPrompts real_;
};

// Each time the input box opens, the next step is done in it as a person does it: with keys
// and the clipboard; a box beyond the steps is cancelled. The box's text when it opened is kept.
class InputBoxHand {
 public:
  using Step = std::function<void(QLineEdit&)>;
  explicit InputBoxHand(std::deque<Step> steps) : steps_(std::move(steps)) {
    // The input box runs its own event loop, and the test's next line waits until it closes. A
    // timer still fires inside that loop and so can work the box.
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      // The mark is set on the box itself: later ticks leave a box alone once it has had its step,
      // while a newly opened box has no mark and gets the next one.
      if (!box || box->property("handled").toBool()) return;
      box->setProperty("handled", true);
      auto* line = box->findChild<QLineEdit*>();
      if (!line || steps_.empty()) {
        // Closing a box beyond the steps lets the test go on to fail at its checks instead of
        // waiting for ever.
        box->reject();
        return;
      }
      opened.push_back(line->text());
      // Copied and taken off the queue before it runs, since pop_front() destroys the original and
      // a step may let the timer tick again.
      const Step step = steps_.front();
      steps_.pop_front();
      step(*line);
    });
    poll_.start();
  }
  [[nodiscard]] bool done() const { return steps_.empty(); }

  std::vector<QString> opened;

 private:
  std::deque<Step> steps_;
  QTimer poll_;
};

// Ctrl+A first, so that the paste replaces the proposed date or the refused name instead of adding
// to it.
void PasteOverAll(QLineEdit& line, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(&line, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&line, Qt::Key_V, Qt::ControlModifier);
}

class RealInputBoxTest : public TapeTest {
 protected:
  // Runs before SetUp(), so the game is loaded into this form, the one that asks through the real
  // input box.
  RealInputBoxTest() {
    form = std::make_unique<TForm1>(box);
    form->show();
  }
  RealInputBox box{prompts};
};

// A name with a character the tape cannot hold (pasted: the box takes control characters from
// the clipboard as well) is refused in a box that names it, and the input box comes back with
// the name as typed, to be mended.
TEST_F(RealInputBoxTest, ANameTheTapeCannotHoldIsRefusedNamingItsCharacters) {
  // A printable character is named as itself, once, though the emoji takes two UTF-16 units in a
  // QString. Control characters are named by their code, in the order of the name: the line feed
  // as \x0A, then the tab as \x09.
  const std::pair<QString, QString> cases[] = {
      {QString::fromUtf8("cup\xF0\x9F\x98\x80"), QString::fromUtf8("\"\xF0\x9F\x98\x80\"")},
      {QStringLiteral("A\nB\tC"), QStringLiteral("\"\\x0A\", \"\\x09\"")},
  };
  for (const auto& entry : cases) {
    // Named, not bound: a lambda below uses it, and clang 14 takes no structured binding there.
    const QString& pasted = entry.first;
    const QString& which = entry.second;
    SCOPED_TRACE(pasted.toStdString());
    // The first case leaves this file behind; without the removal the second would be asked
    // whether to overwrite it.
    QFile::remove(pathOf("tapes/cup.tap"));
    prompts.clearRecord();
    activate();
    InputBoxHand hand({
        [&, text = pasted](QLineEdit& line) {
          PasteOverAll(line, text);
          QTest::keyClick(&line, Qt::Key_Return);
        },
        [](QLineEdit& line) {
          PasteOverAll(line, QStringLiteral("cup"));
          QTest::keyClick(&line, Qt::Key_Return);
        },
    });
    prompts.choosePath(Kind::kSaveTape, pathOf("tapes/cup.tap"));
    // Returns only when the whole command is over, both input boxes included, so the checks below
    // see the final state.
    QTest::keyClick(form.get(), Qt::Key_D, Qt::ControlModifier);

    EXPECT_TRUE(hand.done());
    ASSERT_EQ(hand.opened.size(), 2u);
    EXPECT_EQ(hand.opened[0], FromCp1252(QtLocale().shortDate()));
    EXPECT_EQ(hand.opened[1], pasted);
    // Only the refusal and the path: the two input boxes were real and left no record in the
    // script.
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].kind, Kind::kError);
    EXPECT_EQ(prompts.asked()[0].caption, kCaption);
    EXPECT_EQ(prompts.asked()[0].text,
              QStringLiteral("The tape name cannot hold ") + which +
                  QStringLiteral(": the tape keeps one byte for each character of the name, and "
                                 "takes only letters, digits, spaces, punctuation and the other "
                                 "printable characters of Windows-1252."));
    EXPECT_EQ(prompts.asked()[1].kind, Kind::kSaveTape);
    EXPECT_TRUE(prompts.unexpected().empty());
    EXPECT_EQ(readFile(pathOf("tapes/cup.tap")), exported("cup").file);
    EXPECT_EQ(image(), exported("cup").image);
  }
}

// The second export starts from an image that already holds the first one's check values, so equal
// files show that these do not change the result.
TEST_F(TapeTest, ExportingTwiceWithTheSameNameWritesTheSameFile) {
  exportAs("TEAMS", pathOf("tapes/first.tap"));
  exportAs("TEAMS", pathOf("tapes/second.tap"));
  const auto first = readFile(pathOf("tapes/first.tap"));
  // Without the size, two empty files would pass as equal.
  EXPECT_EQ(first.size(), kTapeFileSize);
  EXPECT_EQ(readFile(pathOf("tapes/second.tap")), first);
}

}  // namespace
}  // namespace quintrell::editor
