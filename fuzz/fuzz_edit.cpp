// The Quintrell Editor — a script of edits over a snapshot of any content.
//
// The input is a snapshot (a whole file or patches onto a seed league, fuzz_format.h) and then
// a script of up to 64 edits (edit_bytes.h): every operation of `quintrell edit`, with teams,
// slots, values and names of any bytes taken from the input, applied through the core as the
// tool applies them, the team view shown after those that ask for it. Every edit must end and
// stay inside the image, and so must the data tape of the edited image. When the loaded layout
// is sound (sound_layout.h), after every edit the pool keeps its invariants, the editor tables
// and the element copies still follow the image, and a reorder leaves the division's table
// listing its block in order.
#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>

#include "edit_bytes.h"
#include "editing/selection.h"
#include "editing/transfers.h"
#include "files/snapshot.h"
#include "files/tape.h"
#include "fixture/edit_script.h"
#include "fuzz_check.h"
#include "fuzz_snapshot.h"
#include "game.h"
#include "image/pool_invariants.h"
#include "reports/league_table.h"
#include "reports/team_view.h"
#include "sound_layout.h"
#include "user_locale.h"

namespace {

constexpr int kMaxEdits = 64;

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

// What the window shows after an edit: the team view, a click on a name, the row's figures and
// the destinations of a transfer.
void ShowAfter(const Game& game, const fixture::Edit& edit, const Locale& locale) {
  (void)ShowTeam(game, edit.team, locale);
  (void)SelectPlayer(game, edit.team, edit.slot, edit.text);
  (void)ShowPlayerRow(game, edit.team, edit.slot);
  (void)DestinationLines(game, edit.team, locale);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzz::Require;
  static const FixedLocale locale;

  fuzz::FuzzSnapshot snapshot = fuzz::ReadFuzzSnapshot(std::span(data, size));
  auto accepted = AcceptSnapshot(snapshot.bytes);
  if (!std::holds_alternative<GameImage>(accepted)) return 0;
  Game game = LoadGame(std::move(std::get<GameImage>(accepted)));
  const bool sound = fuzz::IsSoundLayout(game);

  fixture::EditSession session(game);
  for (int i = 0; i < kMaxEdits && !snapshot.work.empty(); ++i) {
    const fuzz::ScriptStep step = fuzz::ReadStep(snapshot.work);
    const bool applied = fixture::ApplyEdit(session, step.edit);
    if (step.showTeam) ShowAfter(game, step.edit, locale);
    if (!sound) continue;
    Require(!CheckPoolInvariants(game.image, game.tables), "the pool keeps its invariants");
    Require(game.tables == BuildEditorTables(game.image), "the editor tables follow the image");
    Require(game.copies == RefreshElementCopies(game.image), "the element copies follow the image");
    if (applied && step.edit.kind == fixture::EditKind::kReorder) {
      Require(TableListsTheBlock(game, step.edit.team), "a reordered table lists its block");
    }
  }
  Require(ExportDataTape(game.image).size() == kTapeFileSize, "a data tape is 14,422 bytes");
  return 0;
}
