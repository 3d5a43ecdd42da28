// The Quintrell Editor — tape SNAPSHOT NAME TAPFILE [--snapshot OUT].
#include "files/tape.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <system_error>

#include "cli.h"
#include "cli_run.h"
#include "image/game_image.h"
#include "small_league.h"

namespace quintrell::cli::testing {
namespace {

// The tape and the image the window's export writes for `name`.
struct Export {
  std::vector<std::uint8_t> tape;
  // The image as it stands after the name was written and the tape exported, which is what
  // --snapshot should save.
  GameImage image;
};
// Builds the expectation from the library functions, without the command line. The name has to go
// into the image before the export, because the tape is made from the image; in the other order
// the tape would carry the name the league had before.
Export ExpectedExport(const std::string& name) {
  Export result{{}, SmallLeague().image()};
  WriteTapeName(result.image, PadTapeName(name));
  result.tape = ExportDataTape(result.image);
  return result;
}

// scratch is declared first because snapshot is written into it during initialisation.
class TapeCommand : public ::testing::Test {
 protected:
  Scratch scratch;
  QString snapshot = scratch.write("league.sna", SmallLeague().build());
};

TEST_F(TapeCommand, WritesTheWindowsBytesUnderTheTapeNameRule) {
  // The extension given is .txt, but the file written is league.tap: the tool puts its own
  // extension in place of the one given and prints the name it really used.
  const CliRun run = RunTool({"tape", snapshot, "league", scratch.path("league.txt")});
  ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
  EXPECT_EQ(run.out, scratch.path("league.tap") + "\n");
  EXPECT_EQ(run.err, "");
  // The listing also shows that neither a league.txt nor a temporary file is left behind.
  EXPECT_EQ(scratch.files(), (QStringList{"league.sna", "league.tap"}));
  EXPECT_EQ(ReadBytes(scratch.path("league.tap")), ExpectedExport("league").tape);
  EXPECT_EQ(ReadBytes(snapshot), SmallLeague().build()) << "the snapshot read is not changed";
}

TEST_F(TapeCommand, ChecksTheNameAsTheWindowDoes) {
  struct Case {
    const char* name;
    bool accepted;
    const char* stored;  // the 10 name bytes of the tape's header block
  };
  // The limit is 10 characters, counted before any trimming, and a name that is empty or all
  // blanks is refused. Accepted names are stored in capitals and filled up with blanks at the end,
  // while leading blanks are kept: "  ab-c.1" has 8 characters, so two blanks follow it.
  const Case cases[] = {
      {"", false, ""},
      {"   ", false, ""},
      {"ABCDEFGHIJK", false, ""},
      {"  league  x", false, ""},  // 11 as given, though shorter once trimmed
      {"ABCDEFGHIJ", true, "ABCDEFGHIJ"},
      {"teams", true, "TEAMS     "},
      {"  ab-c.1", true, "  AB-C.1  "},
      {"Cup \xC2\xA3", true, "CUP \xA3     "},  // "£" is one character and one byte
  };
  for (const Case& c : cases) {
    // Each case has a folder of its own, so a tape from an earlier case cannot hide a file written
    // by a refused one.
    const Scratch out;
    const QString name = QString::fromUtf8(c.name);
    const CliRun run = RunTool({"tape", snapshot, name, out.path("t.tap")});
    SCOPED_TRACE(c.name);
    if (!c.accepted) {
      EXPECT_EQ(run.status, kRefused);
      EXPECT_EQ(run.out, "");
      // One newline means a message of one line; its wording is left open here.
      EXPECT_EQ(run.err.count('\n'), 1);
      EXPECT_EQ(out.files(), QStringList());
      continue;
    }
    ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
    const std::vector<std::uint8_t> tape = ReadBytes(out.path("t.tap"));
    // The size has to be asserted first, since the next line reads up to byte 12 and a shorter
    // file would take the iterators past the end.
    ASSERT_EQ(tape.size(), kTapeFileSize);
    EXPECT_EQ(std::string(tape.begin() + 3, tape.begin() + 13), std::string(c.stored));
  }
}

// The tape keeps one byte for each character: a character with no byte in Windows-1252, or a
// control character, is refused by name (each once, in order), and nothing is written.
TEST_F(TapeCommand, RefusesANameWithCharactersTheTapeCannotHoldAndSaysWhich) {
  // The second text is the list the message must show. Characters that can be seen appear as
  // themselves, control characters as \x and two hex digits. In the third case the star comes
  // twice but is named once, and the X between is not named because the tape can hold it. The
  // emoji takes two UTF-16 units in a QString and still counts as one character.
  const std::pair<const char*, const char*> cases[] = {
      {"A\nB", "\"\\x0A\""},
      {"CUP \xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
      {"\xE2\x98\x85\tX\xE2\x98\x85\x7F", "\"\xE2\x98\x85\", \"\\x09\", \"\\x7F\""},
      {"CUP\xC2\x81", "\"\\x81\""},  // U+0081 stands for a byte the code page leaves undefined
  };
  for (const auto& [name, which] : cases) {
    SCOPED_TRACE(name);
    const Scratch out;
    const CliRun run = RunTool({"tape", snapshot, QString::fromUtf8(name), out.path("t.tap")});
    EXPECT_EQ(run.status, kRefused);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, QStringLiteral("quintrell: The tape name cannot hold ") +
                           QString::fromUtf8(which) +
                           QStringLiteral(": the tape keeps one byte for each character of the "
                                          "name, and takes only letters, digits, spaces, "
                                          "punctuation and the other printable characters of "
                                          "Windows-1252.\n"));
    EXPECT_EQ(out.files(), QStringList());
  }
}

TEST_F(TapeCommand, TakesANameThatBeginsWithADashAfterTheEndOfOptions) {
  // Without the "--" the tool would take "-cup-" for an unknown option; after it, both remaining
  // arguments are positional.
  const CliRun run = RunTool({"tape", snapshot, "--", "-cup-", scratch.path("cup.tap")});
  ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
  EXPECT_EQ(ReadBytes(scratch.path("cup.tap")), ExpectedExport("-cup-").tape);
}

TEST_F(TapeCommand, ReplacesAnExistingTape) {
  // The old content is far shorter than a tape and differs from it, so the comparison below fails
  // if the old file is kept or just partly overwritten.
  const std::vector<std::uint8_t> old(100, 0x55);
  scratch.write("league.tap", old);
  // The extension is given in capitals, yet the file replaced is league.tap, so the name rule also
  // settles the case of the extension.
  const CliRun run = RunTool({"tape", snapshot, "league", scratch.path("league.TAP")});
  ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
  EXPECT_EQ(ReadBytes(scratch.path("league.tap")), ExpectedExport("league").tape);
}

TEST_F(TapeCommand, RefusesATapeNameWithNothingBeforeTheExtension) {
  const CliRun run = RunTool({"tape", snapshot, "league", scratch.path(".txt")});
  EXPECT_EQ(run.status, kRefused);
  EXPECT_TRUE(
      run.err.startsWith("quintrell: " + scratch.path(".txt") + ": Could not overwrite your file"))
      << run.err.toStdString();
  EXPECT_EQ(run.err.count('\n'), 1);
  EXPECT_EQ(scratch.files(), QStringList{"league.sna"});
}

TEST_F(TapeCommand, AFailedWriteWritesNothing) {
  // The folder "missing" does not exist, and the listing below shows that the tool does not create
  // it.
  const CliRun run = RunTool({"tape", snapshot, "league", scratch.path("missing/league.tap")});
  EXPECT_EQ(run.status, kRefused);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.contains("league.tap")) << run.err.toStdString();
  EXPECT_EQ(scratch.files(), QStringList{"league.sna"});
}

TEST_F(TapeCommand, AFolderWhereTheTapeWouldGoIsLeftAlone) {
  QDir(scratch.path("")).mkdir("league.tap");  // a folder where the file would go
  const CliRun run = RunTool({"tape", snapshot, "league", scratch.path("league.tap")});
  EXPECT_EQ(run.status, kRefused);
  EXPECT_TRUE(QFileInfo(scratch.path("league.tap")).isDir());
  // files() lists folders too, so league.tap here is the folder made above.
  EXPECT_EQ(scratch.files(), (QStringList{"league.sna", "league.tap"}));
}

TEST_F(TapeCommand, SavesTheSnapshotHoldingWhatTheExportWrote) {
  // The snapshot name is cut at its first dot and gets .sna in small letters: after.old.SNA
  // becomes after.sna. The output names the tape first, then the snapshot, one on each line.
  const CliRun run = RunTool({"tape", snapshot, "league", scratch.path("league.tap"), "--snapshot",
                              scratch.path("after.old.SNA")});
  ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
  EXPECT_EQ(run.out, scratch.path("league.tap") + "\n" + scratch.path("after.sna") + "\n");
  const Export expected = ExpectedExport("league");
  EXPECT_EQ(ReadBytes(scratch.path("league.tap")), expected.tape);
  const std::vector<std::uint8_t> saved = ReadBytes(scratch.path("after.sna"));
  const auto image = expected.image.bytes();
  EXPECT_EQ(saved, std::vector<std::uint8_t>(image.begin(), image.end()));
  // The two images compared above both come from the same builder, so the size is also pinned as a
  // plain number.
  EXPECT_EQ(saved.size(), 49179u);
}

TEST_F(TapeCommand, ABadSnapshotNameWritesNeitherFile) {
  // In turn: a wrong extension, one in mixed case, none at all, nothing before the extension, and
  // a folder that does not exist. The tape's own name is valid each time, so the empty listing
  // shows that a bad snapshot name also stops the tape.
  const char* outs[] = {"after.txt", "after.Sna", "after", ".sna", "missing/after.sna"};
  for (const char* out : outs) {
    SCOPED_TRACE(out);
    const CliRun run = RunTool(
        {"tape", snapshot, "league", scratch.path("league.tap"), "--snapshot", scratch.path(out)});
    EXPECT_EQ(run.status, kRefused);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_EQ(scratch.files(), QStringList{"league.sna"});
  }
}

// A loop of symbolic links as an output file is refused as it is as the snapshot read, with
// the system's reason; no file is written and the links stay links.
TEST(OutputFiles, ALoopOfLinksIsRefusedAndLeftAsItIs) {
  const Scratch scratch;
  const QString league = scratch.write("league.sna", SmallLeague().build());
  // Each link points to itself, so resolving it cannot end and the system reports ELOOP.
  ASSERT_TRUE(QFile::link(scratch.path("loop.sna"), scratch.path("loop.sna")));
  ASSERT_TRUE(QFile::link(scratch.path("loop.tap"), scratch.path("loop.tap")));
  // The text is taken from the system at run time, because its wording can differ between C
  // libraries.
  const QString reason = QString::fromStdString(std::system_category().message(ELOOP));
  const CliRun read = RunTool({"check", scratch.path("loop.sna")});
  EXPECT_EQ(read.err, "quintrell: " + scratch.path("loop.sna") + ": " + reason + "\n");
  // loop is the path the message must name. In the last case the tape's path is good and the
  // snapshot's is the loop, so cup.tap must not be left behind either.
  const struct {
    QStringList args;
    const char* loop;
  } cases[] = {
      {{"edit", league, scratch.path("loop.sna"), "colour", "1"}, "loop.sna"},
      {{"tape", league, "CUP", scratch.path("loop.tap")}, "loop.tap"},
      {{"tape", league, "CUP", scratch.path("cup.tap"), "--snapshot", scratch.path("loop.sna")},
       "loop.sna"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const CliRun run = RunTool(c.args);
    EXPECT_EQ(run.status, kRefused);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "quintrell: " + scratch.path(c.loop) + ": " + reason + "; nothing was written.\n");
    // QDir lists links that lead to no existing file only when QDir::System is given; without it
    // both loops would be absent from the result.
    EXPECT_EQ(
        QDir(scratch.path("")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
        (QStringList{"league.sna", "loop.sna", "loop.tap"}));
    for (const char* link : {"loop.sna", "loop.tap"}) {
      // isSymLink looks at the entry itself, so it would notice a link replaced by an ordinary
      // file.
      EXPECT_TRUE(QFileInfo(scratch.path(link)).isSymLink()) << link;
    }
  }
}

TEST_F(TapeCommand, RefusesASnapshotTheLoadRefuses) {
  std::vector<std::uint8_t> bytes = SmallLeague().build();
  // Cuts the snapshot from 49179 bytes to 1000, too short for the load. Both outputs are asked
  // for, and the listing shows that neither is made.
  bytes.resize(1000);
  const QString shortFile = scratch.write("short.sna", bytes);
  const CliRun run = RunTool({"tape", shortFile, "league", scratch.path("league.tap"), "--snapshot",
                              scratch.path("after.sna")});
  EXPECT_EQ(run.status, kRefused);
  EXPECT_EQ(scratch.files(), (QStringList{"league.sna", "short.sna"}));
}

}  // namespace
}  // namespace quintrell::cli::testing
