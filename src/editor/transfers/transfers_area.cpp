// The Quintrell Editor — the window's handlers of player selection and transfers.
#include "transfers/transfers_area.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "editing/selection.h"
#include "editing/transfers.h"
#include "game.h"
#include "image/player_pool.h"
#include "teamview/team_display.h"
#include "text_codec.h"
#include "transfers/destination_list.h"
#include "window/click_watcher.h"
#include "window/form_controls.h"
#include "window/window_lock.h"
#include "window/window_state.h"

namespace quintrell::editor {

// Takes a transfer from the click on a name box to the refreshed squad. The click lets the display
// set SelectedSlot, Button2Click copies it to transferSlot_ and opens the list, and the list's
// signals lead either to a pick or to a cancel. Both end in closeDestinationList, which undoes the
// lock; only a pick shows the team again, which clears the selection.
TransfersArea::TransfersArea(WindowState& state, const FormControls& controls, TeamDisplay& display,
                             WindowLock& lock, const Locale& locale)
    : state_(state),
      c_(controls),
      display_(display),
      lock_(lock),
      locale_(locale),
      clicks_(new ClickWatcher(this)) {
  for (int row = 0; row < numbers::kRows; ++row) clicks_->watch(c_.nameBox(row));
  connect(clicks_, &ClickWatcher::clicked, this,
          [this](QWidget* box) { Edit2Click(static_cast<QLineEdit*>(box)); });
  connect(c_.button[2], &QPushButton::clicked, this, &TransfersArea::Button2Click);
}

void TransfersArea::Edit2Click(QLineEdit* box) {
  display_.SelectRow(box);
}

void TransfersArea::Button2Click() {
  if (!state_.game) return;
  const int slot = state_.SelectedSlot;
  if (slot == kNoSlotSelected || slot == kEmptyRowSelected) return;
  transferSlot_ = slot;
  const Game& game = *state_.game;
  // With too small a squad, or no player in the slot, the press does nothing.
  if (SquadCount(game, state_.CurrentTeam) < kMinPlayersForTransfer) return;
  if (!SquadPlayer(game.image, game.tables, state_.CurrentTeam, transferSlot_)) return;
  ShowDestinationList();
}

void TransfersArea::ShowDestinationList() {
  // Made once and reused, so each signal is connected a single time and one pick makes one
  // transfer.
  if (list_ == nullptr) {
    list_ = new DestinationList(c_.client);
    connect(list_, &DestinationList::picked, this, &TransfersArea::DestinationListPick);
    connect(list_, &DestinationList::characterTyped, this, &TransfersArea::DestinationListKeyPress);
  }
  focusBefore_ = QApplication::focusWidget();
  list_->showLines(DestinationLines(*state_.game, state_.CurrentTeam, locale_));
  lock_.lock();
  list_->setFocus(Qt::OtherFocusReason);
  // The list keeps its scroll position while hidden: the first line, selected, is brought back
  // into sight, so that a double click on the top line seen picks that line.
  list_->setCurrentRow(0);
  list_->scrollToTop();
}

void TransfersArea::DestinationListKeyPress() {
  closeDestinationList();
}

void TransfersArea::DestinationListPick() {
  if (!state_.game) return;
  Game& game = *state_.game;
  const QListWidgetItem* line = list_->currentItem();
  // The club is found by the text of the line, turned back to Windows-1252. If none is found
  // nobody moves, yet the list still closes and the team is shown again.
  const std::optional<int> destination =
      FindDestination(game, state_.CurrentTeam, line ? ToCp1252(line->text()) : std::string());
  if (destination) TransferPlayer(game, state_.CurrentTeam, transferSlot_, *destination);
  closeDestinationList();
  RefreshingScope refreshing(state_);
  display_.ShowTeam();
}

void TransfersArea::closeDestinationList() {
  // Unlocking comes first, since the focus is given back only to a widget that is enabled.
  lock_.unlock();
  c_.button[5]->setEnabled(GoldenBootAvailable(state_.game->image));
  if (focusBefore_ && focusBefore_->isEnabled() && focusBefore_->isVisible()) {
    focusBefore_->setFocus(Qt::OtherFocusReason);
  }
  // Hidden last: Qt moves the focus on from a widget that is hidden while holding it, which could
  // land elsewhere than focusBefore_.
  list_->hide();
}

}  // namespace quintrell::editor
