// The Quintrell Editor — reading files and replacing them only with complete successors.
#include "file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <csignal>

namespace quintrell {
namespace {

std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + seed);
  return bytes;
}

class FileIo : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  [[nodiscard]] QString path(const QString& name) const { return dir_.filePath(name); }
  [[nodiscard]] static std::vector<std::uint8_t> contents(const QString& file) {
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(file, bytes).ok) << file.toStdString();
    return bytes;
  }
  [[nodiscard]] QStringList entries() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  QTemporaryDir dir_;
};

TEST_F(FileIo, WritesANewFile) {
  const auto bytes = Pattern(49179, 1);
  const FileResult result = WriteFileSafely(path("game.sna"), bytes);
  ASSERT_TRUE(result.ok) << result.error.toStdString();
  EXPECT_EQ(contents(path("game.sna")), bytes);
  EXPECT_EQ(entries(), QStringList{"game.sna"});
}

TEST_F(FileIo, ReplacesAnExistingFileWhole) {
  ASSERT_TRUE(WriteFileSafely(path("league.tap"), Pattern(20000, 2)).ok);
  const auto shorter = Pattern(14422, 3);
  ASSERT_TRUE(WriteFileSafely(path("league.tap"), shorter).ok);
  EXPECT_EQ(contents(path("league.tap")), shorter);
  EXPECT_EQ(entries(), QStringList{"league.tap"});
}

TEST_F(FileIo, MissingFolderFailsWithAReason) {
  const FileResult result = WriteFileSafely(path("no such folder/game.sna"), Pattern(10, 4));
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.isEmpty());
  EXPECT_TRUE(entries().isEmpty());
}

TEST_F(FileIo, FolderOfThatNameIsNotReplaced) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("game.sna"));
  ASSERT_TRUE(WriteFileSafely(path("game.sna/inside"), Pattern(5, 5)).ok);
  const FileResult result = WriteFileSafely(path("game.sna"), Pattern(10, 6));
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.isEmpty());
  EXPECT_TRUE(QFileInfo(path("game.sna")).isDir());
  EXPECT_EQ(contents(path("game.sna/inside")), Pattern(5, 5));
  EXPECT_EQ(entries(), QStringList{"game.sna"});
}

TEST_F(FileIo, PathThroughAFileFailsAndLeavesThatFileAlone) {
  const auto old = Pattern(3000, 7);
  ASSERT_TRUE(WriteFileSafely(path("saves"), old).ok);
  const FileResult result = WriteFileSafely(path("saves/game.sna"), Pattern(49179, 8));
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.isEmpty());
  EXPECT_EQ(contents(path("saves")), old);
}

// The file-size limit makes the disk "full" part-way through the write, whatever the user's
// rights: the old file must survive the failure byte for byte, and no temporary file remain.
TEST_F(FileIo, WriteThatFailsPartWayLeavesTheOldFileByteForByte) {
  const auto old = Pattern(49179, 9);
  ASSERT_TRUE(WriteFileSafely(path("game.sna"), old).ok);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 4096;
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const FileResult result = WriteFileSafely(path("game.sna"), Pattern(49179, 10));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.isEmpty());
  EXPECT_EQ(contents(path("game.sna")), old);
  EXPECT_EQ(entries(), QStringList{"game.sna"});
}

TEST_F(FileIo, GroupReplacesNothingWhenOneFileCannotBeWritten) {
  const auto oldTape = Pattern(14422, 11);
  ASSERT_TRUE(WriteFileSafely(path("league.tap"), oldTape).ok);
  const auto tape = Pattern(14422, 12);
  const auto snapshot = Pattern(49179, 13);
  const std::array<PendingWrite, 2> files = {
      PendingWrite{path("league.tap"), tape},
      PendingWrite{path("no such folder/league.sna"), snapshot}};
  const GroupResult result = WriteFilesSafely(files);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.failedPath, path("no such folder/league.sna"));
  EXPECT_EQ(result.replaced, 0);
  EXPECT_EQ(contents(path("league.tap")), oldTape);
  EXPECT_EQ(entries(), QStringList{"league.tap"});

  const std::array<PendingWrite, 2> good = {PendingWrite{path("league.tap"), tape},
                                            PendingWrite{path("league.sna"), snapshot}};
  ASSERT_TRUE(WriteFilesSafely(good).ok);
  EXPECT_EQ(contents(path("league.tap")), tape);
  EXPECT_EQ(contents(path("league.sna")), snapshot);
}

TEST_F(FileIo, ReadingWhatIsNotAFileFailsWithAReasonAndLeavesTheBuffer) {
  for (const QString& name : {QStringLiteral("missing.sna"), QString()}) {
    std::vector<std::uint8_t> bytes = {1, 2, 3};
    const FileResult result = ReadWholeFile(name.isEmpty() ? dir_.path() : path(name), bytes);
    EXPECT_FALSE(result.ok) << name.toStdString();
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3}));
  }
}

}  // namespace
}  // namespace quintrell
