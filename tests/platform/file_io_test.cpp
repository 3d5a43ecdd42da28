// The Quintrell Editor — reading files and replacing them only with complete successors.
#include "file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <system_error>

/// Lets test failures print a QString as text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace quintrell {
namespace {

QString SystemReason(int error) {
  return QString::fromStdString(std::system_category().message(error));
}

// Runs `write` with the file-size limit lowered to `limit` bytes and the limit's signal
// ignored, as both programs ignore it.
template <typename Write>
auto UnderFileSizeLimit(rlim_t limit, Write write) {
  rlimit saved{};
  EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = limit;
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  auto result = write();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  return result;
}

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

// A loop of symbolic links leads to no file: writing through it is refused as reading it is,
// and the links stay links; in a group, no file is written at all.
TEST_F(FileIo, LoopOfLinksIsRefusedAndLeftAsItIs) {
  ASSERT_TRUE(QFile::link(path("self.sna"), path("self.sna")));
  ASSERT_TRUE(QFile::link(path("two.sna"), path("one.sna")));
  ASSERT_TRUE(QFile::link(path("one.sna"), path("two.sna")));
  const QStringList links = entries();
  const QString reason = SystemReason(ELOOP);
  for (const char* name : {"self.sna", "one.sna"}) {
    SCOPED_TRACE(name);
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(ReadWholeFile(path(name), bytes).error, reason);
    const FileResult alone = WriteFileSafely(path(name), Pattern(49179, 20));
    EXPECT_FALSE(alone.ok);
    EXPECT_EQ(alone.error, reason);
    const auto tape = Pattern(14422, 21);
    const auto snapshot = Pattern(49179, 22);
    const std::array<PendingWrite, 2> group = {{{path("new.tap"), tape}, {path(name), snapshot}}};
    const GroupResult together = WriteFilesSafely(group);
    EXPECT_FALSE(together.ok);
    EXPECT_EQ(together.failedPath, path(name));
    EXPECT_EQ(together.error, reason);
    EXPECT_EQ(entries(), links);
    for (const QString& link : links)
      EXPECT_TRUE(QFileInfo(path(link)).isSymLink()) << link.toStdString();
  }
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

// A file is read whole up to the limit; one byte more and it is refused, its bytes not kept.
TEST_F(FileIo, ReadsAFileWholeUpToTheLimitAndRefusesALongerOne) {
  const std::vector<std::uint8_t> limit = Pattern(kReadLimit, 9);
  ASSERT_TRUE(WriteFileSafely(path("limit.szx"), limit).ok);
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(ReadLimitedFile(path("limit.szx"), bytes).ok);
  EXPECT_EQ(bytes, limit);

  std::vector<std::uint8_t> longer = limit;
  longer.push_back(1);
  ASSERT_TRUE(WriteFileSafely(path("longer.szx"), longer).ok);
  const FileResult result = ReadLimitedFile(path("longer.szx"), bytes);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, TooLongText());
  EXPECT_TRUE(bytes.empty());
}

// A write cut short by the limit gives the system's reason, not "Unknown error", and says that
// it was the write that failed.
TEST_F(FileIo, WriteCutShortGivesTheSystemsReason) {
  for (const rlim_t limit : {rlim_t{0}, rlim_t{4096}, rlim_t{49178}}) {
    SCOPED_TRACE(limit);
    const FileResult result = UnderFileSizeLimit(
        limit, [&] { return WriteFileSafely(path("game.sna"), Pattern(49179, 14)); });
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, SystemReason(EFBIG));
    EXPECT_EQ(result.stage, WriteStage::kWrite);
    EXPECT_TRUE(entries().isEmpty());
  }
}

// What is not a regular file is refused at once with a sentence saying what it is: a pipe
// with no writer would otherwise hold the program for ever.
TEST_F(FileIo, ReadsOnlyRegularFilesAndSaysWhatItFoundInstead) {
  ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe.sna")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(path("pipe.sna"), path("link.sna")));
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.sna"));
  const struct {
    QString path;
    const char* what;
  } cases[] = {
      {path("pipe.sna"), "a named pipe"},
      {path("link.sna"), "a named pipe"},
      {path("folder.sna"), "a folder"},
      {QStringLiteral("/dev/null"), "a device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    std::vector<std::uint8_t> bytes = {1, 2, 3};
    const auto start = std::chrono::steady_clock::now();
    const FileResult result = ReadWholeFile(c.path, bytes);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, QStringLiteral("It is %1, not a regular file, so it is not read.")
                                .arg(QLatin1String(c.what)));
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3}));
  }
}

