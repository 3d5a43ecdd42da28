// The Quintrell Editor — "-" as a file: a snapshot from the standard input, a file written to
// the standard output.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QProcess>
#include <cstdlib>

#include "cli.h"
#include "cli_run.h"
#include "file_io.h"
#include "small_league.h"

namespace quintrell::cli::testing {
namespace {

class Pipes : public ::testing::Test {
 protected:
  Scratch scratch;
  std::vector<std::uint8_t> league = SmallLeague().build();
  QString snapshot = scratch.write("league.sna", league);
};

// Every command that reads a snapshot prints the same for "-" as for the file itself.
TEST_F(Pipes, ASnapshotFromTheStandardInputReadsAsTheFile) {
  const QStringList commands[] = {
      {"check", "@"},
      {"dump", "@"},
      {"view", "@", "1", "--locale", "en_GB"},
      {"list", "@", "teams", "--locale", "en_GB"},
      {"hint", "@", "players", "0", "0", "--locale", "en_GB"},
      {"diff", "@", "#"},
      {"diff", "#", "@", "--json"},
  };
  for (QStringList args : commands) {
    SCOPED_TRACE(args.join(' ').toStdString());
    args.replaceInStrings("#", snapshot);
    QStringList fromFile = args;
    fromFile.replaceInStrings("@", snapshot);
    QStringList fromInput = args;
    fromInput.replaceInStrings("@", "-");
    const CliRun expected = RunTool(fromFile);
    ASSERT_EQ(expected.status, kSuccess) << expected.err.toStdString();
    const CliRun run = RunTool(fromInput, league);
    EXPECT_EQ(run.status, kSuccess) << run.err.toStdString();
    EXPECT_EQ(run.out, expected.out);
    EXPECT_EQ(run.err, "");
  }
}

// The input holds one snapshot: a second "-" has nothing left to read, and says so.
TEST_F(Pipes, TheStandardInputIsReadOnce) {
  const CliRun run = RunTool({"diff", "-", "-"}, league);
  EXPECT_EQ(run.status, kRefused);
  EXPECT_EQ(run.err,
            "quintrell: -: The standard input holds one snapshot; it has been read already for an "
            "earlier \"-\".\n");
}

// An input longer than any snapshot is refused at the limit, not read to its end.
TEST_F(Pipes, AnInputLongerThanAnySnapshotIsRefused) {
  std::vector<std::uint8_t> endless(kReadLimit + 1, 0);
  const CliRun run = RunTool({"check", "-"}, endless);
  EXPECT_EQ(run.status, kRefused);
  EXPECT_EQ(run.err,
            "quintrell: -: It holds more than 4 MiB, more than any snapshot, so it is not "
            "read.\n");

  endless.pop_back();
  endless[0x1AB] = 1;  // as long as the limit: read whole, then judged as a snapshot
  EXPECT_EQ(RunTool({"check", "-"}, endless).err, "quintrell: -: Not a Quintrell Snapshot!\n");
}

// "-" as OUT: the file's bytes, exactly as written to a file, are all that goes to the output,
// and no file is made.
TEST_F(Pipes, AFileForTheStandardOutputIsAllThatGoesThere) {
  const QString file = scratch.path("edited.sna");
  const QString tap = scratch.path("cup.tap");
  const QString taped = scratch.path("taped.sna");
  ASSERT_EQ(RunTool({"edit", snapshot, file, "colour", "1", "club-name", "5", "ROVERS"}).status,
            kSuccess);
  ASSERT_EQ(RunTool({"tape", snapshot, "CUP", tap, "--snapshot", taped}).status, kSuccess);
  const QStringList before = scratch.files();
  const struct {
    QStringList args;
    QString written;  // the file whose bytes go to the output
    QStringList files;
  } cases[] = {
      {{"edit", snapshot, "-", "colour", "1", "club-name", "5", "ROVERS"}, file, {}},
      {{"tape", snapshot, "CUP", "-"}, tap, {}},
      {{"tape", snapshot, "CUP", "-", "--snapshot", scratch.path("b.sna")}, tap, {"b.sna"}},
      {{"tape", snapshot, "CUP", scratch.path("b"), "--snapshot", "-"}, taped, {"b.tap"}},
      {{"edit", "-", "-", "colour", "1", "club-name", "5", "ROVERS"}, file, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    for (const QString& name : scratch.files()) {
      if (!before.contains(name)) QFile::remove(scratch.path(name));
    }
    const CliRun run = RunTool(c.args, league);
    ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    const std::vector<std::uint8_t> expected = ReadBytes(c.written);
    EXPECT_EQ(std::vector<std::uint8_t>(run.rawOut.begin(), run.rawOut.end()), expected);
    QStringList files = before + c.files;
    files.sort();
    EXPECT_EQ(scratch.files(), files);
  }
  EXPECT_EQ(ReadBytes(snapshot), league);
}

// A refused edit sends nothing to the output.
TEST_F(Pipes, ARefusedEditWritesNothingToTheOutput) {
  const CliRun run = RunTool({"edit", "-", "-", "capacity", "1", "999"}, league);
  EXPECT_EQ(run.status, kRefused);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.rawOut.isEmpty());
}

// A file's bytes are not sent to a terminal, and a refusal there writes no other file either.
TEST_F(Pipes, AFileIsNotWrittenToATerminal) {
  const QStringList commands[] = {
      {"edit", "-", "-", "colour", "1"},
      {"tape", "-", "CUP", "-", "--snapshot", scratch.path("b.sna")},
      {"tape", "-", "CUP", scratch.path("b.tap"), "--snapshot", "-"},
  };
  for (const QStringList& args : commands) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const CliRun run = RunTool(args, league, true);
    EXPECT_EQ(run.status, kRefused);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.rawOut.isEmpty());
    EXPECT_EQ(run.err,
              "quintrell: -: The standard output is a terminal, which a file is not written to: "
              "send it to a pipe or a file; nothing was written.\n");
    EXPECT_EQ(scratch.files(), QStringList{"league.sna"});
  }
}

