// The Quintrell Editor — the window disabled while a list laid over it is open.
#include "window/window_lock.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "window/form_controls.h"
#include "window/main_menu.h"
#include "window/shape.h"
#include "window/up_down.h"

namespace quintrell::editor {

// Disables a fixed set of controls and three menu trees, and later enables just those it had
// disabled itself. lock() collects them as guarded pointers, so one destroyed in the meantime is
// skipped by unlock(). Between the two calls an event filter on the top-level window claims Alt
// keys before they become shortcuts. The form and menu structures are held by reference and must
// outlive the lock.
WindowLock::WindowLock(const FormControls& controls, const MainMenu& menu)
    : controls_(controls), menu_(menu) {}

void WindowLock::lock() {
  if (locked_) return;
  locked_ = true;
  std::vector<QWidget*> set;
  for (QLineEdit* box : controls_.edit) set.push_back(box);
  for (UpDown* arrows : controls_.upDown) set.push_back(arrows);
  for (QPushButton* button : controls_.button) set.push_back(button);
  set.push_back(controls_.shape1);
  set.push_back(controls_.checkBox1);
  for (QWidget* widget : set) {
    // WA_ForceDisabled marks a widget disabled in its own right, not merely through its parent.
    // Such a widget is not recorded, so unlock() leaves it disabled.
    if (widget == nullptr || widget->testAttribute(Qt::WA_ForceDisabled)) continue;
    widget->setEnabled(false);
    widgets_.emplace_back(widget);
  }
  lockMenu(menu_.file1->menuAction());
  lockMenu(menu_.editMenu1->menuAction());
  lockMenu(menu_.options1->menuAction());
  window_ = controls_.client->window();
  window_->installEventFilter(this);
  emit lockedNow();
}

void WindowLock::lockMenu(QAction* menuAction) {
  // An action that is already disabled is not recorded, but its submenu is still walked, since the
  // items in it carry their own enabled state.
  if (menuAction->isEnabled()) {
    menuAction->setEnabled(false);
    actions_.emplace_back(menuAction);
  }
  if (QMenu* menu = menuAction->menu()) {
    for (QAction* item : menu->actions()) lockMenu(item);
  }
}

void WindowLock::unlock() {
  if (!locked_) return;
  locked_ = false;
  if (window_) window_->removeEventFilter(this);
  for (const QPointer<QWidget>& widget : widgets_) {
    if (widget) widget->setEnabled(true);
  }
  for (const QPointer<QAction>& action : actions_) {
    if (action) action->setEnabled(true);
  }
  // Emptied before unlocked() goes out, so that a handler calling lock() again starts with fresh
  // lists.
  widgets_.clear();
  actions_.clear();
  emit unlocked();
}

bool WindowLock::eventFilter(QObject*, QEvent* event) {
  // A key that no control took is offered to the window's shortcuts, the menu bar's included;
  // taking it here leaves it to the control with the keyboard.
  if (event->type() != QEvent::ShortcutOverride) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool alt = (key->modifiers() & Qt::AltModifier) != 0 || key->key() == Qt::Key_Alt ||
                   key->key() == Qt::Key_Meta;
  if (!alt) return false;
  event->accept();
  return true;
}

}  // namespace quintrell::editor
