// The Quintrell Editor — the window's handlers of the club name, the player names and the
// club colour.
#include "names/names_area.h"

#include <QLineEdit>
#include <QPushButton>

#include "editing/names.h"
#include "editing/selection.h"
#include "reports/team_view.h"
#include "teamview/team_display.h"
#include "text_codec.h"
#include "window/box_text.h"
#include "window/form_controls.h"
#include "window/key_filter.h"
#include "window/shape.h"
#include "window/team_items.h"
#include "window/window_state.h"

namespace quintrell::editor {

// Writes names and the club colour into the loaded game as the user edits them. Typed characters
// pass the key filter first, then the box's textChanged signal leads to a handler that converts
// the text, stores it and updates the controls that depend on it. The handlers check the text
// again themselves, because text can change without a key press. The Refreshing flag marks changes
// made by the program, which must not be stored as edits.
NamesArea::NamesArea(WindowState& state, const FormControls& controls, const MainMenu& menu,
                     TeamDisplay& display)
    : state_(state),
      c_(controls),
      menu_(menu),
      display_(display),
      keyFilter_(new KeyFilter(&NamesArea::Edit1KeyPress, this)) {
  keyFilter_->watch(c_.edit[1]);
  connect(c_.edit[1], &QLineEdit::textChanged, this, &NamesArea::Edit1Change);
  for (int row = 0; row < numbers::kRows; ++row) {
    QLineEdit* box = c_.nameBox(row);
    keyFilter_->watch(box);
    // The box is captured by value so that one handler can serve all rows; its tag later tells
    // which row it is.
    connect(box, &QLineEdit::textChanged, this, [this, box] { Edit2Change(box); });
  }
  connect(c_.shape1, &Shape::mousePressed, this, &NamesArea::Shape1MouseDown);
}

bool NamesArea::Edit1KeyPress(QChar typed) {
  const char16_t c = typed.unicode();
  // Code 8 is Backspace. Digits are refused, so "7" never reaches a box.
  return c == 8 || c == u' ' || c == u'\'' || c == u'-' || c == u'.' || (c >= u'A' && c <= u'Z') ||
         (c >= u'a' && c <= u'z') || c == u']' || c == u'`';
}

void NamesArea::Edit1Change() {
  if (state_.Refreshing || !state_.game) return;
  QLineEdit* box = c_.edit[1];
  // An emptied box leaves the stored name as it was, so the user can clear it and type a new one.
  if (box->text().isEmpty()) return;
  // Read before setText, which puts the caret at the end of the text.
  const int caret = box->cursorPosition();
  const std::optional<std::string> typed = ToCp1252Exactly(box->text());
  if (!typed) return;
  Game& game = *state_.game;
  const int team = state_.CurrentTeam;
  const NameEdit edit = SetClubName(game, team, *typed);
  if (edit.outcome != NameOutcome::kWritten) return;
  SetTeamItemCaption(menu_, team, game.teamCaption[static_cast<std::size_t>(team)]);
  const QString normalised = FromCp1252(edit.normalised);
  // setText below raises textChanged and enters this handler again; that nested call returns here
  // once the text equals its normalised form.
  if (box->text() == normalised) return;
  box->setText(normalised);
  box->setCursorPosition(caret);
}

// While Refreshing, nothing is stored but the dependent controls are still updated. An ignored
// edit skips that update too, while a row without a player has its box emptied first.
void NamesArea::Edit2Change(QLineEdit* box) {
  if (!state_.game) return;
  if (!state_.Refreshing) {
    const std::optional<std::string> typed = ToCp1252Exactly(box->text());
    if (!typed) return;
    const NameEdit edit = SetPlayerName(*state_.game, state_.CurrentTeam, TagOf(box), *typed);
    if (edit.outcome == NameOutcome::kIgnored) return;
    if (edit.outcome == NameOutcome::kNotAPlayer) SetBoxText(box, QString());
  }
  nameTail(box);
}

// Needs a loaded game, which Edit2Change has checked. It runs after the name is stored, so the
// bytes-free line reflects the new name. Without a result the button keeps its caption and state.
void NamesArea::nameTail(QLineEdit* box) {
  display_.ShowBytesFree();
  const std::optional<TransferButton> button = TransferButtonAfterRename(
      *state_.game, state_.CurrentTeam, state_.SelectedSlot, TagOf(box), ToCp1252(box->text()));
  if (!button) return;
  QPushButton* transfer = c_.button[2];
  transfer->setText(FromCp1252(button->caption));
  transfer->setEnabled(button->enabled);
}

// The colour is changed in the game first, and the swatch is then painted from the ink returned;
// no result leaves it as it was.
void NamesArea::Shape1MouseDown(Qt::MouseButton) {
  if (!state_.game) return;
  const std::optional<int> ink = CycleClubColour(*state_.game, state_.CurrentTeam);
  if (!ink) return;
  const Rgb colour = ZxPalette(*ink);
  c_.shape1->setBrushColour(QColor(colour.red, colour.green, colour.blue));
}

}  // namespace quintrell::editor
