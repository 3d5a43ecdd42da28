// The Quintrell Editor — the window's handlers of a player's position and strength.
#include "figures/attributes_area.h"

#include <QLineEdit>
#include <QScopedValueRollback>

#include "editing/attributes.h"
#include "figures/figure_box.h"
#include "figures/figure_lines.h"
#include "reports/team_view.h"
#include "teamview/team_display.h"
#include "text_codec.h"
#include "window/box_text.h"
#include "window/click_watcher.h"
#include "window/form_controls.h"
#include "window/window_state.h"

namespace quintrell::editor {

// Carries changes of a squad row's position and strength into the game and shows what follows from
// them. The handlers find the row from the control's Tag and the player's slot through slotOfRow,
// then hand both to the core. A strength typed or stepped goes on to showStrength, the shared path
// that refreshes what depends on it. While a stored value is put into a box showingStored_ is up,
// so the change handlers take the text for the program's own.
AttributesArea::AttributesArea(WindowState& state, const FormControls& controls,
                               TeamDisplay& display, const Locale& locale, Prompts& prompts)
    : state_(state),
      c_(controls),
      display_(display),
      locale_(locale),
      prompts_(prompts),
      clicks_(new ClickWatcher(this)) {
  for (int row = 0; row < numbers::kRows; ++row) {
    QLineEdit* position = c_.positionBox(row);
    QLineEdit* strength = c_.strengthBox(row);
    UpDown* arrows = c_.levelArrows(row);
    connect(position, &QLineEdit::textChanged, this, [this, position] { Edit22Change(position); });
    connect(strength, &QLineEdit::textChanged, this, [this, strength] { Edit65Change(strength); });
    connect(arrows, &UpDown::clicked, this,
            [this, arrows](UpDown::Direction direction) { UpDown22Click(arrows, direction); });
    clicks_->watch(strength);
  }
  connect(clicks_, &ClickWatcher::clicked, this,
          [this](QWidget* box) { Edit65Click(static_cast<QLineEdit*>(box)); });
}

// The Tag is read at each call, so a row that has been given another player is followed without
// any bookkeeping here.
int AttributesArea::slotOfRow(int row) const {
  return TagOf(c_.nameBox(row));
}

void AttributesArea::Edit22Change(QLineEdit* box) {
  if (state_.Refreshing || showingStored_ || !state_.game) return;
  const FigureEdit edit = SetPlayerPosition(*state_.game, state_.CurrentTeam, slotOfRow(TagOf(box)),
                                            ToCp1252(box->text()));
  // Raised only after the edit is stored, for the writing back alone; the end of the scope
  // restores it.
  const QScopedValueRollback showing(showingStored_, true);
  ShowFigureEdit(box, edit, prompts_);
}

void AttributesArea::Edit65Change(QLineEdit* box) {
  if (state_.Refreshing || showingStored_ || !state_.game) return;
  const int row = TagOf(box);
  const FigureEdit edit =
      SetPlayerStrength(*state_.game, state_.CurrentTeam, slotOfRow(row), ToCp1252(box->text()));
  // A written number and one out of range both go on to showStrength, which puts the stored
  // strength in the box. Other outcomes, such as a row without a player or text that is no number,
  // end here with no totals formed again.
  if (edit.outcome != FigureOutcome::kWritten && edit.outcome != FigureOutcome::kOutOfRange) {
    const QScopedValueRollback showing(showingStored_, true);
    ShowFigureEdit(box, edit, prompts_);
    return;
  }
  showStrength(row);
}

void AttributesArea::UpDown22Click(UpDown* arrows, UpDown::Direction direction) {
  if (!state_.game) return;
  const StepDirection step =
      direction == UpDown::Direction::kUp ? StepDirection::kUp : StepDirection::kDown;
  const int row = TagOf(arrows);
  const std::optional<StrengthLevels> levels =
      StepPlayerStrength(*state_.game, state_.CurrentTeam, slotOfRow(row), step);
  if (!levels) return;
  // The levels go into the shared state first, as ShowElementCounts is handed none.
  state_.CurrentLevels = *levels;
  display_.ShowElementCounts();
  showStrength(row);
}

void AttributesArea::Edit65Click(QLineEdit* box) {
  if (!state_.game) return;
  const std::optional<PlayerRowFigures> figures =
      ShowPlayerRow(*state_.game, state_.CurrentTeam, slotOfRow(TagOf(box)));
  if (!figures) {
    display_.EmptyElementCounts();
    return;
  }
  state_.CurrentLevels = figures->levels;
  display_.ShowElementCounts();
}

void AttributesArea::showStrength(int row) {
  Game& game = *state_.game;
  const int team = state_.CurrentTeam;
  const std::optional<PlayerRowFigures> figures = ShowPlayerRow(game, team, slotOfRow(row));
  if (!figures) return;
  state_.CurrentLevels = figures->levels;
  display_.ShowElementCounts();
  {
    // Without the flag the new text could run Edit65Change, which would store it again and call
    // back into this method. The wage box below is written outside the scope.
    const QScopedValueRollback showing(showingStored_, true);
    SetBoxText(c_.strengthBox(row), FromCp1252(figures->strengthText));
  }
  SetBoxText(c_.wageBox(row), FromCp1252(figures->wageText));
  c_.levelArrows(row)->setPosition(figures->levelTotal);
  ShowTeamSummaryOfRows(game, team, c_, locale_);
  // The ranks must follow this call, because they are read from the totals it computes; the other
  // way round they would show the standing before the change.
  ShowLeagueTotalsAgain(game, c_, locale_);
  ShowRanks(game, team, c_);
}

}  // namespace quintrell::editor
