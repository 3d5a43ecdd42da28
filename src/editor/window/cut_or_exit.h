// The Quintrell Editor — Ctrl+X: Cut in a box with selected text, "Exit" everywhere else.
#pragma once

#include <QObject>

class QLineEdit;

namespace quintrell::editor {

/// Ctrl+X is both the desktop's Cut and the shortcut of "Exit". In a watched box that can be
/// edited and has selected text it cuts, as Ctrl+C and Ctrl+V copy and paste there, and the cut
/// changes the box's text as typing does; in a box that cannot be edited, where there is no
/// Cut, it does nothing; in a box without a selection, or outside a box, it reaches the menu as
/// "Exit".
class CutOrExit final : public QObject {
  Q_OBJECT

 public:
  explicit CutOrExit(QObject* parent);

  void watch(QLineEdit* box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace quintrell::editor
