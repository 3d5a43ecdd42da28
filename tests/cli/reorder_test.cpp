// The Quintrell Editor — the reorder operation of `quintrell edit`: rows of a division's league
// table dropped on a row or below the last.
#include <gtest/gtest.h>

#include <QFile>

#include "cli.h"
#include "cli_run.h"
#include "fixture/snapshot_builder.h"
#include "game.h"
#include "reports/league_reorder.h"
#include "reports/league_table.h"

namespace quintrell::cli::testing {
namespace {

using fixture::SnapshotBuilder;

// Every club at the place of its team number in its division; team 1 has played `played`.
SnapshotBuilder ReorderLeague(std::uint8_t played = 0) {
  // The game is played only in the sense of a number: a nonzero count for club 1 is what makes a
  // reorder refused in the refusal cases, so the default of 0 keeps the drops allowed.
  SnapshotBuilder builder;
  builder.club(1).played = played;
  builder.club(24).name = "ROVERS";
  return builder;
}

// Copies the image out, so that it compares by value with the bytes read back from a saved file.
std::vector<std::uint8_t> Bytes(const GameImage& image) {
  return {image.bytes().begin(), image.bytes().end()};
}

// The image after the same drop through the core.
std::vector<std::uint8_t> DroppedByCore(int division, std::vector<int> rows,
                                        std::optional<int> target) {
  // A new game for each call, so the drops of earlier cases do not add up, just as the command
  // gets a newly written league each time.
  Game game = LoadGame(ReorderLeague().image());
  // The table is asked for by 64 times the division: 64, 128 or 192.
  LeagueTable table = ShowLeagueTable(game, 64 * division);
  (void)LeagueTableDragDrop(game, table, rows, target);
  return Bytes(game.image);
}

// Puts the command's saved file beside the core's result for the same league. `scratch` stays
// declared before `out`, whose initializer uses it.
class ReorderOperation : public ::testing::Test {
 protected:
  Scratch scratch;
  QString out = scratch.path("reordered.sna");
  CliRun Edit(const SnapshotBuilder& league, const QStringList& operations) const {
    return RunTool(QStringList{"edit", scratch.write("league.sna", league.build()), out} +
                   operations);
  }
};

TEST_F(ReorderOperation, DropsTheRowsAsTheWindowDoes) {
  struct Case {
    QStringList operation;
    int division;
    std::vector<int> rows;
    std::optional<int> target;
  };
  // Rows count from 0, and no target means below the last row, written "end". Rows may come in any
  // order, and a row given twice counts once: "2,2" must save what {2} does.
  const Case cases[] = {
      {{"reorder", "2", "0", "3"}, 2, {0}, 3},
      {{"reorder", "2", "1,2", "6"}, 2, {1, 2}, 6},
      {{"reorder", "2", "5,3,1", "3"}, 2, {5, 3, 1}, 3},
      {{"reorder", "3", "0,5", "end"}, 3, {0, 5}, std::nullopt},
      {{"reorder", "1", "4", "0"}, 1, {4}, 0},
      {{"reorder", "1", "2,2", "0"}, 1, {2}, 0},
  };
  const std::vector<std::uint8_t> original = ReorderLeague().build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation.join(' ').toStdString());
    const CliRun run = Edit(ReorderLeague(), c.operation);
    // Stops here on failure, because `out` would still hold the file of the case before.
    ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    const std::vector<std::uint8_t> saved = ReadBytes(out);
    EXPECT_EQ(saved, DroppedByCore(c.division, c.rows, c.target));
    // Without this, a command and a core that both moved nothing would pass.
    EXPECT_NE(saved, original);
  }
}

TEST_F(ReorderOperation, ADropThatMovesNothingSavesTheImageAsItWas) {
  // Row 4 dropped on row 5 stays where it is; that is a success with a file written, not a
  // refusal.
  const CliRun run = Edit(ReorderLeague(), {"reorder", "2", "4", "5"});
  ASSERT_EQ(run.status, kSuccess) << run.err.toStdString();
  EXPECT_EQ(ReadBytes(out), ReorderLeague().build());
}

TEST_F(ReorderOperation, RefusalsNameTheOperationAndWriteNothing) {
  SnapshotBuilder duplicated = ReorderLeague();
  // Club 25 belongs at place 3, since division 2 starts with club 23.
  duplicated.club(25).leaguePosition = 2;  // two clubs at place 2 of division 2: 21 rows
  struct Case {
    SnapshotBuilder league;
    QStringList operation;
    const char* message;
  };
  // The messages are fragments of the refusal. One bad row refuses the whole drop, as 22 does in
  // "3,22", and "--" lets "-1" through as an operand instead of an option.
  const Case cases[] = {
      {ReorderLeague(1),
       {"reorder", "2", "0", "3"},
       "reorder 2 0 3: team 1 has played a match, so no division can be reordered; nothing was "
       "written."},
      {ReorderLeague(), {"reorder", "2", "", "3"}, "reorder 2 \"\" 3: ROWS must be row numbers"},
      {ReorderLeague(), {"reorder", "2", "1,,2", "3"}, "ROWS must be row numbers from 0 separated"},
      {ReorderLeague(), {"--", "reorder", "2", "-1", "3"}, "not \"-1\""},
      {ReorderLeague(),
       {"reorder", "2", "3,22", "3"},
       "reorder 2 3,22 3: division 2's table has rows 0 to 21, not row 22; nothing was written."},
      {ReorderLeague(), {"reorder", "2", "3", "22"}, "not row 22; \"end\" drops the rows below"},
      {ReorderLeague(), {"reorder", "2", "3", "last"}, "TARGET must be a row number from 0 or"},
      {ReorderLeague(), {"reorder", "4", "0", "3"}, "DIVISION must be a division from 1 to 3"},
      {duplicated,
       {"reorder", "2", "0", "3"},
       "division 2's table does not show the division's 22 clubs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation.join(' ').toStdString());
    const CliRun run = Edit(c.league, c.operation);
    EXPECT_EQ(run.status, kRefused);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    // No case here succeeds, so a file at `out` could only come from a refused run.
    EXPECT_FALSE(QFile::exists(out));
  }
}

}  // namespace
}  // namespace quintrell::cli::testing
