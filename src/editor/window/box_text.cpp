// The Quintrell Editor — setting an edit box's text from the program.
#include "window/box_text.h"

#include <QLineEdit>

namespace quintrell::editor {

void SetBoxText(QLineEdit* box, const QString& text) {
  if (box->text() == text) return;
  box->setText(text);
  box->setCursorPosition(0);
}

void RefillBoxText(QLineEdit* box, const QString& text) {
  // The same text set again changes nothing the handlers see and lays nothing out, but ends a
  // selection and the box's own undo, as the emptying did.
  box->setText(text);
  box->setCursorPosition(0);
}

}  // namespace quintrell::editor
