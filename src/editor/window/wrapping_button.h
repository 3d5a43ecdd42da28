// The Quintrell Editor — a push button whose caption wraps onto more lines.
#pragma once

#include <QPushButton>

namespace quintrell::editor {

/// A QPushButton that breaks its caption at spaces when it does not fit on one line; text()
/// stays the caption as given.
class WrappingButton final : public QPushButton {
  Q_OBJECT

 public:
  WrappingButton(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quintrell::editor
