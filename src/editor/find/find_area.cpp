// The Quintrell Editor — Edit › Find Player: any player's club shown by part of his name.
#include "find/find_area.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QVBoxLayout>

#include "editing/selection.h"
#include "reports/player_search.h"
#include "teamview/team_display.h"
#include "text_codec.h"
#include "window/form_controls.h"
#include "window/main_menu.h"
#include "window/window_lock.h"
#include "window/window_state.h"

namespace quintrell::editor {
namespace {

// Over the top of the managed club's panel, clear of the squad rows, the club line and the
// team's figures.
constexpr QRect kBoxGeometry(318, 386, 228, 58);

}  // namespace

// Runs a search whose only position is the selection itself: FindNext starts at the current team
// and selected row, and showing the hit moves both, so the next call goes on from there. The menu
// item opens the box, keys typed in its field arrive through eventFilter, and F3 elsewhere through
// a window shortcut. The last hit and the earlier focus are kept for CloseFindBox, which chooses
// by them where the keyboard goes.
FindArea::FindArea(WindowState& state, const FormControls& controls, const MainMenu& menu,
                   TeamDisplay& display, WindowLock& lock, QWidget* window)
    : QObject(window),
      state_(state),
      c_(controls),
      display_(display),
      lock_(lock),
      box_(new QFrame(window)),
      text_(new QLineEdit(box_)),
      status_(new QLabel(box_)) {
  box_->setObjectName(QStringLiteral("FindBox"));
  box_->setFrameShape(QFrame::Panel);
  box_->setFrameShadow(QFrame::Raised);
  box_->setAutoFillBackground(true);
  box_->setGeometry(kBoxGeometry);
  text_->setObjectName(QStringLiteral("FindText"));
  status_->setObjectName(QStringLiteral("FindStatus"));
  auto* label = new QLabel(QStringLiteral("Find Player:"), box_);
  label->setBuddy(text_);
  auto* line = new QHBoxLayout;
  line->addWidget(label);
  line->addWidget(text_, 1);
  auto* layout = new QVBoxLayout(box_);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(2);
  layout->addLayout(line);
  layout->addWidget(status_);
  box_->hide();
  text_->installEventFilter(this);
  // While the box is open F3 goes on searching from anywhere in the window, the found row's
  // boxes included.
  auto* again = new QShortcut(QKeySequence(Qt::Key_F3), window);
  connect(again, &QShortcut::activated, this, [this] {
    if (box_->isVisible()) FindNext();
  });
  connect(menu.findPlayer1, &QAction::triggered, this, &FindArea::FindPlayer1Click);
  connect(&lock_, &WindowLock::lockedNow, this, &FindArea::CloseFindBox);
}

void FindArea::FindPlayer1Click() {
  if (!state_.game || lock_.locked()) return;
  // Only a fresh opening notes the focus and drops the last hit. With the box already open the
  // focus may be its own field, which is no place to return to.
  if (!box_->isVisible()) {
    focusBefore_ = QApplication::focusWidget();
    found_.reset();
    status_->clear();
    box_->show();
  }
  box_->raise();
  text_->setFocus(Qt::ShortcutFocusReason);
  text_->selectAll();
}

// Slots and rows are separate numberings, joined by the name boxes' Tags: slot 7 shown in row 3
// gives 3. No selection, or a slot that no row shows, gives -1.
int FindArea::selectedRow() const {
  if (state_.SelectedSlot < 0 || state_.SelectedSlot >= numbers::kRows) return -1;
  for (int row = 0; row < numbers::kRows; ++row) {
    if (TagOf(c_.nameBox(row)) == state_.SelectedSlot) return row;
  }
  return -1;
}

void FindArea::FindNext() {
  if (!state_.game || lock_.locked()) return;
  const std::string text = ToCp1252(text_->text());
  const std::optional<PlayerFound> found =
      FindNextPlayer(*state_.game, text, state_.CurrentTeam, selectedRow());
  // A miss leaves the club on show and `found_` alone, so closing the box can still go to the
  // earlier hit.
  if (!found) {
    status_->setText(text_->text().isEmpty() ? QString()
                                             : QStringLiteral("No player's name contains this."));
    return;
  }
  display_.ShowClubWithPlayer(found->place.team, found->place.slot);
  found_ = found->place;
  status_->setText(found->wrapped ? QStringLiteral("Searched on from the first club again.")
                                  : QString());
}

void FindArea::CloseFindBox() {
  if (!box_->isVisible()) return;
  // Asked before hide(), since hiding the box takes the focus from its field and the answer would
  // then be lost.
  const bool hadKeyboard = box_->isAncestorOf(QApplication::focusWidget());
  box_->hide();
  if (!hadKeyboard || lock_.locked()) return;
  // The box that had the keyboard before may now show another club's player: the keyboard goes
  // to the found player's name instead, ready to be typed on.
  if (QLineEdit* name = foundNameBox()) {
    name->setFocus(Qt::OtherFocusReason);
    name->deselect();
    name->setCursorPosition(static_cast<int>(name->text().size()));
    return;
  }
  if (focusBefore_ && focusBefore_->isEnabled() && focusBefore_->isVisible()) {
    focusBefore_->setFocus(Qt::OtherFocusReason);
  }
}

// Team and slot must both still match: a hit in team 5, slot 3 no longer counts once team 6 is
// shown or another row is selected.
QLineEdit* FindArea::foundNameBox() const {
  if (!found_ || found_->team != state_.CurrentTeam) return nullptr;
  const int row = selectedRow();
  if (row < 0 || state_.SelectedSlot != found_->slot) return nullptr;
  QLineEdit* name = c_.nameBox(row);
  return name->isEnabled() && name->isVisible() ? name : nullptr;
}

bool FindArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched != text_ || event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Ctrl and Alt combinations stay with the field and the menus. Shift is not tested, so
  // Shift+Return searches too.
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F3:
      FindNext();
      return true;
    case Qt::Key_Escape:
      CloseFindBox();
      return true;
    default:
      return false;
  }
}

}  // namespace quintrell::editor
