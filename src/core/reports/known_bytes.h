// The Quintrell Editor — every byte of game memory that the editor decodes.
#pragma once

#include <bitset>
#include <span>

#include "image/editor_tables.h"
#include "image/game_image.h"

namespace quintrell {

/// A fixed stretch of game memory that the editor reads or writes, first to last inclusive.
struct KnownRange {
  Address first;
  Address last;
  const char* meaning;
};

/// The fixed locations of the memory map: the repairs' bytes, the game's copies of the managed
/// club's figures, the injury table, the tape's check sums, name and marker, the team pointer
/// table, the Golden Boot marker, the managed team and the rating, the signature bytes and the
/// element tables. The scout texts are not here: their lengths lie in the image.
[[nodiscard]] std::span<const KnownRange> FixedKnownRanges();

/// How many bytes of the scout text at `address` the long-text decoder reads: its length byte
/// and at most 24 packed bytes (38 characters).
[[nodiscard]] std::size_t ScoutTextSize(const GameImage& image, Address address);

/// The bytes of RAM (0x4000..0xFFFF) that the editor decodes in one image: the fixed ranges, the
/// scout texts (each length byte and the packed bytes the long-text decoder reads after it), and
/// through the team pointer table every TeamRecord's fields (+0..+24, +26, the 18 squad
/// pointers; +25 means nothing to the editor) and every player record a squad pointer leads to
/// (PlayerAt). Bytes of a record that lie outside memory are simply not marked. Everything else,
/// the bytes free of the player pool among it, is carried through without being understood.
class KnownBytes {
 public:
  /// Nothing known.
  KnownBytes() = default;
  [[nodiscard]] static KnownBytes Of(const GameImage& image, const EditorTables& tables);

 public:  // reading
  [[nodiscard]] bool contains(Address address) const;

 public:  // building
  /// Marks `count` bytes from `first`; the part outside 0x4000..0xFFFF is left out.
  void add(Address first, std::size_t count);
  /// What either map knows.
  KnownBytes& operator|=(const KnownBytes& other);

 private:
  static constexpr std::size_t kRamSize = map::kLastRamAddress - map::kFirstRamAddress + 1;
  std::bitset<kRamSize> bits_;
};

}  // namespace quintrell
