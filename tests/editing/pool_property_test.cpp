// The Quintrell Editor — thousands of random renames and transfers over whole leagues: after
// each one the pool keeps its invariants and every squad still holds the players it should.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <span>
#include <vector>

#include "editing/names.h"
#include "editing/selection.h"
#include "editing/transfers.h"
#include "editing_fixture.h"
#include "image/pool_invariants.h"

namespace quintrell {
namespace {

using fixture::SnapshotBuilder;

// The name a stored text reads back as: each character through its code, trailing blanks gone.
std::string ReadBackAs(std::string_view text) {
  std::string shown;
  for (const char c : text) AppendPackedCode(shown, CharToPackedCode(c));
  return TrimRight(shown);
}

// The bytes a record holds: N, the packed name, status, games, goals and strength.
using RecordBytes = std::vector<std::uint8_t>;

RecordBytes RecordOf(std::string_view name, std::span<const std::uint8_t> fields) {
  // n counts packed bytes, not characters. It serves as the length byte and places the fields at 1
  // + n, so with the four fields used here a record takes 5 + n bytes.
  const auto n = static_cast<std::size_t>(PackedLength(static_cast<int>(name.size())));
  const auto packed = EncodePlayerName(name);
  RecordBytes bytes(1 + n + fields.size());
  bytes[0] = static_cast<std::uint8_t>(n);
  std::copy_n(packed.begin(), n, bytes.begin() + 1);
  std::ranges::copy(fields, bytes.begin() + 1 + static_cast<std::ptrdiff_t>(n));
  return bytes;
}

// What every squad slot should hold, byte for byte.
class LeagueModel {
 public:
  // The model of a freshly built league, checked once against the players as the team view
  // decodes them.
  LeagueModel(SnapshotBuilder& builder, const Game& game) {
    // Teams count from 1, so row 0 of slots_ stays empty, and slots the builder leaves empty stay
    // nullopt.
    for (int team = 1; team <= map::kTeams; ++team) {
      const auto& squad = builder.club(team).squad;
      for (std::size_t slot = 0; slot < squad.size(); ++slot) {
        if (!squad[slot]) continue;
        const fixture::PlayerSpec& player = *squad[slot];
        // The status byte holds the position in its low bits, the other bits from bit 4, 0x40 for
        // reserve and 0x80 for injured: position 3 with both flags and no other bits gives 0xC3.
        const std::uint8_t fields[] = {
            static_cast<std::uint8_t>(player.position | player.otherStatusBits << 4 |
                                      (player.reserve ? 0x40 : 0) | (player.injured ? 0x80 : 0)),
            player.games, player.goals, player.strength};
        slots_[team][slot] = RecordOf(player.name, fields);
        EXPECT_EQ(testing::NameOf(game, team, static_cast<int>(slot)), ReadBackAs(player.name));
      }
    }
  }

  // A reference, so a caller can replace or empty the slot in place. The indexes are not checked:
  // a row tag that is no slot must be turned away first, as Rename does.
  std::optional<RecordBytes>& at(int team, int slot) { return slots_[team][slot]; }
  [[nodiscard]] int count(int team) const {
    return static_cast<int>(std::count_if(slots_[team].begin(), slots_[team].end(),
                                          [](const auto& p) { return p.has_value(); }));
  }
  [[nodiscard]] std::optional<int> lowestEmpty(int team) const {
    for (int slot = 0; slot < map::kSquadSlots; ++slot) {
      if (!slots_[team][slot]) return slot;
    }
    return std::nullopt;
  }

  // Every slot of the image against the model; the first difference, or nullopt.
  [[nodiscard]] std::optional<std::string> differenceFrom(const Game& game) const {
    for (int team = 1; team <= map::kTeams; ++team) {
      for (int slot = 0; slot < map::kSquadSlots; ++slot) {
        const auto record = SquadPlayer(game.image, game.tables, team, slot);
        const auto& expected = slots_[team][slot];
        // Presence is compared first: past that test a record implies an expected value, so
        // *expected can be read, and two empty slots count as equal.
        const bool same =
            record.has_value() == expected.has_value() &&
            (!record ||
             std::ranges::equal(game.image.range(record->address, record->size()), *expected));
        if (!same) return "team " + std::to_string(team) + " slot " + std::to_string(slot);
      }
    }
    return std::nullopt;
  }

