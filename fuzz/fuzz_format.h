// The Quintrell Editor — the layout of a fuzz input: a seed league, patches onto it, then the
// bytes that choose the work.
//
// An input at least as long as a snapshot is a file as the user loads it; the bytes after its
// first 49,179 choose the work. A shorter input is
//   [seed] [patch count] [patch]... [work]
// where each patch is four bytes: [kind] [a] [b] [value]. The kinds aim at the bytes that
// matter (the team pointer table, team records, squad pointers, the player pool, the elements,
// the scout texts, the markers), so that few patches make the damage a file can carry.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quintrell::fuzz {

inline constexpr std::size_t kPatchSize = 4;
inline constexpr int kMaxPatches = 48;

enum class PatchKind : std::uint8_t {
  kTeamTableByte,         // byte a % 132 of the team pointer table := value
  kTeamTableEntry,        // entry a % 66 := the record of team b % 66 + a signed delta (value)
  kTeamRecordByte,        // byte b % 63 of team a % 66's record := value
  kSquadPointerToRecord,  // slot b % 18 of team a % 66 := a seed record (value) + (b / 18 − 7)
  kSquadPointerWord,      // slot b % 18 of team a % 66 := value << 8 | a (0 empties the slot)
  kRecordByte,            // byte b % 14 of a seed record (a) := value
  kPoolByte,              // byte (a << 8 | b) of the pool, from its lowest record := value
  kElementByte,           // byte a % 36 of the element tables := value
  kScoutTextByte,         // byte (a << 8 | b) of the scout texts := value
  kFixedByte,             // one of the fixed locations (a) := value
  kAnyByte,               // game address 0x4000 + (a << 8 | b) % 0xC000 := value
};
inline constexpr int kPatchKinds = 11;

}  // namespace quintrell::fuzz
