// The Quintrell Editor — the keys that close a report list.
#include "lists/report_keys.h"

#include <QKeyEvent>

#include "window/key_filter.h"

namespace quintrell::editor {
namespace {

// Decides whether a key press closes a report list: one that types characters does, and so does
// Ctrl with a key accepted here.
bool TypesControlCharacterWithCtrl(int key) {
  switch (key) {
    case Qt::Key_BracketLeft:
    case Qt::Key_Backslash:
    case Qt::Key_BracketRight:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
      return true;
    default:
      return key >= Qt::Key_A && key <= Qt::Key_Z;
  }
}

}  // namespace

bool ClosesReportList(const QKeyEvent& event) {
  if (event.type() != QEvent::KeyPress) return false;
  if (TypedCharacters(event)) return true;
  const Qt::KeyboardModifiers held =
      event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // Ctrl must be held without Alt or Meta, while Shift is masked out: Ctrl+Shift+C passes this
  // test, Ctrl+Alt+C does not.
  return held == Qt::ControlModifier && TypesControlCharacterWithCtrl(event.key());
}

}  // namespace quintrell::editor
