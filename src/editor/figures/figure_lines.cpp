// The Quintrell Editor — the summary, league and rank lines shown again after a figure edit.
#include "figures/figure_lines.h"

#include <QLabel>
#include <QLineEdit>

#include "reports/team_view.h"
#include "teamview/team_view_binder.h"
#include "text_codec.h"
#include "window/form_controls.h"

namespace quintrell::editor {

// Rewrites the summary, league and rank labels from text the core forms, converted from CP1252.
// The quintrell:: prefix picks the core's function over the editor's of the same name. ShowRanks
// computes no totals itself, so after a wage or strength change ShowLeagueTotalsAgain has to run
// first.
void ShowTeamSummaryOfRows(const Game& game, int team, const FormControls& controls,
                           const Locale& locale) {
  std::array<int, map::kSquadSlots> tags{};
  for (int row = 0; row < numbers::kRows; ++row) tags[row] = TagOf(controls.nameBox(row));
  const TeamSummary summary = quintrell::ShowTeamSummaryOfRows(game, team, tags, locale);
  SetLabelText(controls.label[2], FromCp1252(summary.wagesLine));
  SetLabelText(controls.label[11], FromCp1252(summary.strengthLine));
}

void ShowLeagueTotalsAgain(Game& game, const FormControls& controls, const Locale& locale) {
  // Writes the fresh totals into the game, hence the non-const reference, and must precede the
  // summary that reports them.
  RecomputeLeagueTotals(game);
  const auto lines = ShowLeagueSummary(game, locale);
  SetLabelText(controls.label[12], FromCp1252(lines[0]));
  SetLabelText(controls.label[15], FromCp1252(lines[1]));
}

void ShowRanks(const Game& game, int team, const FormControls& controls) {
  const auto lines = quintrell::ShowRanks(game, team);
  SetLabelText(controls.label[13], FromCp1252(lines[0]));
  SetLabelText(controls.label[14], FromCp1252(lines[1]));
}

}  // namespace quintrell::editor