// The program tells a terminal from a pipe by itself.
TEST_F(Pipes, TheProgramTellsATerminal) {
  const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(::grantpt(terminal), 0);
  ASSERT_EQ(::unlockpt(terminal), 0);
  QProcess process;
  process.setStandardOutputFile(QString::fromLocal8Bit(::ptsname(terminal)));
  process.start(QStringLiteral(QUINTRELL_PROGRAM), {"edit", snapshot, "-", "colour", "1"});
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitCode(), kRefused);
  EXPECT_TRUE(process.readAllStandardError().contains("is a terminal"));
  ::close(terminal);
}

// Without standard streams (a caller that has none), "-" is refused with a sentence.
TEST_F(Pipes, NoStandardStreamsRefuseTheDash) {
  const CliRun read = RunTool({"check", "-"});
  EXPECT_EQ(read.status, kRefused);
  EXPECT_EQ(read.err, "quintrell: -: No standard input\n");
  const CliRun write = RunTool({"edit", snapshot, "-", "colour", "1"});
  EXPECT_EQ(write.status, kRefused);
  EXPECT_EQ(write.err, "quintrell: -: No standard output; nothing was written.\n");
}

// The program itself: a pipeline of two runs, the bytes unchanged on the way.
TEST_F(Pipes, TheProgramReadsAndWritesItsStandardStreams) {
  QProcess edit;
  QProcess diff;
  edit.setStandardInputFile(snapshot);
  edit.setStandardOutputProcess(&diff);
  edit.start(QStringLiteral(QUINTRELL_PROGRAM), {"edit", "-", "-", "club-name", "5", "ROVERS"});
  diff.start(QStringLiteral(QUINTRELL_PROGRAM), {"diff", snapshot, "-"});
  ASSERT_TRUE(edit.waitForFinished(60000));
  ASSERT_TRUE(diff.waitForFinished(60000));
  EXPECT_EQ(edit.exitCode(), kSuccess);
  EXPECT_EQ(edit.readAllStandardError(), "");
  EXPECT_EQ(diff.exitCode(), kSuccess);
  EXPECT_EQ(diff.readAllStandardOutput(), "team 5 ROVERS: name \"CLUB E\" -> \"ROVERS\"\n");

  const ProcessRun tape = RunProgram({"tape", "-", "CUP", "-"}, snapshot);
  EXPECT_EQ(tape.status, kSuccess);
  EXPECT_EQ(tape.rawOut.size(), 14422);
  EXPECT_EQ(tape.err, "");
}

// An endless input ends in a refusal, not in a program reading for ever.
TEST_F(Pipes, TheProgramRefusesAnEndlessInput) {
  const ProcessRun run = RunProgram({"dump", "-"}, QStringLiteral("/dev/zero"));
  EXPECT_EQ(run.status, kRefused);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.contains("more than 4 MiB")) << run.err.toStdString();
}

}  // namespace
}  // namespace quintrell::cli::testing
