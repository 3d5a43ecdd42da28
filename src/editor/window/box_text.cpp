// The Quintrell Editor — setting an edit box's text from the program.
#include "window/box_text.h"

#include <QLineEdit>

namespace quintrell::editor {

void SetBoxText(QLineEdit* box, const QString& text) {
  if (box->text() == text) return;
  box->setText(text);
  box->setCursorPosition(0);
}

}  // namespace quintrell::editor
