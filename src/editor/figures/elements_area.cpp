// The Quintrell Editor — the window's handlers of the wage and valuation elements.
#include "figures/elements_area.h"

#include <QLabel>
#include <QLineEdit>
#include <array>

#include "editing/elements.h"
#include "figures/figure_lines.h"
#include "image/memory_map.h"
#include "teamview/team_display.h"
#include "teamview/team_view_binder.h"
#include "window/box_text.h"
#include "window/form_controls.h"
#include "window/up_down.h"
#include "window/window_state.h"

namespace quintrell::editor {

// Stores a click on the wage or valuation arrows as an element of the current team's division and
// shows the outcome. Both handlers take the element from the Tag and the value from the arrows'
// position, then leave the display to showTeamKeepingCounts. That saves the examined player's
// counts and levels around a full redisplay, and recomputes league totals and ranks for a wage
// click only.
ElementsArea::ElementsArea(WindowState& state, const FormControls& controls, TeamDisplay& display,
                           const Locale& locale)
    : state_(state), c_(controls), display_(display), locale_(locale) {
  for (int k = 0; k < numbers::kElements; ++k) {
    UpDown* wage = c_.upDown[numbers::kWageArrows + k];
    UpDown* valuation = c_.upDown[numbers::kValuationArrows + k];
    connect(wage, &UpDown::clicked, this, [this, wage] { UpDown40Click(wage); });
    connect(valuation, &UpDown::clicked, this, [this, valuation] { UpDown2Click(valuation); });
  }
}

void ElementsArea::UpDown40Click(UpDown* arrows) {
  if (!state_.game) return;
  const int k = TagOf(arrows);
  const std::optional<int> stored =
      SetWageElement(*state_.game, DivisionOfTeam(state_.CurrentTeam), k, arrows->position());
  if (!stored) return;
  SetBoxText(c_.edit[numbers::kWageElementBox + k], QString::number(*stored));
  showTeamKeepingCounts(true);
}

void ElementsArea::UpDown2Click(UpDown* arrows) {
  if (!state_.game) return;
  const int k = TagOf(arrows);
  const std::optional<int> stored =
      SetValuationElement(*state_.game, DivisionOfTeam(state_.CurrentTeam), k, arrows->position());
  if (!stored) return;
  // The box gets the number the core reports as stored, not the arrows' position, which is on
  // another scale.
  SetBoxText(c_.edit[numbers::kValuationElementBox + k], QString::number(*stored));
  showTeamKeepingCounts(false);
}

void ElementsArea::showTeamKeepingCounts(bool leagueTotalsAgain) {
  std::array<QString, numbers::kElements> counts;
  for (int i = 0; i < numbers::kElements; ++i) {
    // The texts are kept rather than rebuilt from the levels, so labels that were empty come back
    // empty.
    counts[i] = c_.label[numbers::kCountLabel + i]->text();
  }
  const StrengthLevels examined = state_.CurrentLevels;
  {
    // Refreshing makes the position and strength handlers ignore the boxes being refilled, which
    // would otherwise be stored as if typed.
    RefreshingScope refreshing(state_);
    display_.ShowTeam();
  }
  Game& game = *state_.game;
  if (leagueTotalsAgain) ShowLeagueTotalsAgain(game, c_, locale_);
  for (int i = 0; i < numbers::kElements; ++i) {
    SetLabelText(c_.label[numbers::kCountLabel + i], counts[i]);
  }
  state_.CurrentLevels = examined;
  // Comes after the totals above, from which the ranks are taken.
  if (leagueTotalsAgain) ShowRanks(game, state_.CurrentTeam, c_);
}

}  // namespace quintrell::editor
