// The Quintrell Editor — the leagues that fuzz inputs start from, built once per run.
#pragma once

#include <cstdint>
#include <vector>

#include "image/memory_map.h"

namespace quintrell::fuzz {

/// A sound league, with what the patches aim at.
struct Seed {
  std::vector<std::uint8_t> bytes;          // the snapshot file
  std::vector<Address> records;             // the player records its squads address, ascending
  Address poolStart = map::kPlayerPoolEnd;  // its lowest record
};

/// The demo league; the demo league at the start of a season (no club has played, so the
/// divisions may be reordered); a small league whose clubs sit at the transfer limits and whose
/// pool is nearly full; a full pool of the shortest and longest names; a league without
/// players; and one of extreme figures (elements 0 and 255, unordered, strengths 0 and 255,
/// position codes 0, 12 and 15, the longest scout texts, no Golden Boot, team 66 managed).
[[nodiscard]] const std::vector<Seed>& Seeds();

}  // namespace quintrell::fuzz
