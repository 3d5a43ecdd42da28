// The Quintrell Editor — reordering a division by dropping rows of its league table.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game.h"
#include "reports/league_table.h"

namespace quintrell {

/// Why a drop moved fewer rows than were selected.
enum class DropStop {
  kNone,              // every selected row was moved (or had nowhere to go)
  kTeamOneHasPlayed,  // the club with team number 1 has played a match (or its record lies
                      // outside memory, so that nobody can tell): nothing more was moved
  kTableNotTheBlock,  // the table is not the division's 22 clubs of the team pointer table,
                      // one row for each entry (a damaged snapshot): nothing was moved
};

struct DropResult {
  /// True when at least one club changed place; the image, the editor tables, the team
  /// captions and the club totals then follow the table.
  bool moved = false;
  DropStop stop = DropStop::kNone;
  /// The display positions that the selected rows have after the drop, in display order.
  std::vector<int> selectedRows;
};

/// Whether the club with team number 1 (the first entry of the team pointer table) has played
/// no match, so that a division may be reordered. False when its record lies outside memory.
[[nodiscard]] bool ReorderAllowed(const GameImage& image);

/// The drop of the selected rows (display positions) onto `targetRow`, or below the last row
/// when it is nullopt or no row of the table. The selected rows are moved one at a time, each
/// once, in their order in the table, each to just above the target (or to the bottom): the
/// selected clubs end up together in their previous order, and a selected target stays where it
/// is. Before every move the club with team number 1 must have played no match. After every
/// move that changes the order: entry i of the division's block of the team pointer table
/// becomes the club of row i, that club's byte +0 becomes division × 64 + i + 1, and the editor
/// tables, the team captions and the club totals (TeamTotal) of the division's 22 team numbers
/// follow their clubs; the rows' "#" captions become i + 1. The managed team number is left as
/// it is.
DropResult LeagueTableDragDrop(Game& game, LeagueTable& table, std::span<const int> selectedRows,
                               std::optional<int> targetRow);

/// The captions of the division's 22 team numbers (the Teams submenu) made afresh from their
/// clubs' names, as the load makes them.
void CaptionDivisionItems(Game& game, int division);

/// The closing of a league table: CaptionDivisionItems for the division whose tag is
/// `shownDivisionTag`. Returns the team numbers captioned, the division's 22 in order; none for
/// a tag that names no division.
std::vector<int> CaptionShownDivision(Game& game, int shownDivisionTag);

}  // namespace quintrell
