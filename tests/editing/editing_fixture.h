// The Quintrell Editor — small leagues and read-backs for the tests of names, the player pool,
// the managed club and transfers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fixture/snapshot_builder.h"
#include "game.h"
#include "image/packed_text.h"
#include "image/player_pool.h"

namespace quintrell::testing {

inline fixture::PlayerSpec Player(std::string name, std::uint8_t strength = 0x1B,
                                  int position = 4) {
  fixture::PlayerSpec player;
  player.name = std::move(name);
  player.strength = strength;
  player.position = position;
  player.games = 11;
  player.goals = 3;
  return player;
}

/// A squad of `count` players named `prefix` followed by a letter (A, B, ...).
inline std::vector<std::optional<fixture::PlayerSpec>> Squad(int count, const std::string& prefix) {
  std::vector<std::optional<fixture::PlayerSpec>> squad;
  for (int i = 0; i < count; ++i) {
    squad.emplace_back(Player(prefix + static_cast<char>('A' + i)));
  }
  return squad;
}

inline Game Load(const fixture::SnapshotBuilder& builder) {
  return LoadGame(builder.image());
}

/// The name of (team, slot) as the team view shows it, or nullopt for an empty slot.
inline std::optional<std::string> NameOf(const Game& game, int team, int slot) {
  const auto record = SquadPlayer(game.image, game.tables, team, slot);
  if (!record) return std::nullopt;
  return TrimRight(DecodePlayerName(game.image, record->address, record->nameLength, false));
}

/// All 1,188 squad pointers, team 1 slot 0 first.
inline std::vector<std::uint16_t> AllPointers(const Game& game) {
  std::vector<std::uint16_t> pointers;
  for (int team = 1; team <= map::kTeams; ++team) {
    for (int slot = 0; slot < map::kSquadSlots; ++slot) {
      pointers.push_back(SquadPointer(game.image, game.tables, team, slot));
    }
  }
  return pointers;
}

/// The addresses at which two images differ.
inline std::vector<Address> Differences(const GameImage& a, const GameImage& b) {
  std::vector<Address> differ;
  for (Address at = map::kFirstRamAddress; at <= map::kLastRamAddress; ++at) {
    if (a.byteAt(at) != b.byteAt(at)) differ.push_back(at);
  }
  return differ;
}

}  // namespace quintrell::testing
