// The Quintrell Editor — reordering a division by dropping rows of its league table.
#include "reports/league_reorder.h"

#include <algorithm>

#include "image/packed_text.h"

namespace quintrell {

namespace {

// One step of the division number in the byte that holds division and position; the position is
// added below it. The shown division's tag is a multiple of the same step.
constexpr int kDivisionTagStep = 1 << team_record::kDivisionShift;
constexpr int kTeams = map::kTeamsPerDivision;

// Entries count from 0 and take two bytes each: entry 0 of division 2 lies 2 * 22 = 44 bytes into
// the table.
Address BlockEntryAddress(int division, int entry) {
  return map::kTeamPointerTable + 2 * static_cast<Address>(kTeams * (division - 1) + entry);
}

// Team numbers count from 1, so the divisions start at 1, 23 and 45.
int FirstTeamOf(int division) {
  return kTeams * (division - 1) + 1;
}

// For each row, the block entry that holds its club; nullopt unless the rows are the block's 22
// clubs, each entry once.
std::optional<std::vector<int>> BlockEntriesOfRows(const GameImage& image, int division,
                                                   const LeagueTable& table) {
  if (table.rows.size() != kTeams || table.clubRecord.size() != kTeams) return std::nullopt;
  std::vector<bool> taken(kTeams, false);
  std::vector<int> entryOfRow;
  for (Address record : table.clubRecord) {
    int found = -1;
    for (int entry = 0; entry < kTeams && found < 0; ++entry) {
      // An entry already claimed is passed over, so if two entries hold the same address, two rows
      // with it get one each.
      if (!taken[static_cast<std::size_t>(entry)] &&
          image.wordOr0(BlockEntryAddress(division, entry)) == record) {
        found = entry;
      }
    }
    if (found < 0) return std::nullopt;
    taken[static_cast<std::size_t>(found)] = true;
    entryOfRow.push_back(found);
  }
  return entryOfRow;
}

// One move of the row `id` within `order` (row ids in display order). True when the order
// changed.
bool MoveRow(std::vector<int>& order, int id, std::optional<int> targetId) {
  // Rows are named by their id, and the place is looked up anew because earlier moves have shifted
  // it. The id must be in the order; find would otherwise give the place past the end.
  const auto at = [&order](int row) {
    return static_cast<int>(std::find(order.begin(), order.end(), row) - order.begin());
  };
  const int s = at(id);
  const int last = static_cast<int>(order.size()) - 1;
  int destination = last;
  if (targetId) {
    const int t = at(*targetId);
    // Dropping a row on itself or on the row just below it would put it back where it stands.
    if (t == s || t == s + 1) return false;
    // The row lands just before the target. Taking it out first shifts later rows up by one, hence
    // t - 1: in A B C D, A dropped on D goes to place 2 and gives B C A D. Moving up needs no
    // correction: D dropped on B gives A D B C.
    destination = t > s ? t - 1 : t;
  } else if (s == last) {
    return false;
  }
  order.erase(order.begin() + s);
  order.insert(order.begin() + destination, id);
  return true;
}

// Writes the block, the position bytes, the editor tables, the captions and the club totals of
// the division for the clubs in `order`.
void WriteDivision(Game& game, int division, const LeagueTable& table,
                   const std::vector<int>& order, const std::vector<std::int32_t>& totalOfRow) {
  const int firstTeam = FirstTeamOf(division);
  for (int i = 0; i < kTeams; ++i) {
    const auto row = static_cast<std::size_t>(order[static_cast<std::size_t>(i)]);
    const Address record = table.clubRecord[row];
    // The block lies in the team pointer table; a record outside memory (a damaged pointer)
    // has no position byte to write.
    static_cast<void>(
        game.image.setWord(BlockEntryAddress(division, i), static_cast<std::uint16_t>(record)));
    // The whole byte is built anew from the division and the place, counted from 1, so that it
    // agrees with the pointer's new entry.
    static_cast<void>(
        game.image.setByte(record + team_record::kDivisionAndPosition,
                           static_cast<std::uint8_t>(division * kDivisionTagStep + i + 1)));
    const auto team = static_cast<std::size_t>(firstTeam + i);
    // The editor's tables hold their own copy of these addresses and must change with the pointer
    // table, or later reads by team number would reach the former club.
    game.tables.teamRecordAddress[team] = record;
    game.tables.squadTableAddress[team] = record + team_record::kSquad;
    // The total follows its club. It comes from the list made before the first write, because
    // teamTotal itself is being overwritten in this loop.
    game.totals.teamTotal[team] = totalOfRow[row];
  }
  // Must follow the loop, since the captions are read through the record addresses just stored.
  CaptionDivisionItems(game, division);
}

}  // namespace

// Looks at the club that the first table entry leads to at this moment, so the answer can change
// when division 1 is reordered. A record whose games-played byte cannot be read counts as not
// allowed.
bool ReorderAllowed(const GameImage& image) {
  const Address teamOne = image.wordOr0(map::kTeamPointerTable);
  const auto played = image.byteAt(teamOne + team_record::kPlayed);
  return played && *played == 0;
}

void CaptionDivisionItems(Game& game, int division) {
  if (division < 1 || division > map::kDivisions) return;
  for (int team = FirstTeamOf(division); team < FirstTeamOf(division) + kTeams; ++team) {
    const auto index = static_cast<std::size_t>(team);
    game.teamCaption[index] =
        Trim(ProcessTeamName(game.image, game.tables.teamRecordAddress[index]));
  }
}

std::vector<int> CaptionShownDivision(Game& game, int shownDivisionTag) {
  const auto tags = BindLeagueItems();
  const auto found = std::find(tags.begin(), tags.end(), shownDivisionTag);
  if (found == tags.end()) return {};
  // The tags stand in division order, so the place found, plus 1, is the division. An unknown tag
  // has already returned an empty list with no caption touched.
  const int division = static_cast<int>(found - tags.begin()) + 1;
  CaptionDivisionItems(game, division);
  std::vector<int> teams;
  for (int team = FirstTeamOf(division); team < FirstTeamOf(division) + kTeams; ++team) {
    teams.push_back(team);
  }
  return teams;
}

// Works on an order of row ids and writes the game after each single move; the shown table is
// rebuilt at the end. Where it returns early, neither game nor table has changed.
DropResult LeagueTableDragDrop(Game& game, LeagueTable& table, std::span<const int> selectedRows,
                               std::optional<int> targetRow) {
  DropResult result;
  const int rowCount = static_cast<int>(table.rows.size());
  std::vector<int> selected;
  for (int row : selectedRows) {
    if (row >= 0 && row < rowCount) selected.push_back(row);
  }
  // Sorting makes the rows move from top to bottom and lets binary_search find them later.
  // Duplicates are dropped so that no row moves twice.
  std::sort(selected.begin(), selected.end());
  selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
  result.selectedRows = selected;
  if (selected.empty()) return result;

  if (!ReorderAllowed(game.image)) {
    result.stop = DropStop::kTeamOneHasPlayed;
    return result;
  }
  const int division = table.ShownDivisionTag / kDivisionTagStep;
  // The block is matched only for a tag that is an exact multiple of the step and names an
  // existing division; otherwise the addresses would lie outside the division's entries.
  const auto entryOfRow =
      division >= 1 && division <= map::kDivisions && table.ShownDivisionTag % kDivisionTagStep == 0
          ? BlockEntriesOfRows(game.image, division, table)
          : std::nullopt;
  if (!entryOfRow) {
    result.stop = DropStop::kTableNotTheBlock;
    return result;
  }

  // Totals are picked up by row before anything is written, through the entry each row's club
  // holds now.
  std::vector<std::int32_t> totalOfRow;
  for (int entry : *entryOfRow) {
    totalOfRow.push_back(
        game.totals.teamTotal[static_cast<std::size_t>(FirstTeamOf(division) + entry)]);
  }
  // A row's id is its place before the drop. Ids stay the same while places shift, so the
  // selection and the target still name the same clubs after each move.
  std::vector<int> order(static_cast<std::size_t>(rowCount));
  for (int i = 0; i < rowCount; ++i) order[static_cast<std::size_t>(i)] = i;
  std::optional<int> targetId;
  // A target outside the table counts as none, and the rows then go to the end.
  if (targetRow && *targetRow >= 0 && *targetRow < rowCount) targetId = *targetRow;

  // Each row goes just before the target, which keeps the selected rows in their order: rows 0 and
  // 1 of 0 1 2 3 4 dropped on 3 give first 1 2 0 3 4, then 2 0 1 3 4.
  for (int id : selected) {
    // Asked again before each move, because the last one may have made another club team 1, and
    // that club may have played. The moves already written stay.
    if (!ReorderAllowed(game.image)) {
      result.stop = DropStop::kTeamOneHasPlayed;
      break;
    }
    if (!MoveRow(order, id, targetId)) continue;
    WriteDivision(game, division, table, order, totalOfRow);
    result.moved = true;
  }

  // Built from the old rows in the new order, also when the loop stopped halfway, so the table
  // shows what was written to the game.
  LeagueTable reordered{table.ShownDivisionTag, {}, {}};
  result.selectedRows.clear();
  for (int i = 0; i < rowCount; ++i) {
    const auto row = static_cast<std::size_t>(order[static_cast<std::size_t>(i)]);
    reordered.rows.push_back(table.rows[row]);
    reordered.rows.back().caption = ZeroPadded(i + 1, 2);
    reordered.clubRecord.push_back(table.clubRecord[row]);
    // The selection follows the clubs: what was selected before the drop is reported at its new
    // places.
    if (std::binary_search(selected.begin(), selected.end(), static_cast<int>(row))) {
      result.selectedRows.push_back(i);
    }
  }
  // Comes last, because the loop above still reads the old rows.
  table = std::move(reordered);
  return result;
}

}  // namespace quintrell
