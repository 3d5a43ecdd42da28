// The Quintrell Editor — a loaded game: the image and everything derived from it.
#pragma once

#include <array>
#include <string>

#include "image/editor_tables.h"
#include "image/game_image.h"
#include "image/league_totals.h"
#include "image/pricing.h"

namespace quintrell {

/// What the editor holds from an accepted load until the next: the image, the editor tables,
/// the element copies, the league totals (as last computed) and the load totals (the 100 %
/// marks of the league lines), and the 66 club captions of the Teams menu.
struct Game {
  GameImage image;
  EditorTables tables;
  ElementCopies copies;
  LeagueTotals totals;
  std::int32_t loadWageTotal = 0;
  std::int32_t loadStrengthTotal = 0;
  /// The trimmed club names, by team number 1..66 (index 0 unused).
  std::array<std::string, map::kTeams + 1> teamCaption;
};

/// The core's load-time steps, in the load's order: element copies, editor tables, team
/// captions, league totals kept as the load totals.
[[nodiscard]] Game LoadGame(GameImage image);

/// The trimmed decoded club names of teams 1..66 (the Teams menu captions).
[[nodiscard]] std::array<std::string, map::kTeams + 1> CaptionTeamItems(const GameImage& image,
                                                                        const EditorTables& tables);

/// ComputeLeagueTotals followed by taking its sums as the load totals.
void KeepLoadTotals(Game& game);

/// False when the Golden Boot marker at 0x62F0 is 255.
[[nodiscard]] bool GoldenBootAvailable(const GameImage& image);

}  // namespace quintrell
