// The Quintrell Editor — check SNAPSHOT.
#include <gtest/gtest.h>

#include "cli.h"
#include "cli_run.h"
#include "files/snapshot.h"
#include "small_league.h"

namespace quintrell::cli::testing {
namespace {

TEST(CheckCommand, AcceptsTheGameAndPrintsOk) {
  // The folder is a QTemporaryDir, deleted with its contents when `scratch` goes out of scope, so
  // it must outlive the run that reads the file.
  const Scratch scratch;
  const QString file = scratch.write("league.sna", SmallLeague().build());
  const CliRun run = RunTool({"check", file});
  EXPECT_EQ(run.status, kSuccess);
  // A lone file gets a bare "ok"; its path is put in front only when several are checked.
  EXPECT_EQ(run.out, "ok\n");
  EXPECT_EQ(run.err, "");
}

TEST(CheckCommand, AcceptsALongerFileThatHoldsTheGame) {
  std::vector<std::uint8_t> bytes = SmallLeague().build();
  // The extra bytes go after a complete snapshot, so nothing the game is read from moves; only the
  // length differs.
  bytes.resize(bytes.size() + 100, 0xEE);
  const Scratch scratch;
  EXPECT_EQ(RunTool({"check", scratch.write("long.sna", bytes)}).status, kSuccess);
}

TEST(CheckCommand, RefusesAShortFileWithTheSentenceOfTheLoad) {
  std::vector<std::uint8_t> bytes = SmallLeague().build();
  bytes.resize(43095);  // both signature bytes are there, the rest of the RAM is not
  const Scratch scratch;
  const QString file = scratch.write("short.sna", bytes);
  const CliRun run = RunTool({"check", file});
  EXPECT_EQ(run.status, kRefused);
  EXPECT_EQ(run.out, "");
  // The sentence comes from RefusalText, so rewording it does not break this test, but the size
  // passed here must equal the one given to resize() above.
  EXPECT_EQ(run.err.toStdString(), "quintrell: " + file.toStdString() + ": " +
                                       RefusalText(SnapshotRefusal::kTooShort, 43095) + "\n");
}

TEST(CheckCommand, RefusesAnotherProgramsSnapshotWithTheEditorsText) {
  fixture::SnapshotBuilder builder = SmallLeague();
  builder.signature(0x4C, 0x42);
  const Scratch scratch;
  const QString file = scratch.write("other.sna", builder.build());
  const CliRun run = RunTool({"check", file});
  EXPECT_EQ(run.status, kRefused);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "quintrell: " + file + ": Not a Quintrell Snapshot!\n");
}

TEST(CheckCommand, NamesAFileThatCannotBeReadAndGivesTheSystemsReason) {
  const Scratch scratch;
  // path() only forms the name; nothing is written there, so the read has to fail.
  const QString missing = scratch.path("missing.sna");
  const CliRun run = RunTool({"check", missing});
  EXPECT_EQ(run.status, kRefused);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.startsWith("quintrell: " + missing + ": ")) << run.err.toStdString();
  // The fixed parts take 14 characters: 11 for "quintrell: ", 2 for the ": " after the path and 1
  // for the line end. Anything longer means a reason was given, whose wording is left open because
  // it is the system's.
  EXPECT_GT(run.err.size(), missing.size() + 14);
  EXPECT_TRUE(run.err.endsWith('\n'));
  EXPECT_EQ(run.err.count('\n'), 1);
}

TEST(CheckCommand, RefusesAFolder) {
  const Scratch scratch;
  const CliRun run = RunTool({"check", scratch.path("")});
  EXPECT_EQ(run.status, kRefused);
  EXPECT_EQ(run.out, "");
}

// Several files: one line each on the output, in the order given, and exit 0 only when every
// one was accepted.
TEST(CheckCommand, ChecksSeveralFilesInOneRun) {
  const Scratch scratch;
  const QString good = scratch.write("good.sna", SmallLeague().build());
  std::vector<std::uint8_t> shortBytes = SmallLeague().build();
  shortBytes.resize(43095);
  const QString cut = scratch.write("short.sna", shortBytes);
  fixture::SnapshotBuilder other = SmallLeague();
  other.signature(0x4C, 0x42);
  const QString foreign = scratch.write("other.sna", other.build());
  const QString missing = scratch.path("missing.sna");

  // The same file is named twice to show that repeats are checked and reported again, with
  // standard input keeping its place between them.
  const CliRun all = RunTool({"check", good, "-", good}, SmallLeague().build());
  EXPECT_EQ(all.status, kSuccess);
  EXPECT_EQ(all.out, QStringLiteral("%1: ok\n-: ok\n%1: ok\n").arg(good));
  EXPECT_EQ(all.err, "");

  const CliRun mixed = RunTool({"check", missing, good, cut, foreign, scratch.path("")});
  // One accepted file among the five does not soften the status, and the refusals now appear in
  // the output beside the "ok" line.
  EXPECT_EQ(mixed.status, kRefused);
  EXPECT_EQ(mixed.err, "");
  const QStringList lines = mixed.out.split('\n');
  // Five lines, each ended by '\n', split into six parts, the last one empty. This is an ASSERT
  // because the indexing below would run past the end of a shorter list.
  ASSERT_EQ(lines.size(), 6) << mixed.out.toStdString();
  EXPECT_TRUE(lines[0].startsWith(missing + ": ")) << "named once, then the system's reason";
  // Catches a reason that already carries the path, which would print it twice.
  EXPECT_FALSE(lines[0].startsWith(missing + ": " + missing));
  EXPECT_EQ(lines[1], good + ": ok");
  EXPECT_EQ(lines[2].toStdString(),
            cut.toStdString() + ": " + RefusalText(SnapshotRefusal::kTooShort, 43095));
  EXPECT_EQ(lines[3], foreign + ": Not a Quintrell Snapshot!");
  EXPECT_TRUE(lines[4].startsWith(scratch.path("") + ": ")) << "a folder";
  EXPECT_EQ(lines[5], "");
}

}  // namespace
}  // namespace quintrell::cli::testing
