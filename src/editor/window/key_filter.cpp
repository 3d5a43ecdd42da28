// The Quintrell Editor — which typed characters reach an edit box.
#include "window/key_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace quintrell::editor {
namespace {

// Filters the key presses of watched boxes by a rule on single characters. The event filter sends
// Ctrl and Alt combinations on without their text, lets keys that type nothing pass, and tests the
// remaining text with the rule.
bool TypesNothing(int key) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return key >= Qt::Key_F1 && key <= Qt::Key_F35;
  }
}

}  // namespace

bool HasCommandModifier(const QKeyEvent& event) {
  return (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;
}

std::optional<QString> TypedCharacters(const QKeyEvent& event) {
  if (event.type() != QEvent::KeyPress || HasCommandModifier(event)) return std::nullopt;
  if (event.text().isEmpty() || TypesNothing(event.key())) return std::nullopt;
  return event.text();
}

QKeyEvent WithoutText(const QKeyEvent& event) {
  return QKeyEvent(event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
                   event.nativeVirtualKey(), event.nativeModifiers(), QString(),
                   event.isAutoRepeat(), static_cast<quint16>(event.count()), event.device());
}

bool IsDigitKey(QChar typed) {
  // Backspace arrives as character 8 in the event's text, so without this case the box could not
  // be corrected with it.
  return (typed >= QLatin1Char('0') && typed <= QLatin1Char('9')) || typed == QChar(8);
}

KeyFilter::KeyFilter(Rule rule, QObject* parent) : QObject(parent), rule_(rule) {}

void KeyFilter::watch(QWidget* box) {
  box->installEventFilter(this);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (HasCommandModifier(*key)) {
    // This also ends the recursion: the copy sent below passes through this same filter, arrives
    // here without text and goes on to the box.
    if (key->text().isEmpty()) return false;
    QKeyEvent plain = WithoutText(*key);
    QCoreApplication::sendEvent(watched, &plain);
    return true;
  }
  const std::optional<QString> typed = TypedCharacters(*key);
  if (!typed) return false;
  for (const QChar c : *typed) {
    // One refused character discards the whole press, since an event cannot be delivered in part.
    if (!rule_(c)) return true;
  }
  return false;
}

}  // namespace quintrell::editor
