// The Quintrell Editor — a long session: random edits of every kind over the demo league,
// the pool's invariants after each, then the image saved, loaded again and found the same.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>
#include <string>
#include <variant>

#include "editing/repair_marks.h"
#include "files/snapshot.h"
#include "fixture/edit_script.h"
#include "fixture/snapshot_builder.h"
#include "image/league_totals.h"
#include "image/packed_text.h"
#include "image/pool_invariants.h"

#ifndef QUINTRELL_SESSION_EDITS
#define QUINTRELL_SESSION_EDITS 100000
#endif

namespace quintrell {
namespace {

using fixture::Edit;
using fixture::EditKind;

// The build's number of edits (fewer under the sanitizers), or QUINTRELL_SESSION_EDITS from the
// environment.
int SessionEdits() {
  // The environment wins over the build. Text that atoi cannot read counts as 0, so no edit is
  // made and the test then fails because no kind was carried out.
  if (const char* given = std::getenv("QUINTRELL_SESSION_EDITS")) return std::atoi(given);
  return QUINTRELL_SESSION_EDITS;
}

// Edits drawn at random: mostly what a user types, now and then what the boxes refuse.
class RandomEdits {
 public:
  explicit RandomEdits(std::uint32_t seed) : random_(seed) {}

  // Draws kind, team and slot first, then lets the kind's case replace or add fields. All draws
  // share one generator, so adding, removing or reordering a draw changes the edits that follow.
  Edit next() {
    Edit edit;
    edit.kind = static_cast<EditKind>(between(0, fixture::kEditKinds - 1));
    edit.team = between(1, map::kTeams);
    // About 3 in 100 slots are 999, beyond the squad's last slot. The value survives only for
    // kinds whose case does not draw slot again.
    edit.slot = chance(3) ? 999 : between(0, map::kSquadSlots - 1);
    switch (edit.kind) {
      case EditKind::kClubName:
        edit.text = name(16, "ABCDEFGHIJKLMNOPQRSTUVWXYZ '-.c");
        break;
      case EditKind::kPlayerName:
        // A hex escape takes in every hex digit after it. The last one ends at { because that is
        // not a hex digit; a letter A to F there would alter the character.
        edit.text = name(14, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz '-.]`\xA3\xE9{");
        break;
      case EditKind::kPosition:
        edit.text = number(-2, 14);
        break;
      case EditKind::kStrength:
        edit.text = number(-5, 260);
        break;
      case EditKind::kStep:
        edit.other = between(0, 1);
        break;
      case EditKind::kWageElement:
        // For the two element kinds, team carries a division number and slot an element index from
        // 0 to 3, replacing the first draws.
        edit.team = between(1, map::kDivisions);
        edit.slot = between(0, 3);
        edit.text = number(0, 260);
        break;
      case EditKind::kValuationElement:  // the arrows store multiples of 5
        edit.team = between(1, map::kDivisions);
        edit.slot = between(0, 3);
        // Four in five are multiples of 5, up to 5 * 520 = 2600; the rest are not rounded and may
        // also be empty or a word.
        edit.text = chance(80) ? std::to_string(5 * between(0, 520)) : number(0, 2600);
        break;
      case EditKind::kCapacity:
        edit.text = number(0, 255);
        break;
      case EditKind::kGate:
        edit.text = number(-1, 70000);
        break;
      case EditKind::kBalance:
      case EditKind::kManagedBalance:
        edit.text = number(-1, 17000000);
        break;
      case EditKind::kRating:
        edit.text = number(-1, 105);
        break;
      case EditKind::kTransfer:
        edit.slot = between(0, map::kSquadSlots - 1);
        edit.other = between(1, map::kTeams);
        break;
      case EditKind::kReorder:
        edit.team = between(1, map::kDivisions);
        // The row count is drawn once, when the loop starts. Rows are drawn independently, so the
        // same row can appear twice in one edit.
        for (int rows = between(1, 3); rows > 0; --rows) edit.rows.push_back(between(0, 21));
        edit.other = between(-1, 21);
        break;
      case EditKind::kRepair:
        edit.slot = between(0, 2);
        edit.other = between(0, 1);
        break;
      default:
        break;
    }
    return edit;
  }

 private:
  int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  bool chance(int percent) { return between(1, 100) <= percent; }

  // 0 to `longest` characters from `alphabet`, now and then a digit that the names refuse.
  std::string name(int longest, std::string_view alphabet) {
    std::string text;
    for (int length = between(0, longest); length > 0; --length) {
      // between includes both ends, hence size minus 1: an alphabet of 31 characters gives indexes
      // 0 to 30.
      text += alphabet[static_cast<std::size_t>(between(0, static_cast<int>(alphabet.size()) - 1))];
    }
    // The digit goes in after the length is drawn, so a name of 16 can become 17 characters and an
    // empty one becomes "7".
    if (chance(4)) text.insert(text.begin(), '7');
    return text;
  }

  // A number in low..high as typed, or now and then an empty box or a word.
  std::string number(int low, int high) {
    if (chance(3)) return chance(50) ? "" : "12a";
    return std::to_string(between(low, high));
  }

  std::mt19937 random_;
};

TEST(LongSession, EveryKindOfEditKeepsThePoolAndTheSavedGameLoadsTheSame) {
  // At the start of a season, so that the divisions may be reordered whichever club a reorder
  // makes team 1.
  fixture::SnapshotBuilder builder = fixture::DemoLeague();
  for (int team = 1; team <= map::kTeams; ++team) builder.club(team).played = 0;
  Game game = LoadGame(builder.image());
  // Checked before any edit, so that a failure inside the loop can be laid to the edit just made.
  ASSERT_EQ(CheckPoolInvariants(game.image, game.tables), std::nullopt);

  fixture::EditSession session(game);
  RandomEdits random(27182);
  std::array<int, fixture::kEditKinds> carriedOut{};
  const int edits = SessionEdits();
  for (int i = 0; i < edits; ++i) {
    const Edit edit = random.next();
    // Only edits reported as carried out are counted, but the pool is checked after refused ones
    // too.
    if (fixture::ApplyEdit(session, edit)) ++carriedOut[static_cast<std::size_t>(edit.kind)];
    const auto broken = CheckPoolInvariants(game.image, game.tables);
    ASSERT_EQ(broken, std::nullopt) << "after edit " << i << ", " << fixture::EditWord(edit.kind)
                                    << " of team " << edit.team << " slot " << edit.slot;
  }
  for (int kind = 0; kind < fixture::kEditKinds; ++kind) {
    EXPECT_GT(carriedOut[static_cast<std::size_t>(kind)], 0)
        << fixture::EditWord(static_cast<EditKind>(kind)) << " was never carried out";
  }

  const auto saved = game.image.bytes();
  auto accepted = AcceptSnapshot(saved);
  ASSERT_TRUE(std::holds_alternative<GameImage>(accepted));
  const Game loaded = LoadGame(std::get<GameImage>(std::move(accepted)));
  // The loaded game is built from the saved bytes alone, while the session's tables, copies and
  // marks were carried along through the edits. Comparing the two shows up an edit that changed
  // the bytes but not what is kept beside them.
  EXPECT_EQ(loaded.image, game.image);
  EXPECT_EQ(loaded.tables, game.tables) << "the editor tables followed every reorder";
  EXPECT_EQ(loaded.copies, game.copies) << "the element copies followed every element";
  EXPECT_EQ(MarkRepairs(loaded.image), session.marks) << "the Fixes marks followed every repair";
  EXPECT_EQ(loaded.totals, ComputeLeagueTotals(game.image, game.tables, game.copies));
  for (int team = 1; team <= map::kTeams; ++team) {
    // The session's caption keeps trailing spaces as typed, such as "TOWN ", so it is trimmed
    // before the comparison.
    EXPECT_EQ(loaded.teamCaption[team], Trim(game.teamCaption[team])) << "team " << team;
  }
}

TEST(LongSession, ALoadedImageSavedWithoutAnEditIsTheFileThatWasLoaded) {
  std::vector<std::uint8_t> file = fixture::DemoLeague().build();
  for (const std::size_t extra : {std::size_t{0}, std::size_t{100}}) {
    std::vector<std::uint8_t> longer = file;
    longer.insert(longer.end(), extra, 0xEE);
    auto accepted = AcceptSnapshot(longer);
    ASSERT_TRUE(std::holds_alternative<GameImage>(accepted));
    const Game game = LoadGame(std::get<GameImage>(std::move(accepted)));
    // The comparison covers length as well as content, so the 100 appended bytes must not be part
    // of the image.
    EXPECT_TRUE(std::ranges::equal(game.image.bytes(), file)) << extra << " bytes more";
  }
}

}  // namespace
}  // namespace quintrell
