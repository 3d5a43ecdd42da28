// The Quintrell Editor — the window's handlers of the managed-club panel "Current Team Info.".
#include "managed/managed_area.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "editing/ground.h"
#include "editing/managed_team.h"
#include "text_codec.h"
#include "window/box_text.h"
#include "window/form_controls.h"
#include "window/up_down.h"
#include "window/window_state.h"

namespace quintrell::editor {
namespace {

// Carries edits from the managed-club panel into the loaded game and writes the resulting figures
// back to the boxes. Each handler runs from a control's signal, and the shared window state
// supplies the game and the club on show. The editing functions decide what is accepted; an empty
// result leaves the boxes alone. The button and the timer work as a pair that swaps a caption and
// restores it.
constexpr auto kClearInjuries = "Clear Injuries";
constexpr auto kDone = "Done!";

}  // namespace

ManagedArea::ManagedArea(WindowState& state, const FormControls& controls)
    : state_(state), c_(controls) {
  connect(c_.upDown[44], &UpDown::clicked, this, &ManagedArea::UpDown44Click);
  connect(c_.edit[63], &QLineEdit::textChanged, this, &ManagedArea::Edit63Change);
  connect(c_.edit[64], &QLineEdit::textChanged, this, &ManagedArea::Edit64Change);
  connect(c_.button[1], &QPushButton::clicked, this, &ManagedArea::Button1Click);
  connect(c_.timer1, &QTimer::timeout, this, &ManagedArea::Timer1Timer);
}

void ManagedArea::UpDown44Click() {
  if (!state_.game) return;
  const std::optional<ManagedPanel> panel = SetManagedTeam(*state_.game, c_.upDown[44]->position());
  if (!panel) return;
  SetBoxText(c_.edit[62], FromCp1252(panel->name));
  SetBoxText(c_.edit[63], QString::number(panel->balance));
}

// The balance box is rewritten with the figure the edit returns, which may differ from the typed
// text. Edit83 belongs to the club on show, which may be the managed one, so its balance is read
// again after the write.
void ManagedArea::Edit63Change() {
  if (!state_.game) return;
  Game& game = *state_.game;
  const FigureEdit edit = SetManagedBalance(game, ToCp1252(c_.edit[63]->text()));
  if (!edit.shown) return;
  SetBoxText(c_.edit[63], QString::number(*edit.shown));
  SetBoxText(c_.edit[83], QString::number(ClubBalance(game, state_.CurrentTeam)));
}

void ManagedArea::Edit64Change() {
  if (!state_.game) return;
  const FigureEdit edit = SetManagerRating(*state_.game, ToCp1252(c_.edit[64]->text()));
  if (edit.shown) SetBoxText(c_.edit[64], QString::number(*edit.shown));
}

void ManagedArea::Button1Click() {
  // A press while "Done!" shows clears again but does not restart the half second.
  if (!c_.timer1->isActive()) c_.timer1->start();
  if (state_.game) ClearInjuries(*state_.game);
  c_.button[1]->setText(QString::fromLatin1(kDone));
}

// Stopping the timer makes each start give a single tick and lets the next press of the button
// start it again.
void ManagedArea::Timer1Timer() {
  c_.button[1]->setText(QString::fromLatin1(kClearInjuries));
  c_.timer1->stop();
}

}  // namespace quintrell::editor
