// The Quintrell Editor — finding a player by part of his name, club by club.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game.h"

namespace quintrell {

/// A listed player: his club and the row of the team view that shows him.
struct PlayerPlace {
  int team = 1;
  int row = 0;
  int slot = 0;
  friend bool operator==(const PlayerPlace&, const PlayerPlace&) = default;
};

/// What a search found: the next player, and whether the search went past the last club and
/// began again at the first (or came back to where it started).
struct PlayerFound {
  PlayerPlace place;
  bool wrapped = false;
  friend bool operator==(const PlayerFound&, const PlayerFound&) = default;
};

/// `text` (Windows-1252) as it is looked for: each character as the game would store it (so
/// "]" and "`" look for "£"), letters in capitals.
[[nodiscard]] std::string SearchKey(std::string_view text);

/// The next listed player after row `afterRow` of `team` (-1: from the club's first row) whose
/// name, compared without regard to case, contains SearchKey(text): the clubs' rows in team
/// order, after team 66 team 1 again, up to and including the starting row itself. nullopt when
/// no listed player's name contains it, or the key is empty.
[[nodiscard]] std::optional<PlayerFound> FindNextPlayer(const Game& game, std::string_view text,
                                                        int team, int afterRow);

}  // namespace quintrell
