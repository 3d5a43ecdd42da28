// The Quintrell Editor — the league as one table for a spreadsheet.
#include "sheets/sheet_layout.h"

#include <cmath>

#include "editing/names.h"
#include "image/packed_text.h"
#include "image/player_pool.h"
#include "image/pricing.h"
#include "reports/team_view.h"

namespace quintrell {

namespace {

// Turns the game into rows of text cells: a header, then for each club its own row followed by its
// listed players' rows. Every row starts as kSheetColumns empty cells and is filled by column, so
// cells that belong to the other kind of row stay empty. Cell does no bounds check and relies on
// that full width. The column tests tell which cells an import may change and which kind of row a
// column belongs to.
std::string& Cell(SheetCells& row, SheetColumn column) {
  return row[static_cast<std::size_t>(column)];
}

SheetCells ClubRow(const Game& game, int team) {
  const GameImage& image = game.image;
  const Address record = game.tables.teamRecordAddress[static_cast<std::size_t>(team)];
  SheetCells row(kSheetColumns);
  Cell(row, SheetColumn::kRow) = kClubRowKind;
  Cell(row, SheetColumn::kClub) = std::to_string(team);
  Cell(row, SheetColumn::kClubName) = game.teamCaption[static_cast<std::size_t>(team)];
  Cell(row, SheetColumn::kDivision) = std::to_string(DivisionOfTeam(team));
  // The record keeps the ground in thousands in one byte: 35 is written as "35000".
  Cell(row, SheetColumn::kCapacity) =
      std::to_string(image.byteOr0(record + team_record::kCapacity) * kPlacesPerCapacityUnit);
  Cell(row, SheetColumn::kGate) = std::to_string(image.wordOr0(record + team_record::kAverageGate));
  Cell(row, SheetColumn::kBalance) =
      std::to_string(image.tripleOr0(record + team_record::kBalance));
  // Only the ink bits are exported; whatever else the colour byte holds does not reach the table.
  Cell(row, SheetColumn::kColour) =
      std::to_string(image.byteOr0(record + team_record::kColour) & kInkMask);
  return row;
}

SheetCells PlayerRow(const Game& game, int team, int slot, const PlayerRecord& record) {
  const PlayerFields fields = ReadPlayerFields(game.image, record);
  const StrengthLevels levels = LevelsOf(fields.strength);
  const int division = DivisionOfTeam(team);
  SheetCells row(kSheetColumns);
  Cell(row, SheetColumn::kRow) = kPlayerRowKind;
  Cell(row, SheetColumn::kClub) = std::to_string(team);
  Cell(row, SheetColumn::kSlot) = std::to_string(slot);
  Cell(row, SheetColumn::kClubName) = game.teamCaption[static_cast<std::size_t>(team)];
  Cell(row, SheetColumn::kName) =
      TrimRight(DecodePlayerName(game.image, record.address, record.nameLength, false));
  Cell(row, SheetColumn::kPosition) = std::to_string(fields.position());
  Cell(row, SheetColumn::kStrength) = std::to_string(fields.strength);
  // Wage and price are computed from the strength levels and the club's division, not read from
  // the record.
  Cell(row, SheetColumn::kWage) = std::to_string(ComputePlayerWage(game.copies, division, levels));
  // llround takes halves away from zero, so 1234.5 becomes "1235".
  Cell(row, SheetColumn::kPrice) =
      std::to_string(std::llround(ComputePlayerValue(game.copies, division, levels)));
  Cell(row, SheetColumn::kGames) = std::to_string(fields.games);
  Cell(row, SheetColumn::kGoals) = std::to_string(fields.goals);
  Cell(row, SheetColumn::kInjured) = fields.isInjured() ? kInjuredYes : kInjuredNo;
  return row;
}

}  // namespace

bool IsReadOnlyColumn(SheetColumn column) {
  switch (column) {
    case SheetColumn::kWage:
    case SheetColumn::kPrice:
    case SheetColumn::kGames:
    case SheetColumn::kGoals:
    case SheetColumn::kInjured:
    case SheetColumn::kDivision:
      return true;
    // The club name lands here because club rows may edit it; its read-only use on player rows
    // needs a check of its own.
    default:
      return false;
  }
}

bool IsPlayerColumn(SheetColumn column) {
  // Relies on the enum's order: slot up to injured, without the club name that sits among them.
  return column >= SheetColumn::kSlot && column != SheetColumn::kClubName &&
         column < SheetColumn::kDivision;
}

bool IsClubColumn(SheetColumn column) {
  return column >= SheetColumn::kDivision;
}

std::vector<SheetCells> SheetRows(const Game& game) {
  std::vector<SheetCells> rows;
  rows.emplace_back(kSheetColumnNames.begin(), kSheetColumnNames.end());
  for (int team = 1; team <= map::kTeams; ++team) {
    rows.push_back(ClubRow(game, team));
    for (const int slot : ListedSlots(game, team)) {
      // A listed slot that yields no record is left out, not written as an empty row.
      if (const auto record = SquadPlayer(game.image, game.tables, team, slot)) {
        rows.push_back(PlayerRow(game, team, slot, *record));
      }
    }
  }
  return rows;
}

}  // namespace quintrell
