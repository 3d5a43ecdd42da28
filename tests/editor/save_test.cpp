// The Quintrell Editor — "Save Snapshot": the name rule, the overwrite question, failed writes.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "window_fixture.h"

namespace quintrell::editor {
namespace {

// Drives the save command with scripted answers to its prompts, then checks the disk, the prompts
// raised and the image in memory. Each test starts with a small league loaded from source.sna and
// two empty folders to save into. The answer for the file dialog must be queued before the action
// is triggered. The record of prompts keeps their order, so entry 0 is the file dialog and entry 1
// the question or error that followed it.
std::vector<std::uint8_t> Bytes(const GameImage& image) {
  return {image.bytes().begin(), image.bytes().end()};
}

class SaveTest : public WindowTest {
 protected:
  void SetUp() override {
    fixture::SnapshotBuilder builder;
    builder.club(1).squad = {fixture::PlayerSpec{.name = "KEEPER", .strength = 77}};
    load(builder, "source.sna");
    ASSERT_TRUE(QDir(folder.path()).mkpath("saves"));
    ASSERT_TRUE(QDir(folder.path()).mkpath("my.saves"));
    // Cleared last, so that the counts in the tests start from the first save.
    prompts.clearRecord();
  }

  void save(const QString& chosen) {
    prompts.choosePath(Kind::kSaveSnapshot, chosen);
    action("SaveSnapshot1")->trigger();
  }