 private:
  std::array<std::array<std::optional<RecordBytes>, map::kSquadSlots>, map::kTeams + 1> slots_;
};

// Draws every random choice from one generator, so a seed fixes the whole run for a given standard
// library. Adding, dropping or reordering a draw changes the edits after it.
class RandomEdits {
 public:
  explicit RandomEdits(std::uint32_t seed) : random_(seed) {}

  int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  bool chance(int percent) { return between(1, 100) <= percent; }

  // Mostly letters, some lower case, the punctuation names may hold, now and then a character
  // that rejects the whole text; 0 to 14 characters.
  std::string name() {
    static constexpr std::string_view kUsual = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::string_view kUnusual = "abcdefghijklmnopqrstuvwxyz '-.]`\xA3{\xE9";
    static constexpr std::string_view kRejected = "0123456789&,!";
    const int length = between(0, 14);
    const bool rejected = chance(5);
    std::string text;
    for (int i = 0; i < length; ++i) {
      const std::string_view from = chance(75) ? kUsual : kUnusual;
      text += from[static_cast<std::size_t>(between(0, static_cast<int>(from.size()) - 1))];
    }
    if (rejected) {
      const auto at = static_cast<std::size_t>(between(0, length));
      text.insert(at, 1, kRejected[static_cast<std::size_t>(between(0, 12))]);
    }
    return text;
  }

