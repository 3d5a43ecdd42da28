// The Quintrell Editor — the command line itself: usage errors, options and the executable.
#include <gtest/gtest.h>

#include <QProcess>
#include <utility>

#include "cli.h"
#include "cli_run.h"
#include "edit_operations.h"
#include "help_texts.h"
#include "small_league.h"

namespace quintrell::cli::testing {
namespace {

// A usage error is two lines on the error stream: what is wrong, and where the help is.
TEST(Usage, AUsageErrorSaysWhatIsWrongAndWhereTheHelpIs) {
  const struct {
    // The files named in these rows are not created by the test. A usage error must therefore be
    // found before any file is opened; otherwise the status would be kRefused instead.
    QStringList args;
    // The counts in these messages leave out the command word: "list league.sna" has 1 argument
    // given. An unknown option with two dashes is just named, while one with a single dash also
    // gets the hint about "--".
    const char* problem;
    const char* command;  // whose help the second line names; "" for the overview
  } cases[] = {
      {{}, "no command given", ""},
      {{"frob", "league.sna"}, "unknown command \"frob\"", ""},
      {{"frob", "--help"}, "unknown command \"frob\"", ""},
      {{"-CUP-"},
       "unknown option \"-CUP-\" (an argument that begins with \"-\" comes after \"--\")",
       ""},
      {{"list", "league.sna"}, "list takes 2 argument(s), 1 given", "list"},
      {{"hint", "league.sna", "players", "0"}, "hint takes 4 argument(s), 3 given", "hint"},
      {{"check"}, "check takes at least 1 argument(s), 0 given", "check"},
      {{"dump"}, "dump takes 1 argument(s), 0 given", "dump"},
      {{"view", "league.sna"}, "view takes 2 argument(s), 1 given", "view"},
      {{"view", "league.sna", "1", "2"}, "view takes 2 argument(s), 3 given", "view"},
      {{"tape", "league.sna", "NAME"}, "tape takes 3 argument(s), 2 given", "tape"},
      {{"tape", "league.sna", "NAME", "t.tap", "extra"},
       "tape takes 3 argument(s), 4 given",
       "tape"},
      {{"tape", "league.sna", "NAME", "-", "--snapshot", "-"},
       "TAPFILE and --snapshot OUT cannot both be \"-\": the standard output takes one file",
       "tape"},
      {{"dump", "league.sna", "--snapshot", "out.sna"},
       "--snapshot belongs to the tape command only",
       "dump"},
      {{"check", "league.sna", "--bogus"}, "unknown option \"--bogus\"", "check"},
      // Any other argument that begins with "-" is no option either, a tape name or a number
      // included: it comes after "--".
      {{"check", "-x"},
       "unknown option \"-x\" (an argument that begins with \"-\" comes after \"--\")",
       "check"},
      {{"tape", "league.sna", "-CUP-", "cup.tap"},
       "unknown option \"-CUP-\" (an argument that begins with \"-\" comes after \"--\")",
       "tape"},
      {{"hint", "league.sna", "players", "-1", "0"},
       "unknown option \"-1\" (an argument that begins with \"-\" comes after \"--\")",
       "hint"},
      {{"edit", "league.sna", "out.sna", "reorder", "2", "-1", "3"},
       "unknown option \"-1\" (an argument that begins with \"-\" comes after \"--\")",
       "edit"},
      {{"check", "league.sna", "--help=no"}, "unknown option \"--help=no\"", "check"},
      {{"check", "league.sna", "--locale"}, "--locale needs a value", "check"},
      {{"check", "--snapshot"}, "--snapshot needs a value", "check"},
      {{"--bogus", "--version"}, "unknown option \"--bogus\"", ""},
      {{"help", "frob"}, "no help for \"frob\": it is not a command", ""},
      {{"help", "check", "dump"}, "help takes one command", ""},
      {{"edit", "league.sna", "out.sna", "frob"}, "unknown edit operation \"frob\"", "edit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const CliRun run = RunTool(c.args);
    EXPECT_EQ(run.status, kUsageError);
    EXPECT_EQ(run.out, "");
    // UsageErrorText builds both lines, so this compares the complete error output and not just
    // the problem.
    EXPECT_EQ(run.err, UsageErrorText(QString::fromUtf8(c.problem), QString::fromUtf8(c.command)));
  }
}

// The overview and each command's help go to the output, exit 0, however they are asked for.
TEST(Usage, HelpIsPrintedHoweverItIsAskedFor) {
  const QString overview = UsageText();
  // This help is taken from the tool itself, so the "help edit" row compares two runs of the same
  // command; the assertion on the usage line below ties the text to a fixed start.
  const QString editHelp = RunTool({"help", "edit"}).out;
  const struct {
    QStringList args;
    // A reference to one of the two strings above, which must outlive the table.
    const QString& text;
  } cases[] = {
      {{"help"}, overview},
      {{"--help"}, overview},
      {{"-h"}, overview},
      {{"help", "--help"}, overview},
      {{"help", "help"}, overview},
      {{"--locale", "en_GB", "-h"}, overview},
      {{"help", "edit"}, editHelp},
      {{"edit", "--help"}, editHelp},
      {{"edit", "-h"}, editHelp},
      {{"--help", "edit"}, editHelp},
      {{"edit", "league.sna", "out.sna", "frob", "--help"}, editHelp},
      {{"edit", "--bogus", "--help"}, editHelp},
  };
  // Without this check an empty or wrong help would still match itself in the rows that expect
  // editHelp.
  ASSERT_TRUE(editHelp.startsWith("Usage: quintrell edit SNAPSHOT OUT OPERATION...\n"));
  // The last two rows set an order of precedence: for a known command, a request for help wins
  // over an unknown operation or option. For an unknown command it does not, as "frob --help" in
  // the test before this one shows.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const CliRun run = RunTool(c.args);
    EXPECT_EQ(run.status, kSuccess);
    EXPECT_EQ(run.out, c.text);
    EXPECT_EQ(run.err, "");
  }
}

// The overview names every command on a line of its own and says where to read more; each
// command's help has its usage, its arguments, its exit status and an example.
TEST(Usage, EachCommandHasAHelpOfItsOwn) {
  const QString overview = UsageText();
  EXPECT_TRUE(overview.contains("'quintrell help COMMAND'"));
  EXPECT_TRUE(overview.contains("'man quintrell'"));
  // The help of export and import is checked in spreadsheet_test.cpp; another command needs a row
  // here or a test of that kind.
  const std::pair<const char*, const char*> commands[] = {
      {"check", "check SNAPSHOT..."},
      {"diff", "diff A B [--json] [--exit-code]"},
      {"dump", "dump SNAPSHOT"},
      {"edit", "edit SNAPSHOT OUT OPERATION..."},
      {"hint", "hint SNAPSHOT players|teams|golden-boot ROW COLUMN"},
      {"list", "list SNAPSHOT players|teams|golden-boot|division1|division2|division3"},
      {"tape", "tape SNAPSHOT NAME TAPFILE [--snapshot OUT]"},
      {"view", "view SNAPSHOT TEAM"},
  };
  for (const auto& [word, synopsis] : commands) {
    SCOPED_TRACE(word);
    // The newline, the two blanks and the blank after the word tie the match to the start of a
    // line, so a command mentioned in running text does not count.
    EXPECT_TRUE(overview.contains(QStringLiteral("\n  %1 ").arg(QLatin1String(word))));
    const QString help = RunTool({"help", word}).out;
    // The newline after the synopsis makes this a check of the whole first line: an argument added
    // to the usage but not to the table fails.
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: quintrell %1\n").arg(synopsis)));
    for (const char* part : {"\nArguments:\n", "\nOptions:\n", "\nExit status: ",
                             "\nExample:\n  quintrell ", "--locale NAME", "-h, --help"}) {
      EXPECT_TRUE(help.contains(part)) << part;
    }
    EXPECT_FALSE(help.contains('\r'));
    // The width is counted in UTF-16 units, and 90 is still allowed. The list returned by split
    // lives until the loop ends because the range refers to it directly.
    for (const QString& line : help.split('\n')) EXPECT_LE(line.size(), 90) << line.toStdString();
  }
}

// Every operation of edit is in its help with its arguments and what it does.
TEST(Usage, TheEditHelpListsEveryOperation) {
  const QString help = RunTool({"help", "edit"}).out;
  // Going through the table itself means that a new operation is checked without a change here,
  // and one without a summary fails.
  for (const EditOperation& operation : EditOperations()) {
    SCOPED_TRACE(operation.word);
    const QString summary = EditOperationSummary(QLatin1String(operation.word));
    EXPECT_FALSE(summary.isEmpty());
    // The synopsis stands on a line of its own after two blanks, and the summary on the next after
    // 23. Passing the three strings in one arg call fills the places in a single pass, so a
    // percent sign in a synopsis would not be taken for a place.
    EXPECT_TRUE(help.contains(QStringLiteral("\n  %1\n%2%3\n")
                                  .arg(OperationSynopsis(operation), QString(23, ' '), summary)));
  }
  // The loop gets its expected text from OperationSynopsis, so this one synopsis is also pinned as
  // literal text.
  EXPECT_TRUE(help.contains("reorder DIVISION ROWS TARGET"));
}

TEST(Usage, AnUnknownLocaleIsRefused) {
  const Scratch scratch;
  const QString file = scratch.write("league.sna", SmallLeague().build());
  // The snapshot and the team are valid, so the locale is the one thing to refuse. An unknown
  // locale gives kRefused, whereas --locale without a value is a usage error.
  const CliRun run = RunTool({"view", file, "1", "--locale", "xx_NOWHERE"});
  EXPECT_EQ(run.status, kRefused);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.contains("xx_NOWHERE"));
}

TEST(Usage, OptionsMayStandBeforeTheCommand) {
  const Scratch scratch;
  const QString file = scratch.write("league.sna", SmallLeague().build());
  // The option takes its value with it: "en_GB" must not be read as the command.
  const CliRun run = RunTool({"--locale", "en_GB", "view", file, "1"});
  EXPECT_EQ(run.status, kSuccess) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains(QString::fromUtf8("Label18=Team Value: \u00A39,500\n")));
}

