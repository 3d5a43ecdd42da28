// The Quintrell Editor — moving a player's squad pointer to another club.
#include "editing/transfers.h"

#include <algorithm>

#include "editing/selection.h"
#include "image/player_pool.h"

namespace quintrell {
namespace {

bool IsTeam(int team) {
  return team >= 1 && team <= map::kTeams;
}

// The lowest slot of `team` that holds no player and can take a pointer: a slot of 0, or one
// whose pointer leads to no usable record (which counts as empty everywhere). A slot whose
// pointer itself lies outside memory cannot take one.
std::optional<int> LowestEmptySlot(const Game& game, int team) {
  for (int slot = 0; slot < map::kSquadSlots; ++slot) {
    if (!GameImage::contains(SquadPointerAddress(game.tables, team, slot), 2)) continue;
    if (!SquadPlayer(game.image, game.tables, team, slot)) return slot;
  }
  return std::nullopt;
}

bool CanTake(const Game& game, int currentTeam, int team) {
  return team != currentTeam && LowestEmptySlot(game, team).has_value();
}

}  // namespace

std::vector<std::string> DestinationLines(const Game& game, int currentTeam, const Locale& locale) {
  std::vector<std::string> names;
  for (int team = 1; team <= map::kTeams; ++team) {
    if (CanTake(game, currentTeam, team)) names.push_back(game.teamCaption[team]);
  }
  // Alphabetical by the locale's case-insensitive comparison. Names equal to it (the names are
  // upper case apart from "c", so "McA" and "MCA") are then ordered byte by byte, so the list
  // never depends on which club has which team number.
  std::sort(names.begin(), names.end(), [&locale](const std::string& a, const std::string& b) {
    const int order = locale.compareText(a, b);
    return order != 0 ? order < 0 : a < b;
  });
  names.insert(names.begin(), kSelectDestinationLine);
  return names;
}

std::optional<int> FindDestination(const Game& game, int currentTeam, std::string_view line) {
  for (int team = 1; team <= map::kTeams; ++team) {
    if (game.teamCaption[team] == line && CanTake(game, currentTeam, team)) return team;
  }
  return std::nullopt;
}

TransferOutcome TransferPlayer(Game& game, int source, int slot, int destination) {
  if (!IsTeam(source) || !IsTeam(destination)) return TransferOutcome::kNoSuchClub;
  if (SquadCount(game, source) < kMinPlayersForTransfer) return TransferOutcome::kTooFewPlayers;
  const auto record = SquadPlayer(game.image, game.tables, source, slot);
  if (!record) return TransferOutcome::kNoPlayer;
  if (source == destination) return TransferOutcome::kSameClub;
  const auto free = LowestEmptySlot(game, destination);
  if (!free) return TransferOutcome::kDestinationFull;
  const Address from = SquadPointerAddress(game.tables, source, slot);
  const Address to = SquadPointerAddress(game.tables, destination, *free);
  if (!GameImage::contains(from, 2) || !GameImage::contains(to, 2)) {
    return TransferOutcome::kOutsideMemory;
  }
  // Both pointers lie in memory, so neither write can fail.
  const bool moved = game.image.setWord(to, static_cast<std::uint16_t>(record->address)) &&
                     game.image.setWord(from, 0);
  return moved ? TransferOutcome::kMoved : TransferOutcome::kOutsideMemory;
}

}  // namespace quintrell
