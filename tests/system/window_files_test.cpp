// The Quintrell Editor — the window's boxes about files the system will not read or write.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>
#include <system_error>

#include "file_io.h"
#include "files/tape.h"
#include "fixture/snapshot_builder.h"
#include "form/tform1.h"
#include "program_run.h"
#include "prompts/scripted_prompts.h"

namespace quintrell::editor {
namespace {

using Kind = ScriptedPrompts::Kind;
using system_testing::FileSizeLimit;
using system_testing::PipeWithoutWriter;

QString SystemReason(int error) {
  return QString::fromStdString(std::system_category().message(error));
}

// The real window, driven by its shortcuts, with prompts answered from a script.
class WindowFiles : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  [[nodiscard]] QString pathOf(const QString& name) const { return folder.filePath(name); }
  void press(Qt::Key key) { QTest::keyClick(form.get(), key, Qt::ControlModifier); }
  void load(const QString& path) {
    prompts.choosePath(Kind::kOpenSnapshot, path);
    press(Qt::Key_J);
  }
  void loadLeague() {
    const QString path = pathOf("league.sna");
    ASSERT_TRUE(system_testing::WriteBytes(path, fixture::DemoLeague().build()));
    load(path);
    ASSERT_TRUE(form->state().game.has_value());
    prompts.clearRecord();
  }
  [[nodiscard]] const GameImage& image() const { return form->state().game->image; }
  // The text of the error box shown after the file dialog, the one other prompt since the
  // record was cleared.
  [[nodiscard]] QString errorText() const {
    EXPECT_EQ(prompts.asked().size(), 2u);
    if (prompts.asked().empty()) return {};
    EXPECT_EQ(prompts.asked().back().kind, Kind::kError);
    EXPECT_EQ(prompts.asked().back().caption, "The Quintrell Editor");
    return prompts.asked().back().text;
  }
  [[nodiscard]] QStringList entries() const {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir folder;
  ScriptedPrompts prompts;
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>(prompts);
};

// A pipe with no writer would hold the open, and the window before it ever draws; it is
// refused at once, and the window stays as it was.
TEST_F(WindowFiles, APipeChosenForLoadingIsRefusedAtOnce) {
  const QString pipe = pathOf("pipe.sna");
  const PipeWithoutWriter fifo(pipe);
  ASSERT_TRUE(fifo.made());
  const auto start = std::chrono::steady_clock::now();
  load(pipe);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(errorText(), QStringLiteral("Cannot open file \"%1\". It is a named pipe, not a "
                                        "regular file, so it is not read.")
                             .arg(QDir::toNativeSeparators(pipe)));
  EXPECT_FALSE(form->state().game.has_value());
}

// A file longer than any snapshot is refused whole, with the sentence the tool gives, and the
// league already loaded stays.
TEST_F(WindowFiles, AFileLongerThanTheLimitIsRefusedAndTheLoadedLeagueStays) {
  loadLeague();
  const QString path = pathOf("huge.szx");
  std::vector<std::uint8_t> huge(kReadLimit + 1, 0);
  ASSERT_TRUE(system_testing::WriteBytes(path, huge));
  load(path);
  EXPECT_EQ(errorText(), QStringLiteral("Cannot open file \"%1\". %2")
                             .arg(QDir::toNativeSeparators(path), TooLongText()));
  ASSERT_TRUE(form->state().game.has_value());
  const std::vector<std::uint8_t> league = fixture::DemoLeague().build();
  EXPECT_TRUE(
      std::equal(league.begin(), league.end(), image().bytes().begin(), image().bytes().end()));
}

// A save cut short by the file-size limit (as by a full disk) says that the file could not be
// written, with the system's reason; a file that cannot be created says so. Nothing is left
// behind and the image can be saved once the limit is gone.
TEST_F(WindowFiles, SaveSnapshotSaysWhetherTheFileCouldNotBeCreatedOrWritten) {
  loadLeague();
  const std::vector<std::uint8_t> before(image().bytes().begin(), image().bytes().end());
  {
    const FileSizeLimit limit(4096);
    prompts.choosePath(Kind::kSaveSnapshot, pathOf("saved.sna"));
    press(Qt::Key_S);
  }
  EXPECT_EQ(errorText(),
            QStringLiteral("Cannot write file \"%1\". %2")
                .arg(QDir::toNativeSeparators(pathOf("saved.sna")), SystemReason(EFBIG)));
  EXPECT_EQ(entries(), QStringList{"league.sna"});

  prompts.clearRecord();
  prompts.choosePath(Kind::kSaveSnapshot, pathOf("missing/saved.sna"));
  press(Qt::Key_S);
  EXPECT_TRUE(
      errorText().startsWith(QStringLiteral("Cannot create file \"%1\". ")
                                 .arg(QDir::toNativeSeparators(pathOf("missing/saved.sna")))));

  prompts.clearRecord();
  prompts.choosePath(Kind::kSaveSnapshot, pathOf("saved.sna"));
  press(Qt::Key_S);
  EXPECT_EQ(prompts.asked().size(), 1u) << "no box after the dialog";
  std::vector<std::uint8_t> saved;
  ASSERT_TRUE(ReadWholeFile(pathOf("saved.sna"), saved).ok);
  EXPECT_EQ(saved, before);
}

// The tape too; the marker and the check sums stay out of the image, which holds just the
// name, as after any export that could not write its file.
TEST_F(WindowFiles, SaveDataTapeCutShortSaysTheFileCouldNotBeWritten) {
  loadLeague();
  GameImage named = image();
  WriteTapeName(named, PadTapeName("CUP"));
  {
    const FileSizeLimit limit(1000);
    prompts.enterText(QStringLiteral("CUP")).choosePath(Kind::kSaveTape, pathOf("cup.tap"));
    press(Qt::Key_D);
  }
  ASSERT_EQ(prompts.asked().size(), 3u);
  EXPECT_EQ(prompts.asked()[2].kind, Kind::kError);
  EXPECT_EQ(prompts.asked()[2].text,
            QStringLiteral("Cannot write file \"%1\". %2")
                .arg(QDir::toNativeSeparators(pathOf("cup.tap")), SystemReason(EFBIG)));
  EXPECT_EQ(image(), named);
  EXPECT_EQ(entries(), QStringList{"league.sna"});
}

}  // namespace
}  // namespace quintrell::editor
