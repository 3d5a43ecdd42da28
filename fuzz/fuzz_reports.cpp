// The Quintrell Editor — the rankings, league tables, hover reports and reorders of any image.
//
// The input is a snapshot (a whole file or patches onto a seed league, fuzz_format.h; the
// signature is not asked for: every image must be safe to report on) and then the bytes that
// choose the work. The first of them chooses its parts: which rankings list to open, if any,
// the league tables and a drop of any rows onto any target; the next what is done with the
// list: a header click (checked to leave the list in its order), the rows copied to the
// clipboard and Select All then Copy, up to three cells hovered. Only the list an input asks
// for is built and sorted.
// Everything must end and stay inside the image.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "fixture/fixed_locale.h"
#include "fuzz_check.h"
#include "game.h"
#include "image/player_pool.h"
#include "input_game.h"
#include "reports/hints.h"
#include "reports/league_reorder.h"
#include "reports/league_table.h"
#include "reports/rankings.h"

namespace {

using namespace quintrell;
using fuzz::ByteReader;
using fuzz::Require;

// Parts of the work, by bit of the first work byte. Bits 0-3 choose the list: 1 players, 2
// clubs, 3 the Golden Boot, any other value none (the list of a full league is by far the
// dearest part of the work, built and sorted only when an input asks for it).
constexpr std::uint8_t kListBits = 0x0F;
constexpr std::uint8_t kLeagueTables = 0x10;
constexpr std::uint8_t kDrop = 0x20;
// What is done with an open list, by bit of the byte after.
constexpr std::uint8_t kClick = 0x01;
constexpr std::uint8_t kCopy = 0x02;
constexpr std::uint8_t kHover = 0x04;
constexpr int kMaxSelected = 5;
constexpr int kMaxHovers = 3;
constexpr int kMaxDropped = 7;

constexpr std::array<RankingsMode, 3> kModes = {RankingsMode::kPlayers, RankingsMode::kTeams,
                                                RankingsMode::kGoldenBoot};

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

// A row of a list of `rows`, −1 or one past the last now and then.
int RowChoice(ByteReader& work, std::size_t rows) {
  return static_cast<int>(work.word() % (rows + 2)) - 1;
}

// The rows chosen by the input, in storage kept from input to input.
std::span<const int> ChooseRows(ByteReader& work, int most, std::size_t rows) {
  static std::array<int, kMaxDropped> chosen;
  const int count = work.below(most + 1);
  for (int i = 0; i < count; ++i) chosen[static_cast<std::size_t>(i)] = RowChoice(work, rows);
  return std::span(chosen).first(static_cast<std::size_t>(count));
}

void CheckSelectAll(const RankingsList& list) {
  const auto all = CopySelectedRows(list.rows, SelectAllRows(list.rows));
  Require(all.value_or("") == AllRowsText(list.rows), "Select All then Copy copies every row");
}

// The list as the button opens it on the game as loaded. Opening is a function of the loaded
// game alone, and the list of a full league the dearest of all the work: it is opened once for
// each snapshot (and checked then, Select All then Copy when an input first copies from it) and
// kept for every input that stands for the same snapshot.
const RankingsList& OpenedList(fuzz::InputGame& input, RankingsMode mode, bool copy,
                               const Locale& locale) {
  struct Opened {
    std::uint64_t snapshot = 0;
    RankingsMode mode = RankingsMode::kPlayers;
    RankingsList list;
    bool selectAllChecked = false;
    std::uint64_t lastUsed = 0;
  };
  static std::array<Opened, 8> opened;
  static std::uint64_t uses = 0;
  ++uses;
  const std::uint64_t snapshot = input.snapshotId();
  auto found = std::find_if(opened.begin(), opened.end(), [&](const Opened& kept) {
    return kept.snapshot == snapshot && kept.mode == mode;
  });
  if (found == opened.end()) {
    found = std::min_element(opened.begin(), opened.end(), [](const Opened& a, const Opened& b) {
      return a.lastUsed < b.lastUsed;
    });
    found->snapshot = snapshot;
    found->mode = mode;
    found->list = OpenRankingsList(input.game, mode, locale);
    const std::size_t rows = found->list.rows.size();
    Require(rows == (mode == RankingsMode::kTeams ? std::size_t{map::kTeams}
                                                   : UsableSlots(input.game)),
            "one row for every usable squad slot, or for every club");
    found->selectAllChecked = false;
  }
  found->lastUsed = uses;
  if (copy && !found->selectAllChecked) {
    CheckSelectAll(found->list);
    found->selectAllChecked = true;
  }
  return found->list;
}

void Rankings(fuzz::InputGame& input, RankingsMode mode, const Locale& locale) {
  const Game& game = input.game;
  ByteReader& work = input.work;
  const std::uint8_t parts = work.byte();
  const RankingsList& opened = OpenedList(input, mode, parts & kCopy, locale);
  const int columns = ColumnCount(mode);
  // A click sorts a copy of its own; its storage is given back after the input, as a leak
  // check between inputs expects.
  RankingsList clicked;
  if (parts & kClick) {
    clicked = opened;
    Click(clicked, work.below(columns + 1), locale);
  }
  const RankingsList& list = (parts & kClick) ? clicked : opened;
  const std::size_t rows = list.rows.size();
  if (parts & kCopy) {
    (void)CopySelectedRows(list.rows, ChooseRows(work, kMaxSelected, rows));
  }
  if (parts & kHover) {
    for (int hovers = 1 + work.below(kMaxHovers); hovers > 0; --hovers) {
      const int row = RowChoice(work, rows);
      (void)HoverReport(game, list, row, work.below(columns + 2) - 1, locale);
      (void)HoveredColumn(mode, static_cast<int>(work.word()) - 64);
    }
  }
}

void Drop(fuzz::InputGame& input, const Locale& locale) {
  Game& game = input.game;
  ByteReader& work = input.work;
  // Mostly a division's tag (or 0, no division); now and then any value.
  const std::uint8_t choice = work.byte();
  const int tag = (choice & 0x3F) == 0x3F ? choice : choice & 0xC0;
  LeagueTable table = ShowLeagueTable(game, tag);
  const std::span<const int> selected = ChooseRows(work, kMaxDropped, table.rows.size());
  const int target = RowChoice(work, table.rows.size());
  const DropResult result = LeagueTableDragDrop(
      game, table, selected, target < 0 ? std::nullopt : std::optional<int>(target));
  if (!result.moved) return;
  if (input.sound()) {
    Require(ShowLeagueTable(game, tag).rows == table.rows,
            "after a drop the table is the league table of the image");
  }
  (void)HoverReport(game, OpenRankingsList(game, RankingsMode::kTeams, locale), 0, 4, locale);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FixedLocale locale;
  static fuzz::InputGame input;  // kept from input to input, so that its storage is reused
  if (!input.read(std::span(data, size), fuzz::Signature::kNotAsked)) return 0;
  Game& game = input.game;
  ByteReader& work = input.work;
  // With no work bytes: the player rankings and the league tables.
  const std::uint8_t parts = work.empty() ? 0x11 : work.byte();

  if (const int list = parts & kListBits; list >= 1 && list <= 3) {
    Rankings(input, kModes[static_cast<std::size_t>(list - 1)], locale);
  }
  if (parts & kLeagueTables) {
    for (const int tag : BindLeagueItems()) {
      Require(ShowLeagueTable(game, tag).rows.size() <= 22u, "a league table has 22 rows at most");
    }
  }
  if (parts & kDrop) Drop(input, locale);
  return 0;
}
