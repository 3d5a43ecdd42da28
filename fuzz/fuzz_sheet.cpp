// The Quintrell Editor — a spreadsheet's table of any content imported into the demo league.
//
// The input is the table as text, a row a line and a cell between commas (the CSV itself is
// libcsv's, at the edge; what is fuzzed here is the core's reading of the cells and the edits
// they make). A refusal names a line of the input and says why; an accepted table leaves the
// player pool sound, and the table of the game it made reads back into that game as no change.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "fixture/snapshot_builder.h"
#include "fuzz_check.h"
#include "game.h"
#include "image/pool_invariants.h"
#include "sheets/sheet_import.h"

namespace {

using namespace quintrell;
using fuzz::Require;

std::vector<SheetRow> RowsOf(std::string_view text) {
  std::vector<SheetRow> rows;
  int line = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view content = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    ++line;
    if (content.ends_with('\r')) content.remove_suffix(1);
    if (content.empty()) continue;
    SheetRow row{line, {}};
    for (;;) {
      const std::size_t comma = content.find(',');
      row.cells.emplace_back(content.substr(0, comma));
      if (comma == std::string_view::npos) break;
      content.remove_prefix(comma + 1);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<SheetRow> TableOf(const Game& game) {
  std::vector<SheetRow> rows;
  int line = 0;
  for (SheetCells& cells : SheetRows(game)) rows.push_back({++line, std::move(cells)});
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Game demo = LoadGame(fixture::DemoLeague().image());
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<SheetRow> rows = RowsOf(text);
  if (rows.empty()) return 0;
  auto imported = ImportSheet(demo, rows);
  if (const auto* refusal = std::get_if<SheetRefusal>(&imported)) {
    Require(refusal->line >= 1 && refusal->line <= rows.back().line,
            "a refusal names a line of the file");
    Require(!refusal->column.empty() && !refusal->reason.empty(), "a refusal says where and why");
    return 0;
  }
  const Game& game = std::get<Game>(imported);
  Require(!CheckPoolInvariants(game.image, game.tables), "the player pool stays sound");
  auto again = ImportSheet(game, TableOf(game));
  const Game* same = std::get_if<Game>(&again);
  Require(same != nullptr, "the table of the imported game is accepted by it");
  const auto before = game.image.bytes();
  const auto after = same->image.bytes();
  Require(std::equal(before.begin(), before.end(), after.begin(), after.end()),
          "the table of the imported game changes nothing in it");
  return 0;
}