// When a later file of a group cannot be put in place, the files already moved get their old
// files back (or are removed when there was none), so the group is written whole or not at all.
TEST_F(FileIo, GroupPutsBackWhatItReplacedWhenALaterFileCannotBePutInPlace) {
  struct Case {
    const char* title;
    bool oldFiles;        // the first two files exist beforehand
    std::size_t failing;  // the file whose move fails
    bool throughLink;     // the first file is a link to a file in a folder beside
  };
  const Case cases[] = {{"SecondOverOldFiles", true, 1, false},
                        {"SecondWithoutOldFiles", false, 1, false},
                        {"ThirdOverOldFiles", true, 2, false},
                        {"ThirdWithoutOldFiles", false, 2, false},
                        {"SecondOverAnOldFileThroughALink", true, 1, true}};
  const QString names[] = {"league.tap", "league.sna", "other.sna"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const QTemporaryDir folder;
    const auto at = [&folder](const QString& name) { return folder.filePath(name); };
    const QTemporaryDir beside;
    std::vector<std::vector<std::uint8_t>> old;
    for (int i = 0; i < 2 && c.oldFiles; ++i) {
      old.push_back(Pattern(1000, static_cast<std::uint8_t>(20 + i)));
      ASSERT_TRUE(WriteFileSafely(at(names[i]), old.back()).ok);
    }
    if (c.throughLink) {
      ASSERT_TRUE(QFile::rename(at(names[0]), beside.filePath(names[0])));
      ASSERT_TRUE(QFile::link(beside.filePath(names[0]), at(names[0])));
    }
    const auto bytes = Pattern(14422, 30);
    const std::array<PendingWrite, 3> files = {PendingWrite{at(names[0]), bytes},
                                               PendingWrite{at(names[1]), bytes},
                                               PendingWrite{at(names[2]), bytes}};
    // A folder takes the failing file's place after every file was written whole.
    const GroupResult result = WriteFilesSafely(files, [&](std::size_t index) {
      if (index == c.failing) {
        QFile::remove(at(names[index]));
        ASSERT_TRUE(QDir().mkpath(at(names[index] + "/inside")));
      }
    });
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failedPath, at(names[c.failing]));
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(result.replaced, 0);
    QStringList expected = {names[c.failing]};
    for (std::size_t i = 0; i < old.size(); ++i) {
      if (i != c.failing) {
        EXPECT_EQ(contents(at(names[i])), old[i]);
        expected << names[i];
      }
    }
    expected.sort();
    if (c.throughLink) {
      EXPECT_EQ(contents(beside.filePath(names[0])), old[0]);
      EXPECT_EQ(QDir(beside.path()).entryList(QDir::Files | QDir::Hidden), QStringList{names[0]});
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              expected)
        << "no temporary or kept file is left behind";
  }
}

TEST_F(FileIo, GroupLeavesOnlyItsFilesOnceAllArePutInPlace) {
  const auto old = Pattern(1000, 40);
  ASSERT_TRUE(WriteFileSafely(path("league.tap"), old).ok);
  ASSERT_TRUE(WriteFileSafely(path("league.sna"), old).ok);
  const auto tape = Pattern(14422, 41);
  const auto snapshot = Pattern(49179, 42);
  const std::array<PendingWrite, 2> files = {PendingWrite{path("league.tap"), tape},
                                             PendingWrite{path("league.sna"), snapshot}};
  ASSERT_TRUE(WriteFilesSafely(files).ok);
  EXPECT_EQ(contents(path("league.tap")), tape);
  EXPECT_EQ(contents(path("league.sna")), snapshot);
  EXPECT_EQ(entries(), (QStringList{"league.sna", "league.tap"}));
}

// The caller's last step before the files replace anything runs once; when it fails, no old
// file is replaced and no temporary file is left.
TEST_F(FileIo, GroupStoppedOnceCompleteReplacesNothing) {
  const auto old = Pattern(100, 43);
  ASSERT_TRUE(WriteFileSafely(path("league.tap"), old).ok);
  ASSERT_TRUE(WriteFileSafely(path("league.sna"), old).ok);
  const auto tape = Pattern(14422, 44);
  const auto snapshot = Pattern(49179, 45);
  const std::array<PendingWrite, 2> files = {PendingWrite{path("league.tap"), tape},
                                             PendingWrite{path("league.sna"), snapshot}};
  for (const bool go : {false, true}) {
    SCOPED_TRACE(go);
    int calls = 0;
    const GroupResult result = WriteFilesSafely(files, {}, [&] {
      ++calls;
      EXPECT_EQ(contents(path("league.tap")), old) << "nothing replaced yet";
      EXPECT_EQ(contents(path("league.sna")), old) << "nothing replaced yet";
      return go;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result.ok, go);
    EXPECT_EQ(result.stopped, !go);
    EXPECT_EQ(contents(path("league.tap")), go ? tape : old);
    EXPECT_EQ(contents(path("league.sna")), go ? snapshot : old);
    EXPECT_EQ(entries(), (QStringList{"league.sna", "league.tap"}));
  }
}

}  // namespace
}  // namespace quintrell
