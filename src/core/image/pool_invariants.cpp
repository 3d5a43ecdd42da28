// The Quintrell Editor — what must hold of the player pool after every edit.
#include "image/pool_invariants.h"

#include <algorithm>
#include <vector>

#include "image/player_pool.h"

namespace quintrell {
namespace {

std::string Hex(Address address) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "0x";
  for (int shift = 12; shift >= 0; shift -= 4) text += kDigits[(address >> shift) & 0xF];
  return text;
}

// Names a slot the same way in each message, with the team counted from 1 and the slot from 0, as
// the loops in CheckPoolInvariants count them.
std::string Where(int team, int slot) {
  return "team " + std::to_string(team) + " slot " + std::to_string(slot);
}

}  // namespace

// Collects the usable records slot by slot, then sorts them by address so that overlaps and the
// free bytes can be checked in one walk each. The first failure ends the check.
std::optional<std::string> CheckPoolInvariants(const GameImage& image, const EditorTables& tables) {
  std::vector<PlayerRecord> records;
  for (int team = 1; team <= map::kTeams; ++team) {
    for (int slot = 0; slot < map::kSquadSlots; ++slot) {
      const std::uint16_t pointer = SquadPointer(image, tables, team, slot);
      if (pointer == 0) continue;
      const auto record = PlayerAt(image, pointer);
      // A non-zero pointer that PlayerAt rejects is a failure here, although counts and searches
      // skip such a slot as empty.
      if (!record) {
        return "the record of " + Where(team, slot) + " at " + Hex(pointer) +
               " does not lie in memory";
      }
      // The pool's last byte may be used: a record at 0x97A4 with N = 5 ends at 0x97AD and passes.
      if (record->lastByte() > map::kPlayerPoolEnd) {
        return "the record of " + Where(team, slot) + " at " + Hex(pointer) +
               " ends past the pool's end";
      }
      if (record->nameLength < 1 || record->nameLength > player_record::kMaxNameBytes) {
        return "the record of " + Where(team, slot) + " at " + Hex(pointer) +
               " has a name length of " + std::to_string(record->nameLength);
      }
      records.push_back(*record);
    }
  }
  // Without a record there is no highest one, and records.back() below needs a non-empty list.
  if (records.empty()) return std::nullopt;

  std::sort(records.begin(), records.end(),
            [](const PlayerRecord& a, const PlayerRecord& b) { return a.address < b.address; });
  // Slots may share a record, so equal addresses become one entry and do not count as an overlap.
  // unique compares neighbours only and relies on the sort.
  records.erase(std::unique(records.begin(), records.end(),
                            [](const PlayerRecord& a, const PlayerRecord& b) {
                              return a.address == b.address;
                            }),
                records.end());
  // Comparing neighbours is enough, because each record must start after the one before it has
  // ended. With N = 6 a record at 0x8000 ends at 0x800A, so the next may start at 0x800B.
  for (std::size_t i = 1; i < records.size(); ++i) {
    if (records[i].address <= records[i - 1].lastByte()) {
      return "the record at " + Hex(records[i].address) + " lies inside the record at " +
             Hex(records[i - 1].address);
    }
  }

  const Address poolLastUsed = records.back().lastByte();
  for (Address at = poolLastUsed + 1; at <= map::kPlayerPoolEnd; ++at) {
    if (image.byteOr0(at) != 0) return "the free byte at " + Hex(at) + " is not 0";
  }
  return std::nullopt;
}

}  // namespace quintrell
