// The Quintrell Editor — the history: byte deltas both ways, game deltas, steps and merging.
#include "editing/history.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "editing/managed_team.h"
#include "editing/names.h"
#include "editing/transfers.h"
#include "editing_fixture.h"
#include "reports/league_reorder.h"

namespace quintrell {
namespace {

using Bytes = std::vector<std::uint8_t>;
using DeltaRun = ByteDelta::Run;

TEST(ByteDeltaTest, KeepsTheChangedBytesAsRunsAndGivesBothSidesBack) {
  struct Case {
    const char* what;
    Bytes before;
    Bytes after;
    std::vector<DeltaRun> runs;
  };
  // A run is {offset, length}. Up to four unchanged bytes between two changes are carried inside
  // one run, so changes at 0 and 5 give {0, 6}; with five between them, changes at 0 and 6 give
  // {0, 1} and {6, 1}.
  const Case cases[] = {
      {"no change", {1, 2, 3}, {1, 2, 3}, {}},
      {"the first byte", {1, 2, 3}, {9, 2, 3}, {{0, 1}}},
      {"the last byte", {1, 2, 3}, {1, 2, 9}, {{2, 1}}},
      {"every byte", {1, 2, 3}, {4, 5, 6}, {{0, 3}}},
      {"a gap of four stays inside", {1, 0, 0, 0, 0, 1}, {2, 0, 0, 0, 0, 2}, {{0, 6}}},
      {"a gap of five splits", {1, 0, 0, 0, 0, 0, 1}, {2, 0, 0, 0, 0, 0, 2}, {{0, 1}, {6, 1}}},
      {"unchanged ends are left out", {0, 0, 1, 1, 0, 0}, {0, 0, 7, 8, 0, 0}, {{2, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ByteDelta delta = ByteDelta::Between(c.before, c.after);
    EXPECT_EQ(delta.runs(), c.runs);
    EXPECT_EQ(delta.empty(), c.runs.empty());
    // The same buffer goes forward and then back, so undo is tried on what redo really produced.
    Bytes bytes = c.before;
    ASSERT_TRUE(delta.redo(bytes));
    EXPECT_EQ(bytes, c.after);
    ASSERT_TRUE(delta.undo(bytes));
    EXPECT_EQ(bytes, c.before);
  }
}

TEST(ByteDeltaTest, RefusesWhatDoesNotFit) {
  // A delta describes changes in place, so both sides must have the same length; 2 bytes against 3
  // throws.
  EXPECT_THROW((void)ByteDelta::Between(Bytes{1, 2}, Bytes{1, 2, 3}), std::invalid_argument);
  const ByteDelta delta = ByteDelta::Between(Bytes{1, 2, 3, 4}, Bytes{9, 2, 3, 9});
  Bytes shorter = {5, 6, 7};
  EXPECT_FALSE(delta.redo(shorter));
  EXPECT_EQ(shorter, (Bytes{5, 6, 7})) << "nothing is written, not even the run that fits";
}

// Successive changes folded into one lead from the first state to the last, both ways, and
// hold exactly the bytes that differ between those two.
TEST(ByteDeltaTest, ChangesFollowingEachOtherFoldIntoOne) {
  // The fixed seed gives the same sequence of numbers in each run, so a failing round can be
  // repeated.
  std::mt19937 random(7);
  const auto mutate = [&](Bytes bytes) {
    const int changes = std::uniform_int_distribution(0, 12)(random);
    for (int i = 0; i < changes; ++i) {
      const std::size_t at =
          std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random);
      // Values come from 0 to 3 only, so a write often repeats the byte already there or brings
      // back an earlier one. That makes rounds in which the second change cancels part of the
      // first, which the folded delta must then leave out.
      bytes[at] = static_cast<std::uint8_t>(std::uniform_int_distribution(0, 3)(random));
    }
    return bytes;
  };
  for (int round = 0; round < 500; ++round) {
    const Bytes first = mutate(Bytes(40, 0));
    const Bytes second = mutate(first);
    const Bytes third = mutate(second);
    const ByteDelta folded =
        ByteDelta::Between(first, second).then(ByteDelta::Between(second, third));
    Bytes bytes = first;
    ASSERT_TRUE(folded.redo(bytes));
    ASSERT_EQ(bytes, third);
    ASSERT_TRUE(folded.undo(bytes));
    ASSERT_EQ(bytes, first);
    // Every byte that differs lies in a run; a run starts and ends with such a byte and holds
    // no longer stretch of unchanged ones than a gap that may be joined.
    std::vector<bool> covered(first.size());
    for (const DeltaRun& run : folded.runs()) {
      ASSERT_NE(first[run.offset], third[run.offset]);
      ASSERT_NE(first[run.offset + run.length - 1], third[run.offset + run.length - 1]);
      std::size_t unchanged = 0;
      for (std::size_t i = run.offset; i < run.offset + run.length; ++i) {
        covered[i] = true;
        // The count restarts at each byte that differs, so it measures the current stretch of
        // unchanged bytes within the run.
        unchanged = first[i] == third[i] ? unchanged + 1 : 0;
        ASSERT_LE(unchanged, ByteDelta::kJoinedGap);
      }
    }
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_TRUE(covered[i] || first[i] == third[i]);
  }
  const ByteDelta change = ByteDelta::Between(Bytes{1, 2, 3}, Bytes{1, 5, 3});
  // The middle byte goes from 2 to 5 and back to 2, so the fold has no runs left.
  EXPECT_TRUE(change.then(ByteDelta::Between(Bytes{1, 5, 3}, Bytes{1, 2, 3})).empty());
}

TEST(ByteDeltaTest, HoldsMemoryForTheChangedBytesOnly) {
  const Bytes image(49152, 0x55);
  for (const std::size_t changes : {1, 10, 1000}) {
    Bytes changed = image;
    // Changes 40 bytes apart are too far from each other to be joined, so each makes a run of its
    // own. The last of 1000 is at 999 * 40 = 39960, inside the 49152 bytes.
    for (std::size_t i = 0; i < changes; ++i) changed[i * 40] = 0xAA;
    const ByteDelta delta = ByteDelta::Between(image, changed);
    EXPECT_EQ(delta.runs().size(), changes);
    // Each one-byte run may cost its DeltaRun plus two bytes, one for the value before and one for
    // the value after.
    EXPECT_LE(delta.heldBytes(), changes * (sizeof(DeltaRun) + 2)) << changes;
  }
}

// Clubs 1, 2 and 23 are the ones the edits below work on. Squad adds a letter to the prefix, so
// club 1 slot 0 is ALFA, slot 1 ALFB and so on.
fixture::SnapshotBuilder SmallLeague() {
  fixture::SnapshotBuilder b;
  b.club(1).squad = testing::Squad(14, "ALF");
  b.club(2).squad = testing::Squad(16, "BOB");
  b.club(23).squad = testing::Squad(15, "CID");
  b.club(1).balance = 1000;
  return b;
}

// The derived parts are compared besides the image, since an undo that restored only the bytes
// would leave tables, copies, totals or captions of the other game.
void ExpectSameGame(const Game& actual, const Game& expected) {
  EXPECT_TRUE(actual.image == expected.image);
  EXPECT_TRUE(actual.tables == expected.tables);
  EXPECT_TRUE(actual.copies == expected.copies);
  EXPECT_TRUE(actual.totals == expected.totals);
  EXPECT_EQ(actual.teamCaption, expected.teamCaption);
}

// Every kind of edit, undone through its delta, gives back the game it was made on, image and
// derived tables alike; redone, the edited game.
TEST(GameDeltaTest, UndoAndRedoGiveBackEitherGame) {
  struct Case {
    const char* what;
    std::function<void(Game&)> edit;
  };
  const Case cases[] = {
      {"a player name that moves the pool",
       [](Game& g) { (void)SetPlayerName(g, 1, 0, "ALFREDO"); }},
      {"a club name and its caption", [](Game& g) { (void)SetClubName(g, 2, "ROVERS"); }},
      {"a transfer", [](Game& g) { (void)TransferPlayer(g, 2, 3, 1); }},
      {"a reorder of the tables, captions and totals",
       [](Game& g) {
         LeagueTable table = ShowLeagueTable(g, 64);
         (void)LeagueTableDragDrop(g, table, std::vector<int>{0}, 4);
       }},
      {"the managed club and its copies", [](Game& g) { (void)SetManagedTeam(g, 23); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Game before = testing::Load(SmallLeague());
    Game after = before;
    c.edit(after);
    const GameDelta delta = GameDelta::Between(before, after);
    // The edits discard their results, so a refused edit shows up here: it would leave the two
    // games equal and the rest of the case would prove nothing.
    ASSERT_FALSE(delta.empty());
    EXPECT_FALSE(GameDelta::Same(before, after));
    EXPECT_TRUE(GameDelta::Same(after, after));
    // The delta is applied to a third copy, which keeps before and after untouched as the
    // references to compare with.
    Game game = after;
    delta.undo(game);
    ExpectSameGame(game, before);
    delta.redo(game);
    ExpectSameGame(game, after);
    // A delta that kept whole images would fail this bound; a quarter of a snapshot leaves room
    // for moved pool bytes and the derived tables.
    EXPECT_LT(delta.heldBytes(), map::kSnapshotSize / 4);
  }
}

TEST(GameDeltaTest, FoldsCaptionsThatComeBackAway) {
  const Game first = testing::Load(SmallLeague());
  Game second = first;
  (void)SetClubName(second, 2, "ROVERS");
  Game third = second;
  (void)SetClubName(third, 2, first.teamCaption[2]);
  const GameDelta there = GameDelta::Between(first, second);
  EXPECT_EQ(there.captionTeams(), std::vector<int>{2});
  // The second rename gives club 2 its first caption back, so the fold must drop both the changed
  // name bytes and the caption entry.
  EXPECT_TRUE(there.then(GameDelta::Between(second, third)).empty());
}

// A step of one change, with its key.
HistoryStep Step(Game& game, const std::function<void(Game&)>& edit, std::uint64_t key = 0,
                 StepKind kind = StepKind::kRenamePlayer) {
  // The edit works on the caller's game in place, so the earlier state has to be copied first. The
  // game is left edited, ready for the next step to start from.
  const Game before = game;
  edit(game);
  HistoryStep step;
  step.kind = kind;
  step.mergeKey = key;
  step.game = GameDelta::Between(before, game);
  return step;
}

std::function<void(Game&)> Rename(int slot, std::string name) {
  // Slot and name are captured by value because the returned function outlives this call's
  // parameters. It always renames in club 1.
  return [slot, name](Game& g) { (void)SetPlayerName(g, 1, slot, name); };
}

TEST(EditHistoryTest, UndoesAndRedoesInOrder) {
  Game game = testing::Load(SmallLeague());
  const Game loaded = game;
  EditHistory history;
  EXPECT_EQ(history.undo(game), nullptr);
  history.record(Step(game, Rename(0, "ANNA")));
  const Game afterFirst = game;
  history.record(Step(game, Rename(1, "BERTRAND")));
  const Game afterSecond = game;
  // An edit that does nothing gives an empty delta, which record drops, so the count stays at 2
  // and the two undos below meet the real steps.
  history.record(Step(game, [](Game&) {}));
  EXPECT_EQ(history.size(), 2U) << "a step that changed nothing is not kept";

  ASSERT_NE(history.undo(game), nullptr);
  ExpectSameGame(game, afterFirst);
  ASSERT_NE(history.undo(game), nullptr);
  ExpectSameGame(game, loaded);
  EXPECT_EQ(history.undo(game), nullptr);
  // Undo with nothing left returns null and must leave the game as it is.
  ExpectSameGame(game, loaded);
  ASSERT_NE(history.redo(game), nullptr);
  ASSERT_NE(history.redo(game), nullptr);
  ExpectSameGame(game, afterSecond);
  EXPECT_EQ(history.redo(game), nullptr);
}

TEST(EditHistoryTest, ANewStepDropsTheUndoneOnes) {
  Game game = testing::Load(SmallLeague());
  EditHistory history;
  history.record(Step(game, Rename(0, "ANNA")));
  history.record(Step(game, Rename(1, "BERTRAND")));
  (void)history.undo(game);
  ASSERT_NE(history.nextRedo(), nullptr);
  // One step is still done and one is undone. Recording drops the undone one and adds this, so the
  // size is 1 + 1 = 2. The edit is another rename; kStrength is just a label that tells the new
  // step from the old ones.
  history.record(Step(game, Rename(2, "CARL"), 0, StepKind::kStrength));
  EXPECT_EQ(history.nextRedo(), nullptr);
  EXPECT_EQ(history.size(), 2U);
  EXPECT_EQ(history.nextUndo()->kind, StepKind::kStrength);
}

TEST(EditHistoryTest, MergesStepsOfOneKeyWhileOpen) {
  struct Case {
    const char* what;
    std::uint64_t firstKey;
    std::uint64_t secondKey;
    StepKind secondKind;
    bool closeBetween;
    std::size_t steps;
  };
  // Steps merge when kind and key are equal, the key is not 0 and closeMerging was not called in
  // between. Each row after the first breaks one of these conditions.
  const Case cases[] = {
      {"same key", 5, 5, StepKind::kRenamePlayer, false, 1},
      {"another key", 5, 6, StepKind::kRenamePlayer, false, 2},
      {"key 0 never merges", 0, 0, StepKind::kRenamePlayer, false, 2},
      {"another kind", 5, 5, StepKind::kStrength, false, 2},
      {"closed between", 5, 5, StepKind::kRenamePlayer, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game game = testing::Load(SmallLeague());
    const Game loaded = game;
    EditHistory history;
    HistoryStep first = Step(game, Rename(0, "ANNAB"), c.firstKey);
    first.teamBefore = 1;
    first.teamAfter = 1;
    history.record(std::move(first));
    if (c.closeBetween) history.closeMerging();
    HistoryStep second = Step(game, Rename(0, "ANNABELLE"), c.secondKey, c.secondKind);
    second.teamBefore = 1;
    second.teamAfter = 7;
    history.record(std::move(second));
    EXPECT_EQ(history.size(), c.steps);
    if (c.steps == 1) {
      // The merged step takes teamAfter from the later step, 7 and not 1.
      EXPECT_EQ(history.nextUndo()->teamAfter, 7);
    }
    // The empty body is intended: undo does the work until it returns null. However many steps
    // were kept, undoing them all must lead back to the loaded game.
    while (history.undo(game) != nullptr) {
    }
    ExpectSameGame(game, loaded);
  }
}

TEST(EditHistoryTest, NeitherMergesIntoAnUndoneStepNorKeepsOneThatCameToNothing) {
  Game game = testing::Load(SmallLeague());
  EditHistory history;
  // The name is read before any rename, so that typing it again later restores the exact first
  // state of slot 0.
  const std::string name = *testing::NameOf(game, 1, 0);
  history.record(Step(game, Rename(1, "BERTRAND"), 3));
  history.record(Step(game, Rename(0, "ANNA"), 4));
  // Key 4 matches the step before, so the two fold together. The name is back where it started,
  // the folded delta is empty and the step goes away, leaving the one with key 3.
  history.record(Step(game, Rename(0, name), 4));
  EXPECT_EQ(history.size(), 1U) << "typed and taken back again";
  EXPECT_EQ(history.nextUndo()->mergeKey, 3U);

  (void)history.undo(game);
  // The step with key 3 has been undone by now. Merging into it would join a change to one the
  // game no longer contains, so the equal key must not count here.
  history.record(Step(game, Rename(1, "BERTRANDO"), 3));
  EXPECT_EQ(history.size(), 1U);
  EXPECT_EQ(history.nextRedo(), nullptr) << "a new step, not a merge into the undone one";
}

// A step holds its changed bytes twice (before and after) and a fixed amount for itself, never
// a copy of the image.
TEST(EditHistoryTest, HoldsMemoryInProportionToTheChanges) {
  const auto heldFor = [](std::size_t changed) {
    Game game = testing::Load(SmallLeague());
    EditHistory history;
    for (int i = 0; i < 100; ++i) {
      history.record(Step(game, [&](Game& g) {
        for (std::size_t k = 0; k < changed; ++k) {
          // Step i writes in its own 64-byte block, so the steps do not touch each other's bytes.
          // The highest address is 0xC000 + 64 * 99 + 39 = 0xD8E7. Inverting a byte makes sure it
          // differs.
          const Address at = 0xC000 + static_cast<Address>(64 * i + k);
          (void)g.image.setByte(at, static_cast<std::uint8_t>(~g.image.byteOr0(at)));
        }
      }));
    }
    EXPECT_EQ(history.size(), 100U);
    return history.heldBytes();
  };
  const std::size_t oneByte = heldFor(1);
  const std::size_t fortyBytes = heldFor(40);
  EXPECT_LT(oneByte / 100, 512U) << "a one-byte step: its bytes and its bookkeeping";
  // The changed bytes of a step are adjacent and form one run for either size, so the bookkeeping
  // cancels out. What remains is 39 more bytes a step, held twice: 100 * 2 * 39 = 7800.
  EXPECT_EQ(fortyBytes - oneByte, 100U * 2 * 39);

  Game game = testing::Load(SmallLeague());
  EditHistory history;
  history.record(Step(game, Rename(0, "ANNA")));
  history.clear();
  EXPECT_EQ(history.size(), 0U);
  // Clearing must bring the held figure back to zero along with the count.
  EXPECT_EQ(history.heldBytes(), 0U);
}

}  // namespace
}  // namespace quintrell
