// The Quintrell Editor — the league as one table for a spreadsheet: its columns and its rows.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game.h"

namespace quintrell {

/// The columns of the table, in the order the export writes them. A row's first cell says what
/// it is ("club" or "player"); the club number and the squad slot say which club or player.
enum class SheetColumn {
  kRow,       // "club" or "player"
  kClub,      // the team number 1..66
  kSlot,      // player rows: the squad slot 0..17
  kClubName,  // club rows: the club's name (edited); player rows: his club's name (read only)
  kName,      // player rows: the player's name
  kPosition,  // player rows: 1..11
  kStrength,  // player rows: 0..255
  kWage,      // player rows, read only: the wage for his club's division
  kPrice,     // player rows, read only: his value in whole pounds
  kGames,     // player rows, read only
  kGoals,     // player rows, read only
  kInjured,   // player rows, read only: "yes" or "no"
  kDivision,  // club rows, read only: 1..3
  kCapacity,  // club rows: the ground as its box shows it, thousands of places (1000..250000)
  kGate,      // club rows: the average gate 1..65535
  kBalance,   // club rows: 1..16777215
  kColour,    // club rows: the ink of the colour swatch, 0..7
};

inline constexpr int kSheetColumns = 17;

/// The header row's names of the columns, by SheetColumn.
inline constexpr std::array<std::string_view, kSheetColumns> kSheetColumnNames = {
    "row",      "club",     "slot",         "club name", "name",  "position",
    "strength", "wage",     "price",        "games",     "goals", "injured",
    "division", "capacity", "average gate", "balance",   "colour"};

inline constexpr std::string_view kClubRowKind = "club";
inline constexpr std::string_view kPlayerRowKind = "player";
inline constexpr std::string_view kInjuredYes = "yes";
inline constexpr std::string_view kInjuredNo = "no";

/// The thousands the ground box shows after the capacity byte.
inline constexpr int kPlacesPerCapacityUnit = 1000;

[[nodiscard]] constexpr std::string_view SheetColumnName(SheetColumn column) {
  return kSheetColumnNames[static_cast<std::size_t>(column)];
}

/// Whether a column is only written by the export: an import compares it with the game and
/// refuses a changed cell.
[[nodiscard]] bool IsReadOnlyColumn(SheetColumn column);
/// Whether a column belongs to player rows (true) or club rows (false); the row, club and club
/// name columns belong to both.
[[nodiscard]] bool IsPlayerColumn(SheetColumn column);
[[nodiscard]] bool IsClubColumn(SheetColumn column);

/// One row of cells, Windows-1252 texts.
using SheetCells = std::vector<std::string>;

/// The whole table: the header row, then for each club 1..66 its club row followed by a row for
/// each player the team view lists, in the team view's order. Names as the window shows them.
[[nodiscard]] std::vector<SheetCells> SheetRows(const Game& game);

}  // namespace quintrell
