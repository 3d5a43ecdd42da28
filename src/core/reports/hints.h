// The Quintrell Editor — the hover reports over the rankings list.
#pragma once

#include <optional>
#include <string>

#include "game.h"
#include "reports/rankings.h"
#include "user_locale.h"

namespace quintrell {

/// What the hover reports keep from load to load: the "Hints" check box and the packed-text
/// decoder's long-text mode (set only while scout texts are decoded).
struct HintSettings {
  bool hintsChecked = true;
  bool LongTextMode = false;
};

/// The load-time step: the "Hints" box checked, LongTextMode clear.
[[nodiscard]] HintSettings ResetHints();

/// The inputs of one report, taken from the hovered cell's row.
struct HintInputs {
  int column = 0;
  std::string keyText;
  /// For the Name column of the player modes only: the row's player name, position text and
  /// figure text (strength, or goals in the Golden Boot).
  std::string playerName;
  std::string positionText;
  std::string figureText;
};

/// The column under horizontal position x: the first whose running total of widths is at least
/// x; nullopt beyond the last column.
[[nodiscard]] std::optional<int> HoveredColumn(RankingsMode mode, int x);

/// The inputs for the cell at display row `row`, column `column` of the list; nullopt when
/// there is no such cell.
[[nodiscard]] std::optional<HintInputs> HintInputsFor(const RankingsList& list, int row,
                                                      int column);

/// The report for a hovered cell, lines separated by CR, computed afresh from the image: scans
/// every usable squad slot of teams 1..66. nullopt when the hint text keeps its last value (the
/// Name column when no player of the league fits the row, a column the mode does not have).
[[nodiscard]] std::optional<std::string> BuildHintText(const Game& game, RankingsMode mode,
                                                       const HintInputs& inputs,
                                                       const Locale& locale);

/// HintInputsFor then BuildHintText: the report of one cell of the list.
[[nodiscard]] std::optional<std::string> HoverReport(const Game& game, const RankingsList& list,
                                                     int row, int column, const Locale& locale);

}  // namespace quintrell
