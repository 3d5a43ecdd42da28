// The Quintrell Editor — squad pointers, player records and the player pool.
#pragma once

#include <cstdint>
#include <optional>

#include "image/editor_tables.h"
#include "image/game_image.h"

namespace quintrell {

/// A player record that lies wholly inside memory: the length byte N at `address`, N bytes of
/// packed name, then status, games, goals and strength.
struct PlayerRecord {
  Address address = 0;
  std::uint8_t nameLength = 0;  // N
  /// R + N + k: the address of field k (1 status, 2 games, 3 goals, 4 strength).
  [[nodiscard]] Address fieldAddress(Address k) const { return address + nameLength + k; }
  [[nodiscard]] Address size() const { return nameLength + 5u; }
  [[nodiscard]] Address lastByte() const { return address + nameLength + 4u; }
};

/// The fields of a player record after the name.
struct PlayerFields {
  std::uint8_t status = 0;
  std::uint8_t games = 0;
  std::uint8_t goals = 0;
  std::uint8_t strength = 0;
  [[nodiscard]] int position() const { return status & player_record::kPositionMask; }
  [[nodiscard]] bool isReserve() const { return (status & player_record::kReserveBit) != 0; }
  [[nodiscard]] bool isInjured() const { return (status & player_record::kInjuredBit) != 0; }
};

/// The raw squad pointer of (team 1..66, slot 0..17); 0 when the pointer itself lies outside
/// memory.
[[nodiscard]] std::uint16_t SquadPointer(const GameImage& image, const EditorTables& tables,
                                         int team, int slot);
/// The address of the squad pointer of (team, slot).
[[nodiscard]] Address SquadPointerAddress(const EditorTables& tables, int team, int slot);

/// The record a squad pointer leads to. nullopt for an empty slot (0) and for a pointer whose
/// record does not lie wholly inside 0x4000..0xFFFF: such a slot is treated as empty by every
/// count, total, search and edit of the program, and is never followed.
[[nodiscard]] std::optional<PlayerRecord> PlayerAt(const GameImage& image, Address pointer);
[[nodiscard]] std::optional<PlayerRecord> SquadPlayer(const GameImage& image,
                                                      const EditorTables& tables, int team,
                                                      int slot);
[[nodiscard]] PlayerFields ReadPlayerFields(const GameImage& image, const PlayerRecord& record);

/// The largest squad pointer, over all 66 clubs' 18 slots, that leads to a usable record
/// (PlayerAt); 0 when there is none.
[[nodiscard]] Address FindHighestPlayerRecord(const GameImage& image, const EditorTables& tables);
/// The last byte the highest record occupies (HighestRecordAddress + N + 4); nullopt when no
/// squad references a record.
[[nodiscard]] std::optional<Address> PoolLastUsed(const GameImage& image,
                                                  Address highestRecordAddress);
/// 0x97AD − PoolLastUsed. Negative when a record lies above the pool's end (a damaged or
/// foreign snapshot); nullopt when no squad references a record.
[[nodiscard]] std::optional<int> BytesFree(const GameImage& image, const EditorTables& tables);

}  // namespace quintrell
