// The Quintrell Editor — the undo and redo keys kept from the edit boxes' own undo.
#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace quintrell::editor {

/// An event filter over edit boxes: Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z (and the platform's own
/// undo and redo keys) are the window's Undo and Redo. A box with the keyboard would take them
/// for its own undo of its text first; here the shortcut is let through to the menu, and the
/// key itself never reaches the box, whether or not there is a step to undo.
class UndoKeys final : public QObject {
  Q_OBJECT

 public:
  explicit UndoKeys(QObject* parent);

  void watch(QWidget* box);
  [[nodiscard]] static bool IsUndoOrRedo(const QKeyEvent& key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace quintrell::editor
