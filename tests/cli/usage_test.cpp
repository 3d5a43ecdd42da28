// The Quintrell Editor — the command line itself: usage errors, options and the executable.
#include <gtest/gtest.h>

#include <QProcess>
#include <utility>

#include "cli.h"
#include "cli_run.h"
#include "small_league.h"

namespace quintrell::cli::testing {
namespace {

TEST(Usage, AUsageErrorExits2WithTheUsageOnTheErrorStream) {
  const QStringList cases[] = {
      {},
      {"frob", "league.sna"},
      {"list", "league.sna"},
      {"hint", "league.sna", "players", "0"},
      {"check"},
      {"check", "a.sna", "b.sna"},
      {"dump"},
      {"view", "league.sna"},
      {"view", "league.sna", "1", "2"},
      {"tape", "league.sna", "NAME"},
      {"tape", "league.sna", "NAME", "t.tap", "extra"},
      {"dump", "league.sna", "--snapshot", "out.sna"},
      {"check", "league.sna", "--bogus"},
      {"check", "league.sna", "--locale"},
      {"check", "--snapshot"},
  };
  for (const QStringList& args : cases) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const CliRun run = RunTool(args);
    EXPECT_EQ(run.status, kUsageError);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.contains(UsageText()));
  }
}

TEST(Usage, TheUsageNamesTheCommands) {
  const QString usage = UsageText();
  for (const char* command :
       {"check SNAPSHOT", "dump SNAPSHOT", "edit SNAPSHOT OUT OPERATION...",
        "hint SNAPSHOT players|teams|golden-boot ROW COLUMN",
        "list SNAPSHOT players|teams|golden-boot|division1|division2|division3",
        "reorder DIVISION ROWS TARGET", "tape SNAPSHOT NAME TAPFILE", "view SNAPSHOT TEAM"}) {
    EXPECT_TRUE(usage.contains(command)) << command;
  }
}

TEST(Usage, HelpPrintsTheUsage) {
  const CliRun run = RunTool({"--help"});
  EXPECT_EQ(run.status, kSuccess);
  EXPECT_EQ(run.out, UsageText());
}

TEST(Usage, AnUnknownLocaleIsRefused) {
  const Scratch scratch;
  const QString file = scratch.write("league.sna", SmallLeague().build());
  const CliRun run = RunTool({"view", file, "1", "--locale", "xx_NOWHERE"});
  EXPECT_EQ(run.status, kRefused);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.contains("xx_NOWHERE"));
}

TEST(Usage, OptionsMayStandBeforeTheCommand) {
  const Scratch scratch;
  const QString file = scratch.write("league.sna", SmallLeague().build());
  const CliRun run = RunTool({"--locale", "en_GB", "view", file, "1"});
  EXPECT_EQ(run.status, kSuccess) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains(QString::fromUtf8("Label18=Team Value: \u00A39,500\n")));
}

// Only the tool's own long options are options: a tape name that begins with "-" is a name.
TEST(Usage, ArgumentsThatBeginWithOneDashArePositional) {
  const Scratch scratch;
  const QString file = scratch.write("league.sna", SmallLeague().build());
  const std::pair<const char*, const char*> cases[] = {
      {"-h", "-H        "}, {"-CUP-", "-CUP-     "}, {"-", "-         "}};
  for (const auto& [name, stored] : cases) {
    SCOPED_TRACE(name);
    const QString tap = scratch.path("dash.tap");
    const CliRun run = RunTool({"tape", file, name, tap, "--locale", "en_GB"});
    ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
    const std::vector<std::uint8_t> tape = ReadBytes(tap);
    ASSERT_EQ(tape.size(), 14422u);
    EXPECT_EQ(std::string(tape.begin() + 3, tape.begin() + 13), stored);
  }
}

// Output that cannot be written is a failure: a script must not take a cut-off dump for one.
TEST(Program, OutputThatCannotBeWrittenIsNotSuccess) {
  const Scratch scratch;
  const QString file = scratch.write("league.sna", SmallLeague().build());
  QProcess process;
  process.setStandardOutputFile(QStringLiteral("/dev/full"));
  process.start(QStringLiteral(QUINTRELL_PROGRAM), {"dump", file});
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitCode(), kRefused);
  EXPECT_FALSE(process.readAllStandardError().isEmpty());
}

TEST(Program, ExitsWithTheCommandsStatus) {
  const Scratch scratch;
  const QString file = scratch.write("league.sna", SmallLeague().build());
  const ProcessRun ok = RunProgram({"check", file});
  EXPECT_EQ(ok.status, kSuccess);
  EXPECT_EQ(ok.out, "ok\n");

  const ProcessRun refused = RunProgram({"check", scratch.path("missing.sna")});
  EXPECT_EQ(refused.status, kRefused);
  EXPECT_EQ(refused.out, "");
  EXPECT_TRUE(refused.err.startsWith(scratch.path("missing.sna") + ": "));

  const ProcessRun usage = RunProgram({"frob"});
  EXPECT_EQ(usage.status, kUsageError);
  EXPECT_EQ(usage.out, "");
  EXPECT_TRUE(usage.err.contains(UsageText()));
}

TEST(Program, PrintsMoneyAsUtf8) {
  const Scratch scratch;
  const QString file = scratch.write("league.sna", SmallLeague().build());
  const ProcessRun run = RunProgram({"view", file, "1", "--locale", "en_GB"});
  ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
  EXPECT_TRUE(
      run.rawOut.contains("\nLabel18=Team Value: \xC2\xA3"
                          "9,500\n"));
  EXPECT_FALSE(run.rawOut.contains('\r'));
}

}  // namespace
}  // namespace quintrell::cli::testing
