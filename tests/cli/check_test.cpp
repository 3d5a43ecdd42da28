// The Quintrell Editor — check SNAPSHOT.
#include <gtest/gtest.h>

#include "cli.h"
#include "cli_run.h"
#include "files/snapshot.h"
#include "small_league.h"

namespace quintrell::cli::testing {
namespace {

TEST(CheckCommand, AcceptsTheGameAndPrintsOk) {
  const Scratch scratch;
  const QString file = scratch.write("league.sna", SmallLeague().build());
  const CliRun run = RunTool({"check", file});
  EXPECT_EQ(run.status, kSuccess);
  EXPECT_EQ(run.out, "ok\n");
  EXPECT_EQ(run.err, "");
}

TEST(CheckCommand, AcceptsALongerFileThatHoldsTheGame) {
  std::vector<std::uint8_t> bytes = SmallLeague().build();
  bytes.resize(bytes.size() + 100, 0xEE);
  const Scratch scratch;
  EXPECT_EQ(RunTool({"check", scratch.write("long.sna", bytes)}).status, kSuccess);
}

TEST(CheckCommand, RefusesAShortFileWithTheSentenceOfTheLoad) {
  std::vector<std::uint8_t> bytes = SmallLeague().build();
  bytes.resize(43095);  // both signature bytes are there, the rest of the RAM is not
  const Scratch scratch;
  const CliRun run = RunTool({"check", scratch.write("short.sna", bytes)});
  EXPECT_EQ(run.status, kRefused);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.toStdString(), RefusalText(SnapshotRefusal::kTooShort, 43095) + "\n");
}

TEST(CheckCommand, RefusesAnotherProgramsSnapshotWithTheEditorsText) {
  fixture::SnapshotBuilder builder = SmallLeague();
  builder.signature(0x4C, 0x42);
  const Scratch scratch;
  const CliRun run = RunTool({"check", scratch.write("other.sna", builder.build())});
  EXPECT_EQ(run.status, kRefused);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Not a Quintrell Snapshot!\n");
}

TEST(CheckCommand, NamesAFileThatCannotBeReadAndGivesTheSystemsReason) {
  const Scratch scratch;
  const QString missing = scratch.path("missing.sna");
  const CliRun run = RunTool({"check", missing});
  EXPECT_EQ(run.status, kRefused);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.startsWith(missing + ": ")) << run.err.toStdString();
  EXPECT_GT(run.err.size(), missing.size() + 3);
  EXPECT_TRUE(run.err.endsWith('\n'));
  EXPECT_EQ(run.err.count('\n'), 1);
}

TEST(CheckCommand, RefusesAFolder) {
  const Scratch scratch;
  const CliRun run = RunTool({"check", scratch.path("")});
  EXPECT_EQ(run.status, kRefused);
  EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace quintrell::cli::testing
