// The Quintrell Editor — the rankings, league tables, hover reports and reorders of any image.
//
// The input is a snapshot (a whole file or patches onto a seed league, fuzz_format.h; the
// signature is not asked for: every image must be safe to report on) and then the bytes that
// choose the work: which of the three rankings lists to open, the header clicks (each checked
// to leave the list in its order), the rows copied to the clipboard, the cells hovered (every
// cell of a short list), the league tables and a drop of any rows onto any target. Everything
// must end and stay inside the image.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_snapshot.h"
#include "game.h"
#include "image/player_pool.h"
#include "reports/hints.h"
#include "reports/league_reorder.h"
#include "reports/league_table.h"
#include "reports/rankings.h"
#include "sound_layout.h"
#include "user_locale.h"

namespace {

using namespace quintrell;
using fuzz::ByteReader;
using fuzz::Require;

// Parts of the work, by bit of the first work byte.
constexpr std::uint8_t kEveryColumnBothWays = 0x08;
constexpr std::uint8_t kEveryCell = 0x10;
constexpr std::uint8_t kLeagueTables = 0x20;
constexpr std::uint8_t kDrop = 0x40;
constexpr std::size_t kEveryCellRows = 40;

std::size_t UsableSlots(const Game& game) {
  std::size_t count = 0;
  for (int team = 1; team <= map::kTeams; ++team) {
    for (int slot = 0; slot < map::kSquadSlots; ++slot) {
      if (SquadPlayer(game.image, game.tables, team, slot)) ++count;
    }
  }
  return count;
}

int ColumnCount(RankingsMode mode) {
  return static_cast<int>(RankingsColumns(mode).size());
}

void Click(RankingsList& list, int column, const Locale& locale) {
  RankingsColumnClick(list, column, locale);
  if (column < 0 || column >= ColumnCount(list.mode)) return;
  const auto before = [&](const ListRow& a, const ListRow& b) {
    return CompareRows(a, b, column, list.SortFlipped, locale) < 0;
  };
  Require(std::is_sorted(list.rows.begin(), list.rows.end(), before),
          "a header click leaves the list in its order");
}

int RowChoice(ByteReader& work, std::size_t rows) {
  return static_cast<int>(work.word() % (rows + 2)) - 1;
}

void Rankings(const Game& game, RankingsMode mode, std::uint8_t parts, ByteReader& work,
              const Locale& locale) {
  RankingsList list = OpenRankingsList(game, mode, locale);
  const std::size_t rows = list.rows.size();
  Require(rows == (mode == RankingsMode::kTeams ? std::size_t{map::kTeams} : UsableSlots(game)),
          "one row for every usable squad slot, or for every club");
  const int columns = ColumnCount(mode);
  if (parts & kEveryColumnBothWays) {
    for (int column = 0; column < columns; ++column) {
      Click(list, column, locale);
      Click(list, column, locale);
    }
  }
  for (int clicks = work.below(6); clicks > 0; --clicks)
    Click(list, work.below(columns + 1), locale);

  std::vector<int> selected;
  for (int count = work.below(6); count > 0; --count) selected.push_back(RowChoice(work, rows));
  (void)CopySelectedRows(list.rows, selected);
  const auto all = CopySelectedRows(list.rows, SelectAllRows(list.rows));
  Require(all.value_or("") == AllRowsText(list.rows), "Select All then Copy copies every row");

  if ((parts & kEveryCell) && rows <= kEveryCellRows) {
    for (std::size_t row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        (void)HoverReport(game, list, static_cast<int>(row), column, locale);
      }
    }
  }
  for (int hovers = work.below(5); hovers > 0; --hovers) {
    const int row = RowChoice(work, rows);
    (void)HoverReport(game, list, row, work.below(columns + 2) - 1, locale);
    (void)HoveredColumn(mode, static_cast<int>(work.word()) - 64);
  }
}

void Drop(Game& game, bool sound, ByteReader& work) {
  // Mostly a division's tag (or 0, no division); now and then any value.
  const std::uint8_t choice = work.byte();
  const int tag = (choice & 0x3F) == 0x3F ? choice : choice & 0xC0;
  LeagueTable table = ShowLeagueTable(game, tag);
  std::vector<int> selected;
  for (int count = work.below(8); count > 0; --count) {
    selected.push_back(RowChoice(work, table.rows.size()));
  }
  const int target = RowChoice(work, table.rows.size());
  const DropResult result = LeagueTableDragDrop(
      game, table, selected, target < 0 ? std::nullopt : std::optional<int>(target));
  if (result.moved && sound) {
    Require(ShowLeagueTable(game, tag).rows == table.rows,
            "after a drop the table is the league table of the image");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FixedLocale locale;
  fuzz::FuzzSnapshot snapshot = fuzz::ReadFuzzSnapshot(std::span(data, size));
  const auto image = GameImage::FromBytes(snapshot.bytes);
  if (!image) return 0;
  Game game = LoadGame(*image);
  ByteReader& work = snapshot.work;
  // With no work bytes: the player rankings and the league tables.
  const std::uint8_t parts = work.empty() ? 0x21 : work.byte();

  constexpr RankingsMode kModes[] = {RankingsMode::kPlayers, RankingsMode::kTeams,
                                     RankingsMode::kGoldenBoot};
  for (int i = 0; i < 3; ++i) {
    if (parts & (1 << i)) Rankings(game, kModes[i], parts, work, locale);
  }
  if (parts & kLeagueTables) {
    for (const int tag : BindLeagueItems()) {
      Require(ShowLeagueTable(game, tag).rows.size() <= 22u, "a league table has 22 rows at most");
    }
  }
  if (parts & kDrop) {
    const bool sound = fuzz::IsSoundLayout(game);
    Drop(game, sound, work);
    (void)HoverReport(game, OpenRankingsList(game, RankingsMode::kTeams, locale), 0, 4, locale);
  }
  return 0;
}
