// The Quintrell Editor — a spreadsheet's table applied to the game through the window's edits.
#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "game.h"
#include "sheets/sheet_layout.h"

namespace quintrell {

/// A row of the file as the edge read it: the file's line it began on (from 1) and its cells,
/// Windows-1252 texts.
struct SheetRow {
  int line = 0;
  SheetCells cells;
};

/// Why an import was refused: the file's line, the column (its name in the layout, or
/// "column N" for one without a name) and one sentence.
struct SheetRefusal {
  int line = 0;
  std::string column;
  std::string reason;
  friend bool operator==(const SheetRefusal&, const SheetRefusal&) = default;
};

/// `game` with every cell of the table that differs from it applied through the edits the
/// window's handlers make, or the first refusal, with nothing applied. `rows[0]` is the header
/// row; the columns may come in any order, and any but row, club and slot may be left out (and so
/// may the cells after a row's last filled one); rows of only empty cells are skipped; rows come in
/// any order and a club or player without a row keeps what he has. The club number and slot say
/// which club or player a row is: they are never edited (a player changes club only by a transfer),
/// and a row naming no listed player, or the same club or player as another row, is refused.
///
/// Every cell is checked first, in the file's order: the read-only columns (wage, price, games,
/// goals, injured, division, and the club name of a player row, which may also be the name the
/// club's own row gives it) must hold what the game holds before the import; figures are digits
/// only, compared by value ("007" is 7), and must lie in the range their box stores. The
/// changed cells are then applied in this order, each group in order of club number and slot:
///   1. club names;
///   2. player names, first those whose packed name is no longer, then those that need more of
///      the pool's bytes (each as the name box's change: the pool's room is judged then);
///   3. positions (which clear the injured mark, as the position box does);
///   4. strengths, after which the league totals, wages, prices and ranks are computed again;
///   5. the club figures: capacity, average gate, balance, then the colour (the swatch pressed
///      until the ink is the cell's).
[[nodiscard]] std::variant<Game, SheetRefusal> ImportSheet(const Game& game,
                                                           std::span<const SheetRow> rows);

}  // namespace quintrell
