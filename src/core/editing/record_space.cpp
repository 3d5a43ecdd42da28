// The Quintrell Editor — growing and shrinking a player record inside the player pool.
#include "editing/record_space.h"

#include <algorithm>
#include <vector>

namespace quintrell {
namespace {

constexpr Address kPoolEnd = map::kPlayerPoolEnd;

// Copies `count` bytes from `from` to `to`; the stretches may overlap. False, with nothing
// moved, when either lies outside memory.
bool MoveBytes(GameImage& image, Address from, Address to, std::size_t count) {
  const auto source = image.range(from, count);
  if (source.size() != count) return false;
  const std::vector<std::uint8_t> moved(source.begin(), source.end());
  return image.setRange(to, moved);
}

// Adds `delta` to every non-zero squad pointer in (above, 0x97AD]. Each pointer is changed
// once, even when a damaged team pointer table gives two clubs the same squad table.
void ShiftPointersAbove(GameImage& image, const EditorTables& tables, Address above, int delta) {
  std::vector<Address> places;
  places.reserve(map::kTeams * map::kSquadSlots);
  for (int team = 1; team <= map::kTeams; ++team) {
    for (int slot = 0; slot < map::kSquadSlots; ++slot) {
      places.push_back(SquadPointerAddress(tables, team, slot));
    }
  }
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  for (const Address at : places) {
    const auto pointer = image.wordAt(at);
    if (!pointer || *pointer <= above || *pointer > kPoolEnd) continue;
    // The pointer was just read, so the write lands where it lies.
    static_cast<void>(image.setWord(at, static_cast<std::uint16_t>(*pointer + delta)));
  }
}

// True when a record whose pointer lies in (above, 0x97AD] runs past the pool's end: a shrink
// would move its first bytes and its pointer but not the rest of it.
bool RecordAboveRunsPastThePool(const GameImage& image, const EditorTables& tables, Address above) {
  for (int team = 1; team <= map::kTeams; ++team) {
    for (int slot = 0; slot < map::kSquadSlots; ++slot) {
      const Address pointer = SquadPointer(image, tables, team, slot);
      if (pointer <= above || pointer > kPoolEnd) continue;
      const auto record = PlayerAt(image, pointer);
      if (record && record->lastByte() > kPoolEnd) return true;
    }
  }
  return false;
}

}  // namespace

ResizeOutcome ResizePlayerRecord(GameImage& image, const EditorTables& tables,
                                 const PlayerRecord& record, int newLength) {
  const Address r = record.address;
  const int oldLength = record.nameLength;
  if (newLength == oldLength) return ResizeOutcome::kResized;
  if (record.lastByte() > kPoolEnd) return ResizeOutcome::kOutsidePool;
  // The bytes after the old name up to the pool's end: the record's own four fields and every
  // record above it.
  const Address tail = r + static_cast<Address>(oldLength) + 1;
  if (newLength > oldLength) {
    const auto growth = static_cast<Address>(newLength - oldLength);
    const auto last = PoolLastUsed(image, FindHighestPlayerRecord(image, tables));
    const Address lastUsed = std::max(last.value_or(0), record.lastByte());
    if (lastUsed + growth > kPoolEnd) return ResizeOutcome::kNoRoom;
    if (!MoveBytes(image, tail, tail + growth, kPoolEnd - growth - tail + 1)) {
      return ResizeOutcome::kOutsidePool;
    }
    ShiftPointersAbove(image, tables, r, static_cast<int>(growth));
  } else {
    if (RecordAboveRunsPastThePool(image, tables, r)) return ResizeOutcome::kOutsidePool;
    const auto shrink = static_cast<Address>(oldLength - newLength);
    if (!MoveBytes(image, tail, tail - shrink, kPoolEnd - tail + 1)) {
      return ResizeOutcome::kOutsidePool;
    }
    // The bytes freed at the pool's end, which lies in memory.
    const std::vector<std::uint8_t> zeros(shrink, 0);
    static_cast<void>(image.setRange(kPoolEnd - shrink + 1, zeros));
    ShiftPointersAbove(image, tables, r, -static_cast<int>(shrink));
  }
  // The length byte is the record's first, which lies in the pool.
  static_cast<void>(image.setByte(r, static_cast<std::uint8_t>(newLength)));
  return ResizeOutcome::kResized;
}

}  // namespace quintrell
