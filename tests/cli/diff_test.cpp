// The Quintrell Editor — diff A B [--json] [--exit-code], and --version.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli.h"
#include "cli_run.h"
#include "small_league.h"

namespace quintrell::cli::testing {
namespace {

using fixture::PlayerSpec;
using fixture::SnapshotBuilder;

// The small league with team 7 holding 14 players, so that one may be transferred.
SnapshotBuilder DiffLeague() {
  SnapshotBuilder builder = SmallLeague();
  for (int i = 0; i < 14; ++i) {
    // The names run from SEVEN A to SEVEN N by slot, counted from 0, so the player in slot 3 that
    // the tests transfer is SEVEN D.
    builder.club(7).squad.push_back(
        PlayerSpec{.name = std::string("SEVEN ") + static_cast<char>('A' + i)});
  }
  return builder;
}

// Each test compares `original` with a copy that the tool's own edit command made from it, so
// these tests rely on edit working as well as on diff. A test may replace `original` before it
// calls edited(), which reads the member at that moment.
class DiffCommand : public ::testing::Test {
 protected:
  Scratch scratch;
  QString original = scratch.write("original.sna", DiffLeague().build());

  // The original edited by `quintrell edit`.
  QString edited(const QStringList& operations) const {
    // Every call writes the same file, so a second call in one test replaces the result of the
    // first.
    const QString out = scratch.path("edited.sna");
    const CliRun run = RunTool(QStringList{"edit", original, out} + operations);
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns one.
    EXPECT_EQ(run.status, kSuccess) << run.err.toStdString();
    return out;
  }
};

TEST_F(DiffCommand, PrintsWhatAnEditChangedInTheGamesTerms) {
  struct Case {
    QStringList operations;
    QStringList lines;
  };
  // The lines come in the diff's own order, not that of the operations: strength is given before
  // colour but printed after it, and a transfer from team 7 to team 1 shows team 1 first. A
  // renamed club is headed by its new name. Ratings are shown raw and as a percentage at 655 per
  // point: 40 is 26200 and 100 is 65500.
  const Case cases[] = {
      {{"club-name", "5", "ROVERS"}, {"team 5 ROVERS: name \"CLUB E\" -> \"ROVERS\""}},
      {{"player-name", "1", "2", "JONESTOWN"},
       {"team 1 ST. JAMES' £, slot 2 JONES: renamed \"JONES\" -> \"JONESTOWN\"",
        "player pool: bytes free 7 -> 5", "player pool: 15 player records at another address"}},
      {{"transfer", "7", "3", "1"},
       {"team 1 ST. JAMES' £, slot 1 SEVEN D: added", "team 7 CLUB G, slot 3 SEVEN D: removed"}},
      {{"strength", "1", "0", "201", "colour", "1"},
       {"team 1 ST. JAMES' £: colour: 71 -> 64",
        "team 1 ST. JAMES' £, slot 0 McSMITH: strength: 200 -> 201"}},
      {{"wage-element", "1", "1", "3"}, {"division 1 wage element 1: 2 -> 3"}},
      {{"rating", "100"}, {"manager rating: 26200 -> 65500 (40% -> 100%)"}},
      {{"repair", "spelling", "on"}, {"repair spelling: off -> on (15 of its bytes differ)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operations.join(' ').toStdString());
    const CliRun run = RunTool({"diff", original, edited(c.operations)});
    EXPECT_EQ(run.status, kSuccess) << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, c.lines.join('\n') + '\n');
  }
}

// A reorder changes which club has which team number: each club is shown with its own record.
TEST_F(DiffCommand, AReorderShowsAsTheDivisionsOrder) {
  SnapshotBuilder league;
  league.club(2).name = "CITY";
  // Replaces the fixture's file before edited() runs, so that the reorder and the diff both start
  // from this league.
  original = scratch.write("original.sna", league.build());
  const CliRun run = RunTool({"diff", original, edited({"reorder", "1", "0", "2"})});
  EXPECT_EQ(run.status, kSuccess) << run.err.toStdString();
  // Clubs are matched by their record and not by team number, so CITY moving from 2 to 1 is a
  // change of position. Matched by number, the same edit would look like two renamed clubs.
  EXPECT_EQ(run.out,
            "team 1 CITY (was team 2): position: 2 -> 1\n"
            "team 2 CLUB A (was team 1): position: 1 -> 2\n"
            "division 1 order: team 1 CLUB A -> CITY (was team 2)\n"
            "division 1 order: team 2 CITY -> CLUB A (was team 1)\n");
}

TEST_F(DiffCommand, CountsTheBytesNothingDecodesByRange) {
  SnapshotBuilder poked = DiffLeague();
  // The neighbours 0x8000 and 0x8001 join into one range and 0xB000 stands alone, which makes
  // three bytes. The poke at 0xE83A changes the signature byte from 77 to 78 (0x4E); it has a line
  // of its own and is left out of that count. The file still loads with this byte changed.
  poked.poke(0x8000, 1).poke(0x8001, 2).poke(0xB000, 3).poke(0xE83A, 0x4E);
  std::vector<std::uint8_t> bytes = poked.build();
  // Flipping every bit makes sure the byte differs whatever it was. Header bytes are reported by
  // file offset, not by memory address.
  bytes[5] ^= 0xFF;  // a register of the header
  const CliRun run = RunTool({"diff", original, scratch.write("poked.sna", bytes)});
  EXPECT_EQ(run.status, kSuccess) << run.err.toStdString();
  EXPECT_EQ(run.out,
            "signature m: 77 -> 78\n"
            "other bytes: 3 differing, at 0x8000..0x8001, 0xB000\n"
            "register header: 1 differing, at offsets 5\n");
}

TEST_F(DiffCommand, JsonHoldsEachChangeAsAPairInOneObject) {
  const QString after = edited({"club-name", "5", "ROVERS", "transfer", "7", "3", "1",
                                "valuation-element", "2", "0", "15", "clear-injuries"});
  const CliRun run = RunTool({"diff", original, after, "--json"});
  ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
  QJsonParseError error;
  const QJsonObject diff = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();

  EXPECT_FALSE(diff["identical"].toBool());
  const QJsonArray teams = diff["teams"].toArray();
  // Team 1 gains a player, team 5 is renamed and team 7 loses a player. The assertion guards the
  // indexes used below.
  ASSERT_EQ(teams.size(), 3);
  const QJsonObject team1 = teams[0].toObject();
  EXPECT_EQ(team1["number"].toInt(), 1);
  EXPECT_EQ(team1["was"].toInt(), 1);
  EXPECT_EQ(team1["name"].toString(), QString::fromUtf8("ST. JAMES' £"));
  EXPECT_EQ(
      team1["squad"].toArray(),
      (QJsonArray{QJsonObject{
          {"slot", 1}, {"change", "added"}, {"name", "SEVEN D"}, {"changes", QJsonObject{}}}}));
  EXPECT_EQ(teams[1].toObject()["renamed"].toArray(), (QJsonArray{"CLUB E", "ROVERS"}));
  EXPECT_EQ(teams[2].toObject()["squad"].toArray()[0].toObject()["change"].toString(), "removed");
  // A changed value is a pair of before and after, here 10 and 15.
  EXPECT_EQ(
      diff["elements"].toArray(),
      (QJsonArray{QJsonObject{
          {"kind", "valuation"}, {"division", 2}, {"element", 0}, {"value", QJsonArray{10, 15}}}}));
  EXPECT_EQ(diff["league"].toObject(), QJsonObject{});
  // The key must be there with an explicit null: a missing key would read as undefined, which does
  // not equal null. Renaming a club and transferring a player leave the pool unchanged, unlike
  // renaming a player.
  EXPECT_EQ(diff["pool"], QJsonValue(QJsonValue::Null));
  EXPECT_EQ(diff["other_bytes"].toObject()["count"].toInt(), 0);

  const CliRun same = RunTool({"diff", original, original, "--json"});
  const QJsonObject none = QJsonDocument::fromJson(same.out.toUtf8()).object();
  EXPECT_TRUE(none["identical"].toBool());
  for (const char* list : {"teams", "elements", "injuries", "repairs", "order", "scout_texts"}) {
    EXPECT_EQ(none[list].toArray(), QJsonArray{}) << list;
  }
}

TEST_F(DiffCommand, ExitStatusFollowsTheToolOrDiffWithExitCode) {
  const QString after = edited({"colour", "1"});
  const QString missing = scratch.path("missing.sna");
  const QString notTheGame = scratch.write("other.sna", SnapshotBuilder().signature(0, 0).build());
  struct Case {
    QStringList args;
    int status;
    bool printed;
    QString err;  // a part of the error stream; empty: nothing there
  };
  // Without --exit-code, equal and differing files both give 0 and an unreadable file gives 1.
  // With it the statuses follow the usual diff: 0 for equal, 1 for differing, 2 for trouble. A
  // wrong number of files, or an option the command does not take, gives 2 either way and points
  // to that command's help. Equal files print nothing.
  const Case cases[] = {
      {{"diff", original, original}, 0, false, ""},
      {{"diff", original, after}, 0, true, ""},
      {{"diff", original, original, "--exit-code"}, 0, false, ""},
      {{"diff", original, after, "--exit-code"}, 1, true, ""},
      {{"diff", "--exit-code", "--json", original, after}, 1, true, ""},
      {{"diff", original, missing}, 1, false, missing + ": "},
      {{"diff", missing, original, "--exit-code"}, 2, false, missing + ": "},
      {{"diff", original, notTheGame, "--exit-code"},
       2,
       false,
       notTheGame + ": Not a Quintrell Snapshot!\n"},
      {{"diff", original}, 2, false, "\nTry 'quintrell diff --help'.\n"},
      {{"diff", original, "--exit-code"}, 2, false, "\nTry 'quintrell diff --help'.\n"},
      {{"diff", original, after, original}, 2, false, "\nTry 'quintrell diff --help'.\n"},
      {{"dump", original, "--json"}, 2, false, "\nTry 'quintrell dump --help'.\n"},
      {{"check", original, "--exit-code"}, 2, false, "\nTry 'quintrell check --help'.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const CliRun run = RunTool(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(!run.out.isEmpty(), c.printed) << run.out.toStdString();
    if (c.err.isEmpty()) {
      EXPECT_EQ(run.err, "");
    } else {
      // Only a part is compared, because the reason after a missing file's name comes from the
      // system.
      EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
    }
  }
}

TEST_F(DiffCommand, TheProgramExitsWithTheStatusOfTheComparison) {
  // Starts the built executable, so that the status is checked as the process's real exit code and
  // the pound sign as UTF-8 bytes on its output.
  const ProcessRun differ = RunProgram({"diff", original, edited({"colour", "1"}), "--exit-code"});
  EXPECT_EQ(differ.status, 1);
  EXPECT_EQ(differ.out, QString::fromUtf8("team 1 ST. JAMES' £: colour: 71 -> 64\n"));
  EXPECT_EQ(RunProgram({"diff", original, original, "--exit-code"}).status, 0);
}

TEST(Version, PrintsTheNameAndVersionOnOneLine) {
  // The version macro must be a string literal, since it is joined to its neighbours at compile
  // time. The in-process run and the executable must both print this line.
  const QString line = QStringLiteral("quintrell " QUINTRELL_VERSION "\n");
  const CliRun run = RunTool({"--version"});
  EXPECT_EQ(run.status, kSuccess);
  EXPECT_EQ(run.out, line);
  EXPECT_EQ(run.err, "");
  const ProcessRun program = RunProgram({"--version"});
  EXPECT_EQ(program.status, 0);
  EXPECT_EQ(program.out, line);
  EXPECT_TRUE(UsageText().contains("--version"));
  EXPECT_TRUE(RunTool({"help", "diff"}).out.contains("diff A B [--json] [--exit-code]"));
}

}  // namespace
}  // namespace quintrell::cli::testing
