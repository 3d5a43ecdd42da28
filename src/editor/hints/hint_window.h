// The Quintrell Editor — the hint window of the rankings list.
#pragma once

#include <QLabel>
#include <QPoint>
#include <string_view>

namespace quintrell::editor {

/// A small frameless window in the colours of the desktop's tool tips, Arial 8 points bold,
/// sized to its text. Unlike a tool tip it stays until it is hidden: no timer hides it. It
/// never takes the keyboard or the mouse, which go on to the list below it.
class HintWindow final : public QLabel {
  Q_OBJECT

 public:
  explicit HintWindow(QWidget* owner);

  /// Shows `text` (Windows-1252, lines separated by CR) with its top left corner at
  /// `globalPosition`, moved back onto the screen where it would leave it.
  void showText(std::string_view text, QPoint globalPosition);
};

}  // namespace quintrell::editor
