// The Quintrell Editor — the undo and redo keys kept from the edit boxes' own undo.
#include "history/undo_keys.h"

#include <QKeyEvent>
#include <QWidget>

namespace quintrell::editor {

UndoKeys::UndoKeys(QObject* parent) : QObject(parent) {}

void UndoKeys::watch(QWidget* box) {
  box->installEventFilter(this);
}

bool UndoKeys::IsUndoOrRedo(const QKeyEvent& key) {
  const QKeyCombination combination = key.keyCombination();
  return combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Z) ||
         combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
         combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
         key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo);
}

bool UndoKeys::eventFilter(QObject*, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
  if (!IsUndoOrRedo(*static_cast<QKeyEvent*>(event))) return false;
  // Not taking the override leaves the key to the window's shortcuts; a key press that still
  // arrives (no step to undo, so no enabled shortcut) is dropped.
  event->setAccepted(type == QEvent::KeyPress);
  return true;
}

}  // namespace quintrell::editor
