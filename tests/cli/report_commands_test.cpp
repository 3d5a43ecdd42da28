// The Quintrell Editor — list SNAPSHOT LIST and hint SNAPSHOT LIST ROW COLUMN.
#include <gtest/gtest.h>

#include "cli.h"
#include "cli_run.h"
#include "qt_locale.h"
#include "reports/hints.h"
#include "reports/league_table.h"
#include "reports/rankings.h"
#include "small_league.h"
#include "text_codec.h"

namespace quintrell::cli::testing {
namespace {

// The small league with the Golden Boot played for.
fixture::SnapshotBuilder ReportLeague() {
  fixture::SnapshotBuilder builder = SmallLeague();
  // The small league alone has no Golden Boot, and its list is refused; this marker makes the list
  // available.
  builder.goldenBootMarker(0);
  builder.club(2).name = "BRAX ROVERS";
  // Replaces the whole squad with one player. The space in the club's name and the apostrophe in
  // the player's serve the quoting checks below.
  builder.club(2).squad = {fixture::PlayerSpec{.name = "O'NEIL", .position = 9, .goals = 12}};
  return builder;
}

// The same locale as "--locale en_GB", so that figures formatted here and by the command can be
// compared as text.
const QLocale kBritish(QLocale::English, QLocale::UnitedKingdom);

// Holds one league twice: as a file for the command and as a loaded game from which the tests work
// out the expected text. Both must come from ReportLeague, or the comparisons mean nothing.
class ReportCommands : public ::testing::Test {
 protected:
  Scratch scratch;
  QString snapshot = scratch.write("league.sna", ReportLeague().build());
  Game game = LoadGame(ReportLeague().image());
  QtLocale locale{kBritish};
};

TEST_F(ReportCommands, ListPrintsTheRowsAsCopyPutsThemOnTheClipboard) {
  struct Case {
    const char* word;
    std::vector<ListRow> rows;
  };
  // Division tables are asked for by 64 times the division, so 64, 128 and 192 stand for divisions
  // 1 to 3.
  const Case cases[] = {
      {"players", OpenRankingsList(game, RankingsMode::kPlayers, locale).rows},
      {"teams", OpenRankingsList(game, RankingsMode::kTeams, locale).rows},
      {"golden-boot", OpenRankingsList(game, RankingsMode::kGoldenBoot, locale).rows},
      {"division1", ShowLeagueTable(game, 64).rows},
      {"division2", ShowLeagueTable(game, 128).rows},
      {"division3", ShowLeagueTable(game, 192).rows},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const CliRun run = RunTool({"list", snapshot, c.word, "--locale", "en_GB"});
    ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    // The rows' text is in Windows-1252 and the command's output is a QString, so the expected
    // side is converted first.
    EXPECT_EQ(run.out, FromCp1252(AllRowsText(c.rows)));
    // As many line ends as rows, the last one at the very end: no row is left unended and none
    // holds a line break of its own.
    EXPECT_EQ(run.out.count("\r\n"), static_cast<qsizetype>(c.rows.size()));
    EXPECT_TRUE(run.out.endsWith("\r\n"));
  }
}

TEST_F(ReportCommands, ListWritesNamesQuotedAndAsUtf8) {
  // Runs the program itself, because the encoding shows only in the raw bytes: the pound sign must
  // come out as the two bytes C2 A3, not as the single A3 of Windows-1252.
  const ProcessRun run = RunProgram({"list", snapshot, "teams"});
  ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
  EXPECT_TRUE(run.rawOut.contains(",\"ST. JAMES' \xC2\xA3\"\r\n"));
  EXPECT_TRUE(run.rawOut.contains(",\"BRAX ROVERS\"\r\n"));
  EXPECT_TRUE(run.rawOut.contains(",\"CLUB C\"\r\n"));
  const ProcessRun players = RunProgram({"list", snapshot, "players"});
  // An apostrophe alone brings no quotes, while the space in the club's name does.
  EXPECT_TRUE(players.rawOut.contains(",O'NEIL,\"BRAX ROVERS\"\r\n"));
}

TEST_F(ReportCommands, HintPrintsTheReportOfOneCellALineForEachOfItsLines) {
  struct Case {
    const char* word;
    RankingsMode mode;
    int row;
    int column;
  };
  const Case cases[] = {{"players", RankingsMode::kPlayers, 0, 0},
                        {"players", RankingsMode::kPlayers, 1, 1},
                        {"players", RankingsMode::kPlayers, 0, 4},
                        {"players", RankingsMode::kPlayers, 2, 5},
                        {"teams", RankingsMode::kTeams, 3, 2},
                        {"teams", RankingsMode::kTeams, 0, 4},
                        {"golden-boot", RankingsMode::kGoldenBoot, 0, 4},
                        {"golden-boot", RankingsMode::kGoldenBoot, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.word << " " << c.row << " " << c.column);
    const CliRun run = RunTool({"hint", snapshot, c.word, QString::number(c.row),
                                QString::number(c.column), "--locale", "en_GB"});
    ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
    // Built with the locale given to the command, then asked for the same cell, so both reports
    // describe the same row.
    const RankingsList list = OpenRankingsList(game, c.mode, locale);
    const std::optional<std::string> report = HoverReport(game, list, c.row, c.column, locale);
    // Must hold before the report is dereferenced below.
    ASSERT_TRUE(report.has_value());
    // The report parts its lines with a carriage return; the command prints line feeds and adds
    // one at the end, so "A\rB" becomes "A\nB\n".
    EXPECT_EQ(run.out, FromCp1252(*report).replace('\r', '\n') + '\n');
    EXPECT_FALSE(run.out.contains('\r'));
  }
  // The loop compares the command with the core, so a mistake in both would pass; this cell is
  // also held to fixed text.
  const CliRun name = RunTool({"hint", snapshot, "players", "0", "4", "--locale", "en_GB"});
  EXPECT_TRUE(name.out.contains("\nScout Report\n============\nLIKELY TO SELL FOR MORE THAN £"));
}

TEST_F(ReportCommands, RefusalsSayWhy) {
  const QString noGoldenBoot = scratch.write("no-golden-boot.sna", SmallLeague().build());
  struct Case {
    QStringList args;
    int status;
    const char* says;
  };
  // A command line that cannot be parsed, with an unknown option or too few arguments, is a usage
  // error; a well-formed one with a bad value is refused. So "-1" is a usage error by itself but a
  // refused ROW after "--". Row 4 is the first past the end of four players, and column 5 exists
  // for players but not for teams.
  const Case cases[] = {
      {{"list", noGoldenBoot, "golden-boot"},
       kRefused,
       "The Golden Boot is not played for in this snapshot (the byte at 0x62F0 is 255), so the "
       "window's \"Golden Boot\" button is disabled.\n"},
      {{"hint", noGoldenBoot, "golden-boot", "0", "0"},
       kRefused,
       "The Golden Boot is not played for"},
      {{"list", snapshot, "division4"},
       kRefused,
       "The list must be players, teams, golden-boot, division1, division2 or division3, not "
       "\"division4\".\n"},
      {{"hint", snapshot, "division1", "0", "0"},
       kRefused,
       "The list must be players, teams or golden-boot, not \"division1\".\n"},
      {{"hint", snapshot, "players", "4", "0"},
       kRefused,
       "The players list has rows 0 to 3 and columns 0 to 5; there is no cell at row 4, "
       "column 0.\n"},
      {{"hint", snapshot, "teams", "0", "5"}, kRefused, "there is no cell at row 0, column 5"},
      {{"hint", snapshot, "players", "--", "-1", "0"}, kRefused, "ROW and COLUMN must be"},
      {{"hint", snapshot, "players", "-1", "0"}, kUsageError, "unknown option \"-1\""},
      {{"hint", snapshot, "players", "0", "x"}, kRefused, "ROW and COLUMN must be"},
      // A word with a line break is quoted on the refusal's one line.
      {{"list", snapshot, "pla\nyers"}, kRefused, "not \"pla\\x0Ayers\".\n"},
      {{"hint", snapshot, "players\n", "0", "0"}, kRefused, "not \"players\\x0A\".\n"},
      {{"hint", snapshot, "players", "1\n", "0"}, kRefused, "not \"1\\x0A\" and \"0\".\n"},
      {{"list", scratch.path("missing.sna"), "teams"}, kRefused, "missing.sna"},
      {{"list", snapshot}, kUsageError, "list takes 2 argument(s), 1 given"},
      {{"hint", snapshot, "players", "0"}, kUsageError, "hint takes 4 argument(s), 3 given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const CliRun run = RunTool(c.args);
    EXPECT_EQ(run.status, c.status);
    // The reason goes to the error output alone, so a pipe reading the list gets nothing.
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
  }
}

}  // namespace
}  // namespace quintrell::cli::testing
