// The Quintrell Editor — the user's inputs to the window, as they arrive.
#include "history/input_watch.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace quintrell::editor {
namespace {

// An event filter on the whole application sorts events before their receivers see them. The types
// listed here are reported through inputArriving, a loss of focus through focusLeft, and the rest
// are let by. Receivers outside the watched window are ignored, and eventFilter returns false on
// every path, so no event is withheld.
bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

}  // namespace

InputWatch::InputWatch(QWidget* window, QObject* parent) : QObject(parent), window_(window) {
  QCoreApplication::instance()->installEventFilter(this);
}

InputWatch::~InputWatch() {
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->removeEventFilter(this);
  }
}

// Climbs the parent chain, which runs on through separate windows such as a pop-up menu parented
// to the window.
bool InputWatch::BelongsTo(const QWidget* window, const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (w == window) return true;
  }
  return false;
}

bool InputWatch::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool input = IsInput(type);
  if (!input && type != QEvent::FocusOut) return false;
  if (!watched->isWidgetType() || !window_) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (!BelongsTo(window_, widget)) return false;
  if (input) {
    // An event at the same address as the last one, now at an ancestor of its receiver, is that
    // input being passed up. The address alone would not do, since a later event can reuse it.
    if (event == lastEvent_ && lastReceiver_ && widget->isAncestorOf(lastReceiver_)) return false;
    lastEvent_ = event;
    lastReceiver_ = widget;
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::MouseButtonDblClick;
    emit inputArriving(widget, mouse);
  } else if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    emit focusLeft();
  }
  return false;
}

}  // namespace quintrell::editor
