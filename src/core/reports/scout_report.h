// The Quintrell Editor — the player report of the hover hints and its scout texts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game.h"
#include "image/player_pool.h"
#include "user_locale.h"

namespace quintrell {

/// The groups of scout texts: A the goalkeeper (position code 1), B codes 2..7 and 10, C codes
/// 8, 9 and 11. Codes 0 and 12..15 belong to no group.
enum class ScoutGroup { kA, kB, kC };
[[nodiscard]] std::optional<ScoutGroup> ScoutGroupOf(int position);

/// The game addresses of one group's texts: line 0..3 for the levels L1..L4 by level value
/// 0..3, line 4 the summary by level sum 0-3, 4-7, 8-11 and 12.
[[nodiscard]] const std::array<std::array<Address, 4>, 5>& ScoutTextTable(ScoutGroup group);

/// The scout text at `address` decoded in long-text mode (up to 38 characters), untrimmed.
/// Bytes beyond the end of memory read as 0, so a damaged length never reads outside it.
[[nodiscard]] std::string DecodeScoutText(const GameImage& image, Address address);

/// The five scout lines of a player: the texts of his group for L1, L2, L3 and L4 by their
/// values, then the summary text by their sum. A player whose position code belongs to no group
/// gets no scout lines: the game has no texts for him.
[[nodiscard]] std::vector<std::string> ScoutLines(const GameImage& image, int position,
                                                  std::uint8_t strength);

/// The player report of a player of team number `team`, lines separated by CR: the name,
/// "Played: .. Scored: ... Status: ..", an empty line, "Scout Report", "============", the sale
/// price V and the top price V × 1.15 in the locale's money, then the scout lines.
[[nodiscard]] std::string PlayerReport(const Game& game, int team, const std::string& name,
                                       const PlayerFields& fields, const Locale& locale);

}  // namespace quintrell
