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
  // A box that shows the text already, the caret at the start, with nothing selected or typed,
  // and not in the middle of a composition (it does not have the focus), is as the refill would
  // leave it. Otherwise the same text set again changes nothing the handlers see and lays
  // nothing out, but ends a selection and the box's own undo, as the emptying did.
  if (box->text() == text && box->cursorPosition() == 0 && !box->hasSelectedText() &&
      !box->isModified() && !box->isUndoAvailable() && !box->isRedoAvailable() &&
      !box->hasFocus()) {
    return;
  }
  box->setText(text);
  box->setCursorPosition(0);
}

}  // namespace quintrell::editor
