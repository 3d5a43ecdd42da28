// The Quintrell Editor — what a typed figure's box shows once the core has taken its text.
#pragma once

#include <QString>

#include "editing/figure_edit.h"

class QLineEdit;

namespace quintrell::editor {

class Prompts;

/// A figure box after its edit: the stored value when the core gives one (a number out of range
/// is replaced at once, through SetBoxText); emptied when its row holds no player; for a text
/// that is not a whole number, the platform's message of a failed conversion, the box keeping
/// the text. An empty box and a field outside memory leave the box alone. True when the box
/// shows the stored value.
bool ShowFigureEdit(QLineEdit* box, const FigureEdit& edit, Prompts& prompts);

/// The platform's message for a text that is no whole number: "'12a' is not a valid integer
/// value."
[[nodiscard]] QString NotAnIntegerText(const QString& text);

}  // namespace quintrell::editor
