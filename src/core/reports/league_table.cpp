// The Quintrell Editor — a division's league table.
#include "reports/league_table.h"

#include <algorithm>

#include "image/packed_text.h"
#include "reports/league_points.h"

namespace quintrell {

namespace {

using enum ColumnAlignment;

// Builds the rows of one division's league table from the club records. ShowLeagueTable accepts
// only the tags that BindLeagueItems gives, searches the clubs for the holder of each position in
// turn, and has RowOf turn that club's record into texts. RowOf must push its sub-items in the
// order of LeagueTableColumns, since they are matched by place.
constexpr int kDivisionTagStep = 1 << team_record::kDivisionShift;
constexpr std::uint8_t kDivisionBitsMask = 0xC0;

ListRow RowOf(const GameImage& image, Address record, int position) {
  using namespace team_record;
  ListRow row{ZeroPadded(position, 2), {Trim(ProcessTeamName(image, record))}};
  // Walks the record's bytes from kPlayed to kGoalsAgainst, one column for each, so the columns
  // follow the order of the fields in memory.
  for (Address field = kPlayed; field <= kGoalsAgainst; ++field) {
    row.subItems.push_back(ZeroPadded(image.byteOr0(record + field), 2));
  }
  row.subItems.push_back(
      ZeroPadded(LeaguePoints(image.byteOr0(record + kWon), image.byteOr0(record + kDrawn)), 2));
  return row;
}

}  // namespace

std::array<int, map::kDivisions> BindLeagueItems() {
  return {kDivisionTagStep, 2 * kDivisionTagStep, 3 * kDivisionTagStep};
}

std::vector<ListColumn> LeagueTableColumns() {
  return {{"#", 26, kCentre}, {"Team", 252, kLeft}, {"P", 32, kCentre},
          {"W", 32, kCentre}, {"D", 32, kCentre},   {"L", 32, kCentre},
          {"F", 39, kCentre}, {"A", 39, kCentre},   {"PTS", 48, kCentre}};
}

LeagueTable ShowLeagueTable(const Game& game, int shownDivisionTag) {
  LeagueTable table;
  table.ShownDivisionTag = shownDivisionTag;
  const auto tags = BindLeagueItems();
  // Without this check a tag of 0 would match clubs whose division bits are clear.
  if (std::find(tags.begin(), tags.end(), shownDivisionTag) == tags.end()) return table;
  for (int position = 1; position <= map::kTeamsPerDivision; ++position) {
    for (int team = 1; team <= map::kTeams; ++team) {
      const Address record = game.tables.teamRecordAddress[static_cast<std::size_t>(team)];
      const auto byte0 = game.image.byteAt(record + team_record::kDivisionAndPosition);
      // A byte of 133 masked with 0xC0 leaves 128, the tag of division 2.
      if (!byte0 || (*byte0 & kDivisionBitsMask) != shownDivisionTag ||
          team_record::LeaguePosition(*byte0) != position) {
        continue;
      }
      table.rows.push_back(RowOf(game.image, record, position));
      table.clubRecord.push_back(record);
      // The first match ends the search, which keeps a position to one row.
      break;
    }
  }
  return table;
}

}  // namespace quintrell