  [[nodiscard]] QStringList filesIn(const QString& subfolder) const {
    return QDir(pathOf(subfolder)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
  }
};

// A null written with error false is a name refused silently: the dialog closes and no message
// follows.
struct NameCase {
  const char* title;
  const char* chosen;   // in the test's folder
  const char* written;  // nullptr: nothing written
  bool error;           // "Could not overwrite your file."
};

class SaveNameTest : public SaveTest, public testing::WithParamInterface<NameCase> {};

TEST_P(SaveNameTest, WritesTheImageUnderTheRuledName) {
  const NameCase& c = GetParam();
  save(pathOf(c.chosen));

  // Both folders are listed together, so a file that lands in the wrong one, or a second file,
  // also fails the comparison.
  const QStringList written = filesIn("saves") + filesIn("my.saves");
  if (c.written) {
    EXPECT_EQ(written, QStringList{QFileInfo(c.written).fileName()});
    EXPECT_EQ(readFile(pathOf(c.written)), Bytes(image()));
  } else {
    EXPECT_TRUE(written.isEmpty()) << written.join(' ').toStdString();
  }
  // Two prompts are the file dialog and the error; one is the dialog alone.
  ASSERT_EQ(prompts.asked().size(), c.error ? 2u : 1u);
  if (c.error) {
    EXPECT_EQ(prompts.asked()[1].kind, Kind::kError);
    EXPECT_EQ(prompts.asked()[1].caption, "Error Saving Snapshot");
    EXPECT_EQ(prompts.asked()[1].text, "Could not overwrite your file.");
  }
  EXPECT_TRUE(prompts.unexpected().empty());
}

// The extension counts in all lower or all upper case and is written in lower case, while the stem
// keeps its case: Game.SNA becomes Game.sna. The stem ends at the first dot of the file name, so
// league.old.sna becomes league.sna, but a dot in the folder does not count. A bare .sna leaves no
// stem and gives the error. The titles become test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Names, SaveNameTest,
    testing::Values(NameCase{"Lower", "saves/game.sna", "saves/game.sna", false},
                    NameCase{"Upper", "saves/Game.SNA", "saves/Game.sna", false},
                    NameCase{"FirstDot", "saves/league.old.sna", "saves/league.sna", false},
                    NameCase{"DotInFolder", "my.saves/game.sna", "my.saves/game.sna", false},
                    NameCase{"OtherExtension", "saves/game.txt", nullptr, false},
                    NameCase{"MixedCase", "saves/game.Sna", nullptr, false},
                    NameCase{"NoExtension", "saves/game", nullptr, false},
                    NameCase{"OnlyExtension", "saves/.sna", nullptr, true},
                    NameCase{"OnlyUpperExtension", "saves/.SNA", nullptr, true}),
    [](const auto& param) { return std::string(param.param.title); });

TEST_F(SaveTest, AnExistingFileIsReplacedOnlyAfterOk) {
  const QString path = writeFile("saves/game.sna", {'o', 'l', 'd'});
  // No answer to the overwrite question is queued here, so it is recorded as unexpected and the
  // old bytes must stay.
  save(path);
  EXPECT_EQ(readFile(path), (std::vector<std::uint8_t>{'o', 'l', 'd'})) << "no answer is Cancel";
  ASSERT_EQ(prompts.unexpected(), std::vector<Kind>{Kind::kConfirm});

  prompts.clearRecord();
  prompts.choosePath(Kind::kSaveSnapshot, path).answerConfirm(false);
  action("SaveSnapshot1")->trigger();
  EXPECT_EQ(readFile(path), (std::vector<std::uint8_t>{'o', 'l', 'd'}));

  prompts.choosePath(Kind::kSaveSnapshot, path).answerConfirm(true);
  action("SaveSnapshot1")->trigger();
  EXPECT_EQ(readFile(path), Bytes(image()));

  // Two saves since the record was cleared, each with a file dialog and a question; entry 1 is the
  // question that was refused.
  ASSERT_EQ(prompts.asked().size(), 4u);
  EXPECT_EQ(prompts.asked()[1].kind, Kind::kConfirm);
  EXPECT_EQ(prompts.asked()[1].caption, "Overwrite?");
  EXPECT_EQ(prompts.asked()[1].text, "Snapshot already exists. Overwrite?");
  EXPECT_TRUE(prompts.unexpected().empty());
  EXPECT_EQ(filesIn("saves"), QStringList{"game.sna"}) << "no temporary file is left behind";
}

// A write that fails reports the system's reason, leaves what was there and the image intact,
// and the image can be saved again elsewhere.
TEST_F(SaveTest, AFailedWriteLeavesTheOldFileAndTheImage) {
  ASSERT_TRUE(QDir(pathOf("saves")).mkdir("folder.sna"));
  // The link points to itself, so it can never be resolved to a file.
  ASSERT_TRUE(QFile::link(pathOf("saves/loop.sna"), pathOf("saves/loop.sna")));
  const auto before = Bytes(image());
  // Three causes of failure: the folder does not exist, the target is itself a folder, and the
  // target is an endless link.
  for (const char* chosen : {"missing/game.sna", "saves/folder.sna", "saves/loop.sna"}) {
    SCOPED_TRACE(chosen);
    prompts.clearRecord();
    save(pathOf(chosen));
    ASSERT_EQ(prompts.asked().size(), 2u) << "no overwrite question for a folder";
    EXPECT_EQ(prompts.asked()[1].kind, Kind::kError);
    // A failed write has a different caption from the name rule's error, which is "Error Saving
    // Snapshot".
    EXPECT_EQ(prompts.asked()[1].caption, "The Quintrell Editor");
    EXPECT_TRUE(prompts.asked()[1].text.contains(QFileInfo(chosen).fileName()))
        << prompts.asked()[1].text.toStdString();
    EXPECT_EQ(Bytes(image()), before);
  }
  EXPECT_FALSE(QFileInfo::exists(pathOf("missing")));
  EXPECT_TRUE(QFileInfo(pathOf("saves/folder.sna")).isDir());
  EXPECT_TRUE(QFileInfo(pathOf("saves/loop.sna")).isSymLink()) << "a loop of links stays one";
  // The looping link is absent because QDir leaves out links that lead nowhere unless QDir::System
  // is given; a leftover temporary file with an ordinary name would show up.
  EXPECT_EQ(filesIn("saves"), QStringList{"folder.sna"});

  save(pathOf("saves/game.sna"));
  EXPECT_EQ(readFile(pathOf("saves/game.sna")), before);
}

TEST_F(SaveTest, ALongerFileIsSavedAsItsFirst49179Bytes) {
  auto bytes = readFile(pathOf("source.sna"));
  const auto snapshot = bytes;
  // The 100 extra bytes must be dropped: the saved file has to equal source.sna, without the 0xEE
  // tail.
  bytes.insert(bytes.end(), 100, 0xEE);
  load(writeFile("long.sna", bytes));
  save(pathOf("saves/long.sna"));
  EXPECT_EQ(readFile(pathOf("saves/long.sna")), snapshot);
}

TEST_F(SaveTest, CancelledDialogWritesNothing) {
  prompts.cancel(Kind::kSaveSnapshot);
  action("SaveSnapshot1")->trigger();
  EXPECT_TRUE(filesIn("saves").isEmpty());
  // The single prompt is the file dialog; cancelling it brings neither a question nor an error.
  EXPECT_EQ(prompts.asked().size(), 1u);
}

}  // namespace
}  // namespace quintrell::editor
