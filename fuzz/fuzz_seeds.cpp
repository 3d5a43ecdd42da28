// The Quintrell Editor — the leagues that fuzz inputs start from, built once per run.
#include "fuzz_seeds.h"

#include <algorithm>
#include <string>

#include "fixture/snapshot_builder.h"
#include "game.h"
#include "image/player_pool.h"

namespace quintrell::fuzz {
namespace {

using fixture::PlayerSpec;
using fixture::SnapshotBuilder;

// Builds six leagues and turns them into seeds. The functions here fill a SnapshotBuilder,
// MakeSeed builds its file and loads the same image to find the player records, and Seeds keeps
// the results in one table for the whole run. ReadFuzzSnapshotInto picks an entry by position, so
// reordering or adding entries changes what a stored input's first byte selects.
PlayerSpec Player(std::string name, std::uint8_t strength, int position = 4) {
  PlayerSpec player;
  player.name = std::move(name);
  player.strength = strength;
  player.position = position;
  player.games = 7;
  player.goals = 2;
  return player;
}

// Varies the players by index: names end in A, B, C and so on, strengths step by 37 and wrap at
// 256 (index 7 gives 259, stored as 3), and positions run from 1 to 11, starting again at index
// 11.
void GiveSquad(SnapshotBuilder& builder, int team, int count, const std::string& prefix) {
  auto& squad = builder.club(team).squad;
  for (int i = 0; i < count; ++i) {
    squad.emplace_back(
        Player(prefix + static_cast<char>('A' + i), static_cast<std::uint8_t>(i * 37), 1 + i % 11));
  }
}

SnapshotBuilder SeasonStart() {
  SnapshotBuilder builder = fixture::DemoLeague();
  for (int team = 1; team <= map::kTeams; ++team) {
    fixture::ClubSpec& club = builder.club(team);
    club.played = club.won = club.drawn = club.lost = club.goalsFor = club.goalsAgainst = 0;
  }
  return builder;
}

SnapshotBuilder TransferLimits() {
  SnapshotBuilder builder;
  GiveSquad(builder, 1, 14, "GIVER");
  GiveSquad(builder, 2, 18, "FULL");
  GiveSquad(builder, 3, 13, "SHORT");
  // The first entry is empty, so the club's only player comes second.
  builder.club(23).squad = {std::nullopt, Player("TWELVELETTER", 255, 9)};
  builder.club(45).squad = {Player("Q", 0, 1)};
  builder.club(46).name = "CLUB A";  // the name of team 1 too
  builder.bytesFree(2).managedTeam(0);
  return builder;
}

SnapshotBuilder FullPool() {
  SnapshotBuilder builder;
  for (int team = 1; team <= 6; ++team) {
    builder.club(team).squad = {Player("X", 3), Player("McLONGERNAME", 200, 11), std::nullopt,
                                Player("O'NEIL-SMITH", 90, 8)};
  }
  builder.club(1).played = 3;
  builder.bytesFree(0).goldenBootMarker(255);
  return builder;
}

SnapshotBuilder Extremes() {
  SnapshotBuilder builder;
  builder.wageElements(1, {255, 255, 255, 255})
      .wageElements(2, {0, 0, 0, 0})
      .wageElements(3, {200, 10, 255, 1})
      .valuationElements(1, {2500, 2500, 2500, 2500})
      .valuationElements(2, {0, 65535, 5, 0})
      .valuationElements(3, {5, 10, 15, 20})
      .managedTeam(66)
      .managerRating(65535)
      .goldenBootMarker(255)
      .bytesFree(5);
  builder.club(1).squad = {Player("ZERO", 0, 0), Player("TOP", 255, 12), Player("ODD", 27, 15)};
  builder.club(66).squad = {Player("LAST", 255, 1)};
  builder.club(66).balance = 0xFFFFFF;
  builder.club(66).capacity = 255;
  for (const Address address : fixture::ScoutTextAddresses()) {
    const std::string longest(38, 'W');
    // Only the last address gets the 38 letters; the others get a single one.
    builder.scoutText(address, address == fixture::ScoutTextAddresses().back() ? longest : "A");
  }
  return builder;
}

Seed MakeSeed(const SnapshotBuilder& builder) {
  Seed seed;
  seed.bytes = builder.build();
  const Game game = LoadGame(builder.image());
  for (int team = 1; team <= map::kTeams; ++team) {
    for (int slot = 0; slot < map::kSquadSlots; ++slot) {
      if (const auto record = SquadPlayer(game.image, game.tables, team, slot)) {
        seed.records.push_back(record->address);
      }
    }
  }
  // Slots are visited team by team, not by address; sorting puts the lowest record first, where
  // poolStart takes it. With no records poolStart stays at the pool's end, so a kPoolByte patch
  // still has a range of one byte.
  std::sort(seed.records.begin(), seed.records.end());
  if (!seed.records.empty()) seed.poolStart = seed.records.front();
  return seed;
}

}  // namespace

// The table is built on the first call and handed out as const, so the reference a Patcher keeps
// to its seed stays valid.
const std::vector<Seed>& Seeds() {
  static const std::vector<Seed> seeds = {
      MakeSeed(fixture::DemoLeague()), MakeSeed(SeasonStart()),
      MakeSeed(TransferLimits()),      MakeSeed(FullPool()),
      MakeSeed(SnapshotBuilder()),     MakeSeed(Extremes()),
  };
  return seeds;
}

}  // namespace quintrell::fuzz
