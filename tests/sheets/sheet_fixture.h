// The Quintrell Editor — a small league and its table, for the tests of the spreadsheet import.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "fixture/snapshot_builder.h"
#include "game.h"
#include "sheets/sheet_import.h"
#include "sheets/sheet_layout.h"

namespace quintrell {

inline void PrintTo(const SheetRefusal& refusal, std::ostream* os) {
  *os << "line " << refusal.line << ", " << refusal.column << ": " << refusal.reason;
}

}  // namespace quintrell

namespace quintrell::testing {

/// Team 1 "ROVERS" (balance 5000, capacity 20, gate 9000, colour byte 0x42, ink 2):
///   slot 0 SMITH, position 1, strength 27 (wage 10, price 5000), 11 games, 3 goals
///   slot 1 empty
///   slot 2 JONES, position 4, strength 200 (wage 9, price 4500), injured
///   slot 3 O'NEIL, position 2, strength 100 (wage 8, price 4000)
/// Team 2 "CITY" with one player, BROWN (slot 0). Team 3 has a player at position 13, whom the
/// team view does not list. Division 1's elements: wages 1,2,3,4, valuations 5,10,15,20.
/// 2 bytes free.
inline fixture::SnapshotBuilder SheetLeague() {
  fixture::SnapshotBuilder builder;
  fixture::ClubSpec& rovers = builder.club(1);
  rovers.name = "ROVERS";
  rovers.balance = 5000;
  rovers.capacity = 20;
  rovers.averageGate = 9000;
  rovers.colour = 0x42;
  rovers.squad = {
      fixture::PlayerSpec{.name = "SMITH", .position = 1, .games = 11, .goals = 3, .strength = 27},
      std::nullopt,
      fixture::PlayerSpec{.name = "JONES", .position = 4, .injured = true, .strength = 200},
      fixture::PlayerSpec{.name = "O'NEIL", .position = 2, .strength = 100}};
  builder.club(2).name = "CITY";
  builder.club(2).squad = {fixture::PlayerSpec{.name = "BROWN", .position = 3, .strength = 50}};
  builder.club(3).squad = {fixture::PlayerSpec{.name = "HIDDEN", .position = 13}};
  builder.bytesFree(2).wageElements(1, {1, 2, 3, 4}).valuationElements(1, {5, 10, 15, 20});
  return builder;
}

/// The table of `game` as rows of a file, the header on line 1.
inline std::vector<SheetRow> TableOf(const Game& game) {
  std::vector<SheetRow> rows;
  int line = 0;
  for (SheetCells& cells : SheetRows(game)) rows.push_back({++line, std::move(cells)});
  return rows;
}

inline std::size_t ColumnIndex(SheetColumn column) {
  return static_cast<std::size_t>(column);
}

/// The row of club `team` (slot < 0) or of the player in (team, slot); throws when none.
inline SheetRow& RowOf(std::vector<SheetRow>& rows, int team, int slot = -1) {
  const std::string kind(slot < 0 ? kClubRowKind : kPlayerRowKind);
  const auto found = std::find_if(rows.begin() + 1, rows.end(), [&](const SheetRow& row) {
    return row.cells[0] == kind && row.cells[1] == std::to_string(team) &&
           (slot < 0 || row.cells[2] == std::to_string(slot));
  });
  if (found == rows.end()) throw std::logic_error("no such row");
  return *found;
}

inline std::string& CellOf(std::vector<SheetRow>& rows, SheetColumn column, int team,
                           int slot = -1) {
  return RowOf(rows, team, slot).cells[ColumnIndex(column)];
}

}  // namespace quintrell::testing