// "-" alone is an argument (the standard input or output), and so is anything after "--": a
// tape name that begins with "-", one that would be an option, and "--" itself.
TEST(Usage, TheDashAloneAndWhatFollowsTheEndOfOptionsArePositional) {
  const Scratch scratch;
  const QString file = scratch.write("league.sna", SmallLeague().build());
  const struct {
    // Whether "--" goes before the name. The single dash needs none, since it is an argument in
    // its own right.
    bool afterDashes;
    const char* name;
    const char* stored;
  } cases[] = {
      {false, "-", "-         "},    {true, "-h", "-H        "}, {true, "--help", "--HELP    "},
      {true, "-CUP-", "-CUP-     "}, {true, "--", "--        "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases write to the same path, so each run after the first also replaces the tape of the
    // one before.
    const QString tap = scratch.path("dash.tap");
    QStringList args = {"tape", file, "--locale", "en_GB"};
    // The options must already be in the list at this point: after "--" the words "--locale" and
    // "en_GB" would count as positional arguments. In the last case the list holds "--" twice, the
    // first ending the options and the second being the name.
    if (c.afterDashes) args << "--";
    args << c.name << tap;
    const CliRun run = RunTool(args);
    ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
    EXPECT_EQ(run.out, tap + '\n');
    const std::vector<std::uint8_t> tape = ReadBytes(tap);
    // Guards the read of bytes 3 to 12 below, which hold the name, against a file that is too
    // short.
    ASSERT_EQ(tape.size(), 14422u);
    EXPECT_EQ(std::string(tape.begin() + 3, tape.begin() + 13), c.stored);
  }
}

// Whatever the command, a refused snapshot is one line: the program's name, the file's, and
// the reason, the file named once.
TEST(Messages, EveryCommandNamesTheRefusedSnapshotOnceAfterTheProgramsName) {
  const Scratch scratch;
  const QString good = scratch.write("league.sna", SmallLeague().build());
  fixture::SnapshotBuilder other = SmallLeague();
  // Changes just the signature of an otherwise ordinary league, so that this is the reason for the
  // refusal.
  other.signature(0x4C, 0x42);
  const QString junk = scratch.write("junk.sna", other.build());
  // diff has the refused file in second place, so its message must name that file and not the good
  // one. The CSV file in the import row does not exist, yet the message is about the snapshot: the
  // snapshot is loaded before the spreadsheet is read.
  const QStringList commands[] = {
      {"check", junk},
      {"dump", junk},
      {"view", junk, "1"},
      {"list", junk, "teams"},
      {"hint", junk, "teams", "0", "0"},
      {"tape", junk, "CUP", scratch.path("cup.tap")},
      {"edit", junk, scratch.path("out.sna"), "colour", "1"},
      {"diff", good, junk},
      {"export", junk, scratch.path("league.csv")},
      {"import", junk, scratch.path("league.csv"), scratch.path("out.sna")},
  };
  for (const QStringList& args : commands) {
    SCOPED_TRACE(args.first().toStdString());
    const CliRun run = RunTool(args);
    EXPECT_EQ(run.status, kRefused);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quintrell: " + junk + ": Not a Quintrell Snapshot!\n");
  }
  // Four of the commands name output files; the listing shows that none of them was created.
  EXPECT_EQ(scratch.files(), (QStringList{"junk.sna", "league.sna"}));
}

// Output that cannot be written is a failure: a script must not take a cut-off dump for one.
TEST(Program, OutputThatCannotBeWrittenIsNotSuccess) {
  const Scratch scratch;
  const QString file = scratch.write("league.sna", SmallLeague().build());
  QProcess process;
  // On Linux a write to /dev/full fails with "no space left on device", as on a full disk. Just
  // the standard output is redirected, so the error stream can still be read below.
  process.setStandardOutputFile(QStringLiteral("/dev/full"));
  process.start(QStringLiteral(QUINTRELL_PROGRAM), {"dump", file});
  // This is false when the program does not start or takes longer than 60 seconds; the assertion
  // then stops the test before an exit code without meaning is read.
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

  // Each of the three statuses is checked on the real executable, together with the stream the
  // text goes to: results and help on the output, refusals and usage errors on the error stream.
  const ProcessRun refused = RunProgram({"check", scratch.path("missing.sna")});
  EXPECT_EQ(refused.status, kRefused);
  EXPECT_EQ(refused.out, "");
  EXPECT_TRUE(refused.err.startsWith("quintrell: " + scratch.path("missing.sna") + ": "));

  const ProcessRun usage = RunProgram({"frob"});
  EXPECT_EQ(usage.status, kUsageError);
  EXPECT_EQ(usage.out, "");
  EXPECT_EQ(usage.err, UsageErrorText("unknown command \"frob\""));

  const ProcessRun help = RunProgram({"check", "-h"});
  EXPECT_EQ(help.status, kSuccess);
  EXPECT_TRUE(help.out.startsWith("Usage: quintrell check SNAPSHOT...\n"));
  EXPECT_EQ(help.err, "");
}

TEST(Program, PrintsMoneyAsUtf8) {
  const Scratch scratch;
  const QString file = scratch.write("league.sna", SmallLeague().build());
  const ProcessRun run = RunProgram({"view", file, "1", "--locale", "en_GB"});
  ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
  // The raw bytes are compared, so a pound sign written in another encoding fails. The literal is
  // split after \xA3 because \x takes in every hex digit that follows, and the 9 of the amount
  // would become part of it.
  EXPECT_TRUE(
      run.rawOut.contains("\nLabel18=Team Value: \xC2\xA3"
                          "9,500\n"));
  EXPECT_FALSE(run.rawOut.contains('\r'));
}

}  // namespace
}  // namespace quintrell::cli::testing
