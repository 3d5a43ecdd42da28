// The Quintrell Editor — export SNAPSHOT FILE and import SNAPSHOT FILE OUT.
#include <gtest/gtest.h>

#include <QFile>

#include "cli.h"
#include "cli_run.h"
#include "editing/attributes.h"
#include "game.h"
#include "reports/team_view.h"
#include "small_league.h"
#include "spreadsheet_file.h"

namespace quintrell::cli::testing {
namespace {

// The span borrows the array's bytes, so the QByteArray must stay alive and unchanged while the
// span is in use. The calls below use it up within one expression.
std::span<const std::uint8_t> AsBytes(const QByteArray& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
          static_cast<std::size_t>(bytes.size())};
}

// Copies the whole image so that it can be compared with what ReadBytes returns; a difference at
// any byte then fails the test.
std::vector<std::uint8_t> Bytes(const GameImage& image) {
  return {image.bytes().begin(), image.bytes().end()};
}

// Members are initialised in the order they are declared, and that order matters: snapshot is
// written into scratch, and csv is exported from game. The file and the game come from the same
// SmallLeague, so csv is the text the tool should give for snapshot. GoogleTest makes a new
// fixture for each test, so a test may edit csv freely.
class SpreadsheetCommands : public ::testing::Test {
 protected:
  Scratch scratch;
  QString snapshot = scratch.write("league.sna", SmallLeague().build());
  Game game = LoadGame(SmallLeague().image());
  QByteArray csv = ExportSpreadsheet(game);
};

TEST_F(SpreadsheetCommands, ExportWritesTheFileOrTheStandardOutput) {
  const CliRun toFile = RunTool({"export", snapshot, scratch.path("league.csv")});
  ASSERT_EQ(toFile.status, kSuccess) << toFile.err.toStdString();
  EXPECT_EQ(toFile.out, scratch.path("league.csv") + "\n");
  const std::vector<std::uint8_t> written = ReadBytes(scratch.path("league.csv"));
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(written.data()),
                       static_cast<qsizetype>(written.size())),
            csv);

  // A text file may go to a terminal, unlike a snapshot.
  const CliRun toOutput = RunTool({"export", snapshot, "-"}, {}, true);
  ASSERT_EQ(toOutput.status, kSuccess) << toOutput.err.toStdString();
  EXPECT_EQ(toOutput.rawOut, csv);
}

TEST_F(SpreadsheetCommands, ExportNeverReplacesTheSnapshotItIsMadeFrom) {
  // The added "./" spells the snapshot's own path in another way, so comparing the two arguments
  // as text would not show that they are one file.
  const CliRun run = RunTool({"export", snapshot, scratch.path("./league.sna")});
  EXPECT_EQ(run.status, kRefused);
  EXPECT_EQ(run.err, "quintrell: " + scratch.path("./league.sna") +
                         ": the spreadsheet file would replace the snapshot it is made from; "
                         "nothing was written.\n");
  EXPECT_EQ(ReadBytes(snapshot), SmallLeague().build());
}

TEST_F(SpreadsheetCommands, ImportAppliesTheChangedCellsAndSaves) {
  // The pattern takes in the name and the position so that JONES's strength is the cell hit.
  // QByteArray::replace changes nothing when it finds no match, so a new column order would show
  // up as a failure in the comparison below. By the levels in small_league.h, 27 is 0*64 + 1*16 +
  // 2*4 + 3.
  csv.replace(",JONES,1,27,", ",JONES,1,99,");
  const QString file = scratch.write("edited.csv", AsBytes(csv));
  const CliRun run = RunTool({"import", snapshot, file, scratch.path("out.sna")});
  ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
  EXPECT_EQ(run.out, scratch.path("out.sna") + "\n");
  // The expected image is made by the editing function on a copy, for team 1, slot 2. Comparing
  // whole images also shows that the cells left alone changed no byte.
  Game expected = game;
  (void)SetPlayerStrength(expected, 1, 2, "99");
  EXPECT_EQ(ReadBytes(scratch.path("out.sna")), Bytes(expected.image));
}

TEST_F(SpreadsheetCommands, ARefusedCellWritesNothingAndNamesTheFileLineAndColumn) {
  // OUT exists beforehand with three known bytes, so the test can tell a file left alone from one
  // emptied or rewritten.
  const QString out = scratch.write("out.sna", std::vector<std::uint8_t>{1, 2, 3});
  csv.replace(",JONES,1,27,", ",JONES,1,300,");
  const QString file = scratch.write("edited.csv", AsBytes(csv));
  const CliRun run = RunTool({"import", snapshot, file, out});
  EXPECT_EQ(run.status, kRefused);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "quintrell: " + file +
                         ": line 3, strength: 300 is more than 255; nothing was written.\n");
  EXPECT_EQ(ReadBytes(out), (std::vector<std::uint8_t>{1, 2, 3}));
}

