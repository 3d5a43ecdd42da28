// The Quintrell Editor — whether a game's structures lie where edits can keep the pool sound.
#include "sound_layout.h"

#include <algorithm>
#include <vector>

#include "editing/repairs.h"
#include "image/player_pool.h"
#include "image/pool_invariants.h"

namespace quintrell::fuzz {
namespace {

// Decides whether edits could write over one another's bytes, by turning each structure into a
// span of addresses with both ends included and looking for overlaps. The pool's own invariants
// are tested first. Then the team records, the fixed locations and the part of the pool that name
// edits may move are gathered. The movable part is compared with the fixed locations, and each
// record with the other records and with both of those.
struct Span {
  Address first;
  Address last;
  friend bool operator==(const Span&, const Span&) = default;
};

// Spans that share one end byte overlap: 10..20 and 20..30 do, 10..20 and 21..30 do not.
bool Overlap(const Span& a, const Span& b) {
  return a.first <= b.last && b.first <= a.last;
}

std::vector<Span> FixedSpans() {
  std::vector<Span> spans = {
      {map::kManagedAverageGateCopy, map::kManagedCapacityCopy},
      {map::kInjuryTable, map::kInjuryTable + map::kInjuryTableSize - 1},
      {map::kTapeHeaderSum, map::kManagerRating + 1},
      {map::kValuationElements, map::kWageElements + 11},
  };
  for (const Repair repair : {Repair::kPrinting, Repair::kJobOffer, Repair::kSpelling}) {
    for (const RepairByte& byte : RepairBytes(repair))
      spans.push_back({byte.address, byte.address});
  }
  return spans;
}

}  // namespace

bool IsSoundLayout(const Game& game) {
  if (CheckPoolInvariants(game.image, game.tables)) return false;
  std::vector<Span> records;
  for (int team = 1; team <= map::kTeams; ++team) {
    const Address first = game.tables.teamRecordAddress[static_cast<std::size_t>(team)];
    // Tested before the span is built, so that its last address is known to lie in memory.
    if (!GameImage::contains(first, team_record::kSize)) return false;
    const Span span{first, first + team_record::kSize - 1};
    // Teams that point at the same record add it once; otherwise the pairwise test below would
    // refuse a shared record as an overlap.
    if (std::find(records.begin(), records.end(), span) == records.end()) records.push_back(span);
  }
  std::vector<Span> fixed = FixedSpans();
  const Address lowest = [&] {
    // One past the pool's end means that no squad slot holds a player; there is then no movable
    // span to test.
    Address found = map::kPlayerPoolEnd + 1;
    for (int team = 1; team <= map::kTeams; ++team) {
      for (int slot = 0; slot < map::kSquadSlots; ++slot) {
        if (const auto record = SquadPlayer(game.image, game.tables, team, slot)) {
          found = std::min(found, record->address);
        }
      }
    }
    return found;
  }();
  if (lowest <= map::kPlayerPoolEnd) {
    const Span moved{lowest, map::kPlayerPoolEnd};
    if (std::any_of(fixed.begin(), fixed.end(), [&](const Span& s) { return Overlap(s, moved); })) {
      return false;
    }
    // Added only after the test above, since it would overlap itself; the loop below then holds
    // the records against it too.
    fixed.push_back(moved);
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    for (std::size_t j = i + 1; j < records.size(); ++j) {
      if (Overlap(records[i], records[j])) return false;
    }
    for (const Span& span : fixed) {
      if (Overlap(records[i], span)) return false;
    }
  }
  return true;
}

}  // namespace quintrell::fuzz
