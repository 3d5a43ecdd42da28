// The Quintrell Editor — what a typed figure's box shows once the core has taken its text.
#include "figures/figure_box.h"

#include <QLineEdit>

#include "commands/failure_text.h"
#include "prompts/prompts.h"
#include "window/box_text.h"

namespace quintrell::editor {

bool ShowFigureEdit(QLineEdit* box, const FigureEdit& edit, Prompts& prompts) {
  switch (edit.outcome) {
    case FigureOutcome::kNoPlayer:
      SetBoxText(box, QString());
      return false;
    case FigureOutcome::kNotANumber:
      prompts.error(PlatformFailureCaption(), NotAnIntegerText(box->text()));
      return false;
    default:
      break;
  }
  if (!edit.shown) return false;
  SetBoxText(box, QString::number(*edit.shown));
  return true;
}

QString NotAnIntegerText(const QString& text) {
  return QStringLiteral("'%1' is not a valid integer value.").arg(text);
}

}  // namespace quintrell::editor
