// The Quintrell Editor — Ctrl+X: Cut in a box with selected text, "Exit" everywhere else.
#include "window/cut_or_exit.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace quintrell::editor {

CutOrExit::CutOrExit(QObject* parent) : QObject(parent) {}

void CutOrExit::watch(QLineEdit* box) {
  box->installEventFilter(this);
}

bool CutOrExit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->keyCombination() != QKeyCombination(Qt::ControlModifier, Qt::Key_X)) return false;
  const auto* box = qobject_cast<QLineEdit*>(watched);
  // A box that cannot be edited has no Cut: the key does nothing there.
  if (box != nullptr && (box->isReadOnly() || box->hasSelectedText())) {
    event->accept();
    return true;
  }
  // Left to the shortcut: the box would otherwise claim the key as Cut.
  event->ignore();
  return true;
}

}  // namespace quintrell::editor
