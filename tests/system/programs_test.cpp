// The Quintrell Editor — both programs under the file-size limit and given a pipe.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <system_error>

#include "fixture/snapshot_builder.h"
#include "program_run.h"

namespace quintrell::system_testing {
namespace {

const QString kTool = QStringLiteral(QUINTRELL_CLI_PROGRAM);
const QString kEditor = QStringLiteral(QUINTRELL_EDITOR_PROGRAM);

QString SystemReason(int error) {
  return QString::fromStdString(std::system_category().message(error));
}

class Programs : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(WriteBytes(league, fixture::DemoLeague().build()));
  }
  [[nodiscard]] QString pathOf(const QString& name) const { return folder.filePath(name); }
  [[nodiscard]] QStringList entries() const {
    return QDir(folder.path())
        .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir folder;
  QString league = pathOf("league.sna");
};

// Past the limit the system would end the program with a signal; the write fails instead and
// the refusal names the reason, and no file is left half-written.
TEST_F(Programs, TheToolReportsAWriteBeyondTheFileSizeLimit) {
  const struct {
    const char* title;
    QStringList args;
    QString failed;
  } cases[] = {
      {"Edit", {"edit", league, pathOf("out.sna"), "colour", "1"}, pathOf("out.sna")},
      {"Tape", {"tape", league, "CUP", pathOf("cup.tap")}, pathOf("cup.tap")},
      {"TapeAndSnapshot",
       {"tape", league, "CUP", pathOf("cup.tap"), "--snapshot", pathOf("out.sna")},
       pathOf("cup.tap")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const ProgramRun run = RunProgram(kTool, c.args, 2000);
    ASSERT_TRUE(run.finished);
    EXPECT_FALSE(run.crashed) << "ended by a signal";
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, QStringLiteral("quintrell: %1: %2; nothing was written.\n")
                           .arg(c.failed, SystemReason(EFBIG)));
    EXPECT_EQ(entries(), QStringList{"league.sna"});
  }
}

// The names of the files written are printed before the files are put in place: output that
// cannot be written (a full disk, a pipe whose reader has gone) fails the command with the
// system's reason, and every old file stays as it was.
TEST_F(Programs, TheToolReplacesNothingWhenItsOutputCannotBeWritten) {
  const std::vector<std::uint8_t> old = {'o', 'l', 'd'};
  ASSERT_TRUE(WriteBytes(pathOf("out.sna"), old));
  ASSERT_TRUE(WriteBytes(pathOf("cup.tap"), old));
  const QStringList commands[] = {
      {"edit", league, pathOf("out.sna"), "colour", "1"},
      {"tape", league, "CUP", pathOf("cup.tap")},
      {"tape", league, "CUP", pathOf("cup.tap"), "--snapshot", pathOf("out.sna")},
  };
  const std::pair<BrokenOutput, int> outputs[] = {{BrokenOutput::kFullDevice, ENOSPC},
                                                  {BrokenOutput::kClosedPipe, EPIPE}};
  for (const QStringList& args : commands) {
    for (const auto& [output, error] : outputs) {
      SCOPED_TRACE(args.join(' ').toStdString() + " / " + SystemReason(error).toStdString());
      const ProgramRun run = RunWithBrokenOutput(kTool, args, output);
      ASSERT_TRUE(run.finished);
      EXPECT_FALSE(run.crashed) << "ended by a signal";
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, QStringLiteral("quintrell: the output could not be written: %1; "
                                        "nothing was written.\n")
                             .arg(SystemReason(error)));
      EXPECT_EQ(entries(), (QStringList{"cup.tap", "league.sna", "out.sna"}));
      for (const char* name : {"out.sna", "cup.tap"}) {
        QFile file(pathOf(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "old") << name;
      }
    }
  }
}

TEST_F(Programs, TheWindowSurvivesAWriteBeyondTheFileSizeLimit) {
  const ProgramRun run = RunProgram(kEditor, {league, "--screenshot", pathOf("window.png")}, 1024);
  ASSERT_TRUE(run.finished);
  EXPECT_FALSE(run.crashed) << "ended by a signal";
  EXPECT_EQ(run.status, 1) << "the picture could not be written";
}

// A pipe with no writer given as the snapshot: one plain line at once, not a wait for ever.
TEST_F(Programs, TheToolRefusesAPipeAtOnce) {
  const QString pipe = pathOf("pipe.sna");
  const PipeWithoutWriter fifo(pipe);
  ASSERT_TRUE(fifo.made());
  const QStringList commands[] = {
      {"check", pipe},
      {"dump", pipe},
      {"view", pipe, "1"},
      {"tape", pipe, "CUP", pathOf("cup.tap")},
      {"edit", pipe, pathOf("out.sna"), "colour", "1"},
  };
  for (const QStringList& args : commands) {
    SCOPED_TRACE(args.first().toStdString());
    const ProgramRun run = RunProgram(kTool, args, std::nullopt, 5000);
    ASSERT_TRUE(run.finished) << "still waiting for the pipe";
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "quintrell: " + pipe +
                  QStringLiteral(": It is a named pipe, not a regular file, so it is not read.\n"));
  }
  EXPECT_EQ(entries(), (QStringList{"league.sna", "pipe.sna"}));
}

}  // namespace
}  // namespace quintrell::system_testing
