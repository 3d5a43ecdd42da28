// The Quintrell Editor — the window's handlers of the ground capacity, the gate and the balance.
#include "figures/ground_area.h"

#include <QLineEdit>

#include "editing/ground.h"
#include "editing/managed_team.h"
#include "figures/figure_box.h"
#include "text_codec.h"
#include "window/box_text.h"
#include "window/form_controls.h"
#include "window/up_down.h"
#include "window/window_state.h"

namespace quintrell::editor {

// Stores the current team's ground capacity, average gate and balance as their controls change.
// The arrows hand over a position, while the two boxes hand over their text and let ShowFigureEdit
// show the stored value or the failure.
GroundArea::GroundArea(WindowState& state, const FormControls& controls, Prompts& prompts)
    : state_(state), c_(controls), prompts_(prompts) {
  connect(c_.upDown[20], &UpDown::clicked, this, &GroundArea::UpDown20Click);
  connect(c_.edit[21], &QLineEdit::textChanged, this, &GroundArea::Edit21Change);
  connect(c_.edit[83], &QLineEdit::textChanged, this, &GroundArea::Edit83Change);
}

void GroundArea::UpDown20Click() {
  if (!state_.game) return;
  const std::optional<int> stored =
      SetGroundCapacity(*state_.game, state_.CurrentTeam, c_.upDown[20]->position());
  // The capacity is held in thousands: a stored 25 is shown as "25000".
  if (stored) SetBoxText(c_.edit[20], QString::number(*stored) + QStringLiteral("000"));
}

void GroundArea::Edit21Change() {
  if (!state_.game) return;
  QLineEdit* box = c_.edit[21];
  ShowFigureEdit(box, SetAverageGate(*state_.game, state_.CurrentTeam, ToCp1252(box->text())),
                 prompts_);
}

void GroundArea::Edit83Change() {
  if (!state_.game) return;
  Game& game = *state_.game;
  QLineEdit* box = c_.edit[83];
  // False means the box does not show a stored balance, so there is nothing to carry over to the
  // other box.
  if (!ShowFigureEdit(box, SetBalance(game, state_.CurrentTeam, ToCp1252(box->text())), prompts_)) {
    return;
  }
  // Box 63 shows the managed team's balance, which need not be the team on view, so it is read
  // from the game; without a managed team it stays as it is.
  const std::optional<int> managed = ManagedTeam(game.image);
  if (!managed) return;
  SetBoxText(c_.edit[63], QString::number(ClubBalance(game, *managed)));
}

}  // namespace quintrell::editor
