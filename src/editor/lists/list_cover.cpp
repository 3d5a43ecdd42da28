// The Quintrell Editor — what opening and closing a report list does to the window around it.
#include "lists/list_cover.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "reports/rankings.h"
#include "teamview/team_display.h"
#include "window/form_controls.h"
#include "window/window_lock.h"
#include "window/window_state.h"

namespace quintrell::editor {

// Lays a report list over the team view and later takes it away. The two calls form a pair: open
// notes the focused widget and locks the window, and close unlocks it, clears the player
// selection, shows the team afresh and returns the keyboard.
ListCover::ListCover(WindowState& state, const FormControls& controls, TeamDisplay& display,
                     WindowLock& lock)
    : state_(state), c_(controls), display_(display), lock_(lock) {}

void ListCover::showCoveredControls(bool visible) {
  c_.edit[1]->setVisible(visible);
  c_.label[13]->setVisible(visible);
  c_.label[14]->setVisible(visible);
}

void ListCover::open(QWidget* list) {
  // Read before the list is given the keyboard, or the list itself would be remembered.
  focusBefore_ = QApplication::focusWidget();
  list->show();
  list->raise();
  showCoveredControls(false);
  lock_.lock();
  list->setFocus(Qt::OtherFocusReason);
}

void ListCover::close(QWidget* list) {
  list->hide();
  showCoveredControls(true);
  lock_.unlock();
  if (state_.game) c_.button[5]->setEnabled(GoldenBootRule(state_.game->image));
  state_.SelectedSlot = kNoSlotSelected;
  c_.button[2]->setEnabled(false);
  c_.button[2]->setText(QStringLiteral("Transfer"));
  {
    RefreshingScope refreshing(state_);
    display_.ShowTeam();
  }
  // The pointer reads null if the widget has been destroyed meanwhile; a disabled or hidden widget
  // is passed over too.
  if (focusBefore_ && focusBefore_->isEnabled() && focusBefore_->isVisible()) {
    focusBefore_->setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace quintrell::editor
