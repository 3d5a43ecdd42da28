// The Quintrell Editor — the click event of controls that have none of their own.
#include "window/click_watcher.h"

#include <QMouseEvent>
#include <QWidget>

namespace quintrell::editor {

// Turns the raw mouse events of watched controls into one clicked signal. A left press stores the
// control in pressed_, and the matching release reports it if the pointer is still inside; the
// filter returns false throughout, so the controls still get their events.
ClickWatcher::ClickWatcher(QObject* parent) : QObject(parent) {}

void ClickWatcher::watch(QWidget* control) {
  control->installEventFilter(this);
}

bool ClickWatcher::eventFilter(QObject* watched, QEvent* event) {
  auto* control = qobject_cast<QWidget*>(watched);
  if (control == nullptr) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) pressed_ = control;
      break;
    case QEvent::MouseButtonDblClick:
      // The release that ends a double click now finds no pressed control and reports nothing.
      pressed_ = nullptr;
      break;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton || pressed_ != control) break;
      pressed_ = nullptr;
      if (control->rect().contains(mouse->position().toPoint())) emit clicked(control);
      break;
    }
    default:
      break;
  }
  return false;
}

}  // namespace quintrell::editor