// Rows cut off by a limit would keep their clubs and players as they were without a word. The
// standard input has the file's limit and sentence.
TEST_F(SpreadsheetCommands, AFileLargerThanAnyLeaguesIsRefusedNotReadInPart) {
  QByteArray large = csv;
  // Pads with newlines to one byte over the limit, the smallest size that is refused: a csv of
  // 1,000 bytes would get the limit minus 999 of them. Blank lines at the end are no error in
  // themselves, as the import of fits shows.
  large.append(static_cast<qsizetype>(kSpreadsheetReadLimit) + 1 - large.size(), '\n');
  const QString file = scratch.write("large.csv", AsBytes(large));
  for (const bool piped : {false, true}) {
    SCOPED_TRACE(piped ? "standard input" : "file");
    const QString source = piped ? QStringLiteral("-") : file;
    // In the file case content is not used: the tool reads what is on disk, so large.csv must be
    // written before each call.
    const auto run = [&](const QByteArray& content) {
      return piped ? RunTool({"import", snapshot, "-", scratch.path("out.sna")}, AsBytes(content))
                   : RunTool({"import", snapshot, file, scratch.path("out.sna")});
    };
    (void)scratch.write("large.csv", AsBytes(large));
    const CliRun refused = run(large);
    EXPECT_EQ(refused.status, kRefused);
    EXPECT_EQ(refused.err, "quintrell: " + source +
                               ": the file holds more than 16 MiB, more than any spreadsheet of "
                               "the league, so it is not read; nothing was written.\n");
    EXPECT_FALSE(QFile::exists(scratch.path("out.sna")));
    // One byte less is exactly the limit, which is still accepted.
    const QByteArray fits = large.chopped(1);
    (void)scratch.write("large.csv", AsBytes(fits));
    EXPECT_EQ(run(fits).status, kSuccess);
    // Without this the second round would find the first round's output, and its check that no
    // file exists would fail.
    QFile::remove(scratch.path("out.sna"));
  }
}

TEST_F(SpreadsheetCommands, ImportReadsTheFileFromTheStandardInput) {
  const CliRun run = RunTool({"import", snapshot, "-", scratch.path("out.sna")}, AsBytes(csv));
  ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
  // An unedited export changes nothing: importing it gives back the snapshot byte for byte.
  EXPECT_EQ(ReadBytes(scratch.path("out.sna")), SmallLeague().build());
}

TEST_F(SpreadsheetCommands, RefusalsNameTheFileTheyConcern) {
  const CliRun noSnapshot = RunTool({"export", scratch.path("none.sna"), "-"});
  EXPECT_EQ(noSnapshot.err,
            "quintrell: " + scratch.path("none.sna") + ": No such file or directory\n");
  const CliRun missing = RunTool({"import", snapshot, scratch.path("none.csv"), "out.sna"});
  EXPECT_EQ(missing.status, kRefused);
  EXPECT_TRUE(missing.err.startsWith("quintrell: " + scratch.path("none.csv") + ": "))
      << missing.err.toStdString();
  // This is CSV text under a snapshot's extension, so it is the content that gets it refused.
  const QString text = scratch.write("text.sna", AsBytes(csv));
  const CliRun notSnapshot = RunTool({"export", text, "-"});
  EXPECT_EQ(notSnapshot.status, kRefused);
  EXPECT_TRUE(notSnapshot.err.startsWith("quintrell: " + text + ": "))
      << notSnapshot.err.toStdString();
  // The file text holds a valid spreadsheet whatever its extension, so the refusal is about the
  // name of OUT.
  const CliRun badOut = RunTool({"import", snapshot, text, scratch.path("out.txt")});
  EXPECT_EQ(badOut.status, kRefused);
  EXPECT_TRUE(badOut.err.startsWith("quintrell: " + scratch.path("out.txt") + ": "))
      << badOut.err.toStdString();
  EXPECT_EQ(scratch.files(), (QStringList{"league.sna", "text.sna"}));
}

TEST_F(SpreadsheetCommands, WrongArgumentsAreUsageErrorsAndEachCommandHasItsHelp) {
  EXPECT_EQ(RunTool({"export", snapshot}).err,
            UsageErrorText("export takes 2 argument(s), 1 given", "export"));
  EXPECT_EQ(RunTool({"import", snapshot, "a.csv"}).status, kUsageError);
  for (const QString command : {"export", "import"}) {
    const CliRun help = RunTool({"help", command});
    EXPECT_EQ(help.status, kSuccess);
    // import takes a further argument, OUT, so just the start common to both usage lines is
    // compared.
    EXPECT_TRUE(help.out.startsWith("Usage: quintrell " + command + " SNAPSHOT FILE"));
    EXPECT_TRUE(help.out.contains("Exit status:"));
    EXPECT_TRUE(help.out.contains("Example:"));
    EXPECT_TRUE(UsageText().contains("  " + command + " "));
  }
}

}  // namespace
}  // namespace quintrell::cli::testing
