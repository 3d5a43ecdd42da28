// The Quintrell Editor — what one change did to a loaded game: its bytes and derived tables.
#include "editing/game_delta.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace quintrell {
namespace {

// Both bounds are addresses inside memory, hence the + 1.
constexpr std::size_t kMemorySize = map::kLastRamAddress - map::kFirstRamAddress + 1;

// The derived tables are compared and restored as the bytes of their objects; none of them has
// padding, so equal tables have equal bytes.
static_assert(std::has_unique_object_representations_v<EditorTables>);
static_assert(std::has_unique_object_representations_v<ElementCopies>);
static_assert(std::has_unique_object_representations_v<LeagueTotals>);

// Adds the object's bytes exactly as they lie in memory, which lets ByteDelta compare tables of
// different types as one sequence.
template <typename T>
void Append(std::vector<std::uint8_t>& bytes, const T& value) {
  const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
  bytes.insert(bytes.end(), first, first + sizeof(T));
}

// Returns the position just after the value so that calls can be chained. The bytes at `at` need
// not be aligned for T, so they are copied with memcpy; the caller must make sure that sizeof(T)
// bytes remain there.
template <typename T>
std::size_t Take(std::span<const std::uint8_t> bytes, std::size_t at, T& value) {
  std::memcpy(&value, bytes.data() + at, sizeof(T));
  return at + sizeof(T);
}

// The order of the fields fixes what each offset in derived_ means, so SetDerivedBytes must read
// them in the same order. Every field adds sizeof its type, so any two games give sequences of
// equal length, without which ByteDelta::Between would throw.
std::vector<std::uint8_t> DerivedBytes(const Game& game) {
  std::vector<std::uint8_t> bytes;
  Append(bytes, game.tables);
  Append(bytes, game.copies);
  Append(bytes, game.totals);
  Append(bytes, game.loadWageTotal);
  Append(bytes, game.loadStrengthTotal);
  return bytes;
}

// Needs a full sequence as DerivedBytes makes it, not just the changed runs.
void SetDerivedBytes(Game& game, std::span<const std::uint8_t> bytes) {
  std::size_t at = Take(bytes, 0, game.tables);
  at = Take(bytes, at, game.copies);
  at = Take(bytes, at, game.totals);
  at = Take(bytes, at, game.loadWageTotal);
  Take(bytes, at, game.loadStrengthTotal);
}

std::span<const std::uint8_t> Memory(const GameImage& image) {
  return image.range(map::kFirstRamAddress, kMemorySize);
}

}  // namespace

GameDelta GameDelta::Between(const Game& before, const Game& after) {
  GameDelta delta;
  delta.memory_ = ByteDelta::Between(Memory(before.image), Memory(after.image));
  delta.derived_ = ByteDelta::Between(DerivedBytes(before), DerivedBytes(after));
  // Going up by team number leaves captions_ sorted, the order captionTeams passes on.
  for (int team = 1; team <= map::kTeams; ++team) {
    const auto index = static_cast<std::size_t>(team);
    if (before.teamCaption[index] != after.teamCaption[index]) {
      delta.captions_.push_back({team, before.teamCaption[index], after.teamCaption[index]});
    }
  }
  return delta;
}

// Compares the fields in place, without building byte vectors, and stops at the first difference.
// A field added to DerivedBytes has to be compared here too.
bool GameDelta::Same(const Game& a, const Game& b) {
  return a.image == b.image && a.tables == b.tables && a.copies == b.copies &&
         a.totals == b.totals && a.loadWageTotal == b.loadWageTotal &&
         a.loadStrengthTotal == b.loadStrengthTotal && a.teamCaption == b.teamCaption;
}

GameDelta GameDelta::then(const GameDelta& later) const {
  GameDelta delta;
  delta.memory_ = memory_.then(later.memory_);
  delta.derived_ = derived_.then(later.derived_);
  delta.captions_ = captions_;
  for (const Caption& next : later.captions_) {
    auto same = std::find_if(delta.captions_.begin(), delta.captions_.end(),
                             [&](const Caption& c) { return c.team == next.team; });
    if (same == delta.captions_.end()) {
      // This delta left that team's caption alone, so the later `before` is also the caption at
      // the start.
      delta.captions_.push_back(next);
    } else {
      // The earlier `before` is kept: A to B followed by B to C becomes A to C.
      same->after = next.after;
    }
  }
  // Only after merging can a caption be seen to end as it started, as with A to B followed by B to
  // A.
  std::erase_if(delta.captions_, [](const Caption& c) { return c.before == c.after; });
  // Appended teams may be out of order: teams 3 and 9 followed by 5 give 3, 9, 5.
  std::sort(delta.captions_.begin(), delta.captions_.end(),
            [](const Caption& a, const Caption& b) { return a.team < b.team; });
  return delta;
}

bool GameDelta::empty() const {
  return memory_.empty() && derived_.empty() && captions_.empty();
}

std::size_t GameDelta::heldBytes() const {
  std::size_t bytes = memory_.heldBytes() + derived_.heldBytes();
  // Capacity is counted, not size, because reserved room takes memory as well.
  bytes += captions_.capacity() * sizeof(Caption);
  for (const Caption& c : captions_) bytes += c.before.capacity() + c.after.capacity();
  return bytes;
}

std::vector<int> GameDelta::captionTeams() const {
  std::vector<int> teams;
  for (const Caption& c : captions_) teams.push_back(c.team);
  return teams;
}

void GameDelta::undo(Game& game) const {
  apply(game, false);
}

void GameDelta::redo(Game& game) const {
  apply(game, true);
}

void GameDelta::apply(Game& game, bool forwards) const {
  // Every run lies inside memory, since it came from comparing the whole of it; the writes are
  // checked all the same, and a run that did not fit would be left out.
  memory_.forEachRun([&](std::uint32_t offset, std::span<const std::uint8_t> before,
                         std::span<const std::uint8_t> after) {
    static_cast<void>(
        game.image.setRange(map::kFirstRamAddress + offset, forwards ? after : before));
  });
  if (!derived_.empty()) {
    // The runs patch the game's present derived bytes, so whatever lies between them keeps its
    // current value. If a run does not fit, the tables are not touched.
    std::vector<std::uint8_t> derived = DerivedBytes(game);
    if (forwards ? derived_.redo(derived) : derived_.undo(derived)) SetDerivedBytes(game, derived);
  }
  for (const Caption& c : captions_) {
    game.teamCaption[static_cast<std::size_t>(c.team)] = forwards ? c.after : c.before;
  }
}

}  // namespace quintrell