 private:
  std::mt19937 random_;
};

enum class Seen { kGrown, kShrunk, kSameLength, kNoRoom, kIgnored, kNotAPlayer, kMoved, kRefused };

struct Run {
  Game game;
  LeagueModel model;
  int bytesFree = 0;
  std::map<Seen, int> seen;
};

// Predicts the outcome from the model, which still holds the state before the edit, and compares
// it with what SetPlayerName reports. Only a written name then changes the model and bytesFree.
void Rename(Run& run, RandomEdits& random) {
  const int team = random.between(1, map::kTeams);
  const int slot = random.chance(5) ? kEmptyRowTag : random.between(0, map::kSquadSlots - 1);
  const std::string text = random.name();
  SCOPED_TRACE("rename team " + std::to_string(team) + " slot " + std::to_string(slot) + " to \"" +
               text + "\"");
  const GameImage before = run.game.image;
  const NameEdit edit = SetPlayerName(run.game, team, slot, text);

  const auto normalised = NormaliseName(text);
  // A rejected text becomes the empty name and so is expected to be ignored; a long one is cut, so
  // 14 normalised characters leave the first 12.
  const std::string name = normalised ? normalised->substr(0, 12) : std::string();
  auto* expected = slot == kEmptyRowTag ? nullptr : &run.model.at(team, slot);
  NameOutcome outcome = NameOutcome::kWritten;
  const int newLength = PackedLength(static_cast<int>(name.size()));
  // The order of these tests is the expected precedence: an ignored text on an empty slot counts
  // as kIgnored, not as kNotAPlayer.
  if (name.empty()) {
    outcome = NameOutcome::kIgnored;
  } else if (expected == nullptr || !expected->has_value()) {
    outcome = NameOutcome::kNotAPlayer;
  } else if (newLength - (**expected)[0] > run.bytesFree) {
    // Only the growth needs room: with no byte free, a name of equal or shorter packed length
    // still fits, while one byte more is refused.
    outcome = NameOutcome::kNoRoom;
  }
  ASSERT_EQ(edit.outcome, outcome);
  const int oldLength = outcome == NameOutcome::kWritten ? (**expected)[0] : 0;
  if (outcome != NameOutcome::kWritten) {
    ASSERT_EQ(run.game.image, before);
    ++run.seen[outcome == NameOutcome::kNoRoom    ? Seen::kNoRoom
               : outcome == NameOutcome::kIgnored ? Seen::kIgnored
                                                  : Seen::kNotAPlayer];
    return;
  }
  const int growth = newLength - oldLength;
  ++run.seen[growth > 0 ? Seen::kGrown : growth < 0 ? Seen::kShrunk : Seen::kSameLength];
  // A shorter name gives bytes back: going from 8 packed bytes to 5 is a growth of -3, so
  // bytesFree rises by 3.
  run.bytesFree -= growth;
  // RecordOf builds a separate vector from the last four bytes, status to strength, before the
  // assignment replaces the record that old refers to.
  const RecordBytes& old = **expected;
  **expected = RecordOf(name, std::span(old).last(4));
  ASSERT_EQ(testing::NameOf(run.game, team, slot), ReadBackAs(name));
}

// As in Rename, the model foretells the outcome. A move copies the record to another slot of the
// model and leaves bytesFree alone, because the pool itself must not change.
void Transfer(Run& run, RandomEdits& random) {
  int source = random.between(1, map::kTeams);
  int slot = random.between(0, map::kSquadSlots - 1);
  if (random.chance(70)) {
    // Mostly a player of a club that may give him away.
    for (int tries = 0; tries < 20 && run.model.count(source) < kMinPlayersForTransfer; ++tries) {
      source = random.between(1, map::kTeams);
    }
    // Twenty tries bound the search, as no slot need qualify; the last draw is then used as it is
    // and ends in an expected refusal.
    for (int tries = 0; tries < 20 && !run.model.at(source, slot); ++tries) {
      slot = random.between(0, map::kSquadSlots - 1);
    }
  }
  const int destination = random.chance(3) ? source : random.between(1, map::kTeams);
  SCOPED_TRACE("transfer team " + std::to_string(source) + " slot " + std::to_string(slot) +
               " to team " + std::to_string(destination));
  const GameImage before = run.game.image;
  const TransferOutcome outcome = TransferPlayer(run.game, source, slot, destination);

  TransferOutcome expected = TransferOutcome::kMoved;
  if (run.model.count(source) < kMinPlayersForTransfer) {
    expected = TransferOutcome::kTooFewPlayers;
  } else if (!run.model.at(source, slot)) {
    expected = TransferOutcome::kNoPlayer;
  } else if (source == destination) {
    expected = TransferOutcome::kSameClub;
  } else if (!run.model.lowestEmpty(destination)) {
    expected = TransferOutcome::kDestinationFull;
  }
  ASSERT_EQ(outcome, expected);
  if (outcome != TransferOutcome::kMoved) {
    ASSERT_EQ(run.game.image, before);
    ++run.seen[Seen::kRefused];
    return;
  }
  ++run.seen[Seen::kMoved];
  // kMoved was asserted above, so the destination differs from the source and has an empty slot;
  // the optional can be read.
  const int to = *run.model.lowestEmpty(destination);
  run.model.at(destination, to) = run.model.at(source, slot);
  run.model.at(source, slot).reset();
}

void RunEdits(SnapshotBuilder builder, int operations, std::uint32_t seed) {
  Game game = testing::Load(builder);
  LeagueModel model(builder, game);
  Run run{std::move(game), std::move(model), 0, {}};
  run.bytesFree = *BytesFree(run.game.image, run.game.tables);
  ASSERT_EQ(run.model.differenceFrom(run.game), std::nullopt);
  RandomEdits random(seed);
  for (int i = 0; i < operations; ++i) {
    SCOPED_TRACE("operation " + std::to_string(i));
    if (random.chance(65)) {
      Rename(run, random);
    } else {
      Transfer(run, random);
    }
    // A failed ASSERT leaves only Rename or Transfer, so this check is what stops the loop; the
    // model may no longer match the game.
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(CheckPoolInvariants(run.game.image, run.game.tables), std::nullopt);
    ASSERT_EQ(BytesFree(run.game.image, run.game.tables), run.bytesFree);
    ASSERT_EQ(run.model.differenceFrom(run.game), std::nullopt);
  }
  // Without this the run could pass while some branch was never drawn. A kind that never occurred
  // is created here with count 0 and fails.
  for (const Seen kind : {Seen::kGrown, Seen::kShrunk, Seen::kSameLength, Seen::kNoRoom,
                          Seen::kIgnored, Seen::kNotAPlayer, Seen::kMoved, Seen::kRefused}) {
    EXPECT_GT(run.seen[kind], 0) << "an outcome never seen: " << static_cast<int>(kind);
  }
}

constexpr int kOperations = 3000;

TEST(PoolPropertyTest, DemoLeague) {
  RunEdits(fixture::DemoLeague(), kOperations, 1);
}

TEST(PoolPropertyTest, FullPool) {
  RunEdits(fixture::DemoLeague().bytesFree(0), kOperations, 2);
}

// The edge of the room test: a first rename that grows by one byte fits, one that grows by two
// does not.
TEST(PoolPropertyTest, OneByteFree) {
  RunEdits(fixture::DemoLeague().bytesFree(1), kOperations, 3);
}

}  // namespace
}  // namespace quintrell
