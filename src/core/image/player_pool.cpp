// The Quintrell Editor — squad pointers, player records and the player pool.
//
// The squad pointers of a damaged or foreign snapshot can hold anything. One rule covers them
// all: a slot whose pointer is 0, or whose record R..R+N+4 does not lie wholly within
// 0x4000..0xFFFF, is an empty slot. It is skipped by every count, total and search, it never
// wins the search for the highest record, and nothing is ever read or written through it. A
// record that lies inside memory but above the pool's end (0x97AD) is still a record: it is
// followed like any other, and the pool then shows a negative number of bytes free.
#include "image/player_pool.h"

#include <algorithm>
#include <span>

namespace quintrell {

namespace {

bool IsTeam(int team) {
  return team >= 1 && team <= map::kTeams;
}
bool IsSlot(int slot) {
  return slot >= 0 && slot < map::kSquadSlots;
}

}  // namespace

Address SquadPointerAddress(const EditorTables& tables, int team, int slot) {
  // A team or slot out of range gives address 0, which lies outside memory.
  if (!IsTeam(team) || !IsSlot(slot)) return 0;
  return tables.squadTableAddress[static_cast<std::size_t>(team)] + 2 * static_cast<Address>(slot);
}

std::uint16_t SquadPointer(const GameImage& image, const EditorTables& tables, int team, int slot) {
  return image.wordOr0(SquadPointerAddress(tables, team, slot));
}

std::optional<PlayerRecord> PlayerAt(const GameImage& image, Address pointer) {
  if (pointer == 0) return std::nullopt;
  const auto n = image.byteAt(pointer);
  if (!n) return std::nullopt;
  PlayerRecord record{pointer, *n};
  if (!GameImage::contains(pointer, record.size())) return std::nullopt;
  return record;
}

std::optional<PlayerRecord> SquadPlayer(const GameImage& image, const EditorTables& tables,
                                        int team, int slot) {
  return PlayerAt(image, SquadPointer(image, tables, team, slot));
}

PlayerFields ReadPlayerFields(const GameImage& image, const PlayerRecord& record) {
  using namespace player_record;
  return PlayerFields{
      image.byteOr0(record.fieldAddress(kStatus)), image.byteOr0(record.fieldAddress(kGames)),
      image.byteOr0(record.fieldAddress(kGoals)), image.byteOr0(record.fieldAddress(kStrength))};
}

namespace {

// Every squad pointer in team and slot order, each squad table read in one piece where it lies
// in memory.
template <typename Visit>
void ForEachSquadPointer(const GameImage& image, const EditorTables& tables, Visit visit) {
  constexpr std::size_t kTableBytes = 2 * map::kSquadSlots;
  for (int team = 1; team <= map::kTeams; ++team) {
    const std::span<const std::uint8_t> table =
        image.range(SquadPointerAddress(tables, team, 0), kTableBytes);
    for (int slot = 0; slot < map::kSquadSlots; ++slot) {
      const auto at = static_cast<std::size_t>(2 * slot);
      visit(table.empty() ? SquadPointer(image, tables, team, slot)
                          : static_cast<Address>(table[at] | (table[at + 1] << 8)));
    }
  }
}

}  // namespace

Address FindHighestPlayerRecord(const GameImage& image, const EditorTables& tables) {
  // Shown after every change of a name box. The highest pointer is nearly always a record; only
  // when it is not are the records looked at one by one.
  Address highestPointer = 0;
  ForEachSquadPointer(image, tables,
                      [&](Address pointer) { highestPointer = std::max(highestPointer, pointer); });
  if (highestPointer == 0 || PlayerAt(image, highestPointer)) return highestPointer;
  Address highestRecordAddress = 0;
  ForEachSquadPointer(image, tables, [&](Address pointer) {
    if (pointer > highestRecordAddress && PlayerAt(image, pointer)) highestRecordAddress = pointer;
  });
  return highestRecordAddress;
}

std::optional<Address> PoolLastUsed(const GameImage& image, Address highestRecordAddress) {
  const auto record = PlayerAt(image, highestRecordAddress);
  if (!record) return std::nullopt;
  return record->lastByte();
}

std::optional<int> BytesFree(const GameImage& image, const EditorTables& tables) {
  const auto last = PoolLastUsed(image, FindHighestPlayerRecord(image, tables));
  if (!last) return std::nullopt;
  return static_cast<int>(map::kPlayerPoolEnd) - static_cast<int>(*last);
}

}  // namespace quintrell
