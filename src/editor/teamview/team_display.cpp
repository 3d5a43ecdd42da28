// The Quintrell Editor — the display of the current team.
#include "teamview/team_display.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editing/selection.h"
#include "reports/team_view.h"
#include "text_codec.h"
#include "window/form_controls.h"
#include "window/up_down.h"

namespace quintrell::editor {

// Puts the current team of the loaded game on show and keeps the shared window state in step with
// it. ShowTeam does the filling through the binder; ShowFirstTeam and ShowClub set CurrentTeam
// first, then call it under a RefreshingScope. Selecting a row afterwards updates SelectedSlot,
// the element counts and button 2.
void TeamDisplay::ShowTeam() {
  if (!state_.game) return;
  const TeamView view = quintrell::ShowTeam(*state_.game, state_.CurrentTeam, locale_);
  state_.SelectedSlot = kNoSlotSelected;
  filling_ = true;
  binder_.apply(view);
  filling_ = false;
  state_.CurrentLevels = view.currentLevels;
}

void TeamDisplay::ShowFirstTeam() {
  state_.CurrentTeam = 1;
  controls_.upDown[1]->setPosition(1);
  {
    RefreshingScope refreshing(state_);
    ShowTeam();
  }
  // ShowTeam returns early when no game is loaded, so the slot is cleared here for that case too.
  state_.SelectedSlot = kNoSlotSelected;
}

void TeamDisplay::ShowClub(int team) {
  state_.CurrentTeam = team;
  controls_.upDown[1]->setPosition(team);
  RefreshingScope refreshing(state_);
  ShowTeam();
}

void TeamDisplay::SelectRow(const QLineEdit* nameBox) {
  if (!state_.game) return;
  const PlayerSelection selection =
      SelectPlayer(*state_.game, state_.CurrentTeam, TagOf(nameBox), ToCp1252(nameBox->text()));
  if (selection.levels) {
    state_.CurrentLevels = *selection.levels;
    ShowElementCounts();
  } else {
    // Only the labels are emptied; CurrentLevels keeps the levels it held.
    EmptyElementCounts();
  }
  state_.SelectedSlot = selection.selectedSlot;
  controls_.button[2]->setText(FromCp1252(selection.button.caption));
  controls_.button[2]->setEnabled(selection.button.enabled);
}

void TeamDisplay::ShowClubWithPlayer(int team, int slot) {
  ShowClub(team);
  ShowBytesFree();
  if (slot < 0) return;
  // Rows are matched by the slot in their name box's tag, which need not equal the row number;
  // when no row carries it, the club stays shown with nobody selected.
  for (int row = 0; row < numbers::kRows; ++row) {
    const QLineEdit* nameBox = controls_.nameBox(row);
    if (TagOf(nameBox) == slot) {
      SelectRow(nameBox);
      return;
    }
  }
}

void TeamDisplay::ShowBytesFree() {
  // While the view is filled, a name box's change shows the line for an image that nothing has
  // changed since the view was made, and the fill writes the same line last.
  if (!state_.game || filling_) return;
  SetLabelText(controls_.label[1], FromCp1252(quintrell::ShowBytesFree(*state_.game)));
}

void TeamDisplay::ShowElementCounts() {
  const std::array<int, 4> counts = ElementCounts(state_.CurrentLevels);
  for (int i = 0; i < numbers::kElements; ++i) {
    SetLabelText(controls_.label[numbers::kCountLabel + i], QString::number(counts[i]));
  }
}

}  // namespace quintrell::editor
