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

}  // namespace quintrell::editor
