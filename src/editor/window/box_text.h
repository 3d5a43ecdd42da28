// The Quintrell Editor — setting an edit box's text from the program.
#pragma once

#include <QString>

class QLineEdit;

namespace quintrell::editor {

/// How the program fills a box, as the platform's edit boxes behave: when `text` equals the
/// box's text nothing happens (no change event, the caret stays); otherwise the text is replaced
/// (the change handler runs) and the caret goes to the start, so a long text shows its first
/// letters.
void SetBoxText(QLineEdit* box, const QString& text);

/// A box left as emptying it and then filling it with `text` would leave it (the caret at the
/// start, nothing selected, the box's own undo forgotten), but changed only when its text
/// differs: a box that already shows `text` is not laid out again and its change handler does
/// not run. For boxes whose handlers do nothing with the empty text nor with their own text
/// shown again.
void RefillBoxText(QLineEdit* box, const QString& text);

}  // namespace quintrell::editor
