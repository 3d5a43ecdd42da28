// The Quintrell Editor — a script of edits over a snapshot of any content.
//
// The input is a snapshot (a whole file or patches onto a seed league, fuzz_format.h) and then
// a short script: a byte of options, then up to 6 edits (edit_bytes.h), every operation of
// `quintrell edit`, with teams, slots, values and names of any bytes taken from the input,
// applied through the core as the tool applies them, the team view shown after the first
// that ask for it (with the destination list when the options ask for it too). Every edit must
// end and stay inside the image, and so must the data tape of an edited image when the options
// ask for it. When the loaded layout is sound (sound_layout.h), after every edit the editor tables and
// the element copies still follow the image and a reorder leaves the division's table listing
// its block in order; the pool keeps its invariants after every edit that moves records and
// after the script.
#include <cstddef>
#include <cstdint>
#include <span>

#include "edit_bytes.h"
#include "editing/selection.h"
#include "editing/transfers.h"
#include "files/tape.h"
#include "fixture/edit_script.h"
#include "fixture/fixed_locale.h"
#include "fuzz_check.h"
#include "game.h"
#include "image/pool_invariants.h"
#include "input_game.h"
#include "reports/league_table.h"
#include "reports/team_view.h"

namespace {

constexpr int kMaxShown = 1;

using namespace quintrell;

bool TableListsTheBlock(const Game& game, int division) {
  const LeagueTable table = ShowLeagueTable(game, division * 64);
  if (table.clubRecord.size() != static_cast<std::size_t>(map::kTeamsPerDivision)) return false;
  const int first = map::kTeamsPerDivision * (division - 1) + 1;
  for (int i = 0; i < map::kTeamsPerDivision; ++i) {
    if (table.clubRecord[static_cast<std::size_t>(i)] !=
        game.tables.teamRecordAddress[static_cast<std::size_t>(first + i)]) {
      return false;
    }
  }
  return true;
}

// The edits that move player records about the pool: the pool is checked after each of these,
// and after the script for the others.
bool MovesRecords(fixture::EditKind kind) {
  return kind == fixture::EditKind::kPlayerName || kind == fixture::EditKind::kTransfer;
}

// Checks the pool's invariants when the image has changed since they were last found to hold.
void CheckPool(const Game& game, GameImage& checked) {
  if (game.image == checked) return;
  fuzz::Require(!CheckPoolInvariants(game.image, game.tables), "the pool keeps its invariants");
  checked = game.image;
}

// What the window shows after an edit: the team view, a click on a name, the row's figures and,
// when asked, the destinations of a transfer.
void ShowAfter(const Game& game, const fixture::Edit& edit, bool destinations,
               const Locale& locale) {
  (void)ShowTeam(game, edit.team, locale);
  (void)SelectPlayer(game, edit.team, edit.slot, edit.text);
  (void)ShowPlayerRow(game, edit.team, edit.slot);
  if (destinations) (void)DestinationLines(game, edit.team, locale);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzz::Require;
  static const FixedLocale locale;
  // Kept from input to input, so that their storage is reused.
  static fuzz::InputGame input;
  static fuzz::ScriptStep step;
  static GameImage checked;  // the image the pool's invariants were last found to hold in

  if (!input.read(std::span(data, size))) return 0;
  Game& game = input.game;
  const bool sound = input.sound();
  if (sound) checked = game.image;

  fixture::EditSession session(game);
  const std::uint8_t options = input.work.byte();
  bool edited = false;
  int shown = 0;
  for (int i = 0; i < fuzz::kMaxScriptEdits && !input.work.empty(); ++i) {
    fuzz::ReadStep(input.work, step);
    const bool applied = fixture::ApplyEdit(session, step.edit);
    if (step.showTeam && shown++ < kMaxShown) {
      ShowAfter(game, step.edit, options & fuzz::kShowDestinations, locale);
    }
    edited = edited || applied;
    if (!sound) continue;
    Require(game.tables == BuildEditorTables(game.image), "the editor tables follow the image");
    Require(game.copies == RefreshElementCopies(game.image), "the element copies follow the image");
    if (applied && MovesRecords(step.edit.kind)) CheckPool(game, checked);
    if (applied && step.edit.kind == fixture::EditKind::kReorder) {
      Require(TableListsTheBlock(game, step.edit.team), "a reordered table lists its block");
    }
  }
  if (sound) CheckPool(game, checked);
  if (edited && (options & fuzz::kExportTape)) {
    Require(ExportDataTape(game.image).size() == kTapeFileSize, "a data tape is 14,422 bytes");
  }
  return 0;
}
