// The Quintrell Editor — why an operation of `quintrell edit` was refused, in plain words.
#include <algorithm>

#include "edit_apply.h"
#include "editing/limits.h"

namespace quintrell::cli {

// Turns the outcomes of edits into the sentences a refusal prints, and reads whole numbers
// strictly for the argument and row parsers. A written figure gives nullopt, which means success
// to the caller, and an outcome that leaves the switch is reported as lying outside memory.
Applied FigureRefusal(const FigureEdit& edit, const QString& value, ValueRange range, int team,
                      int slot) {
  switch (edit.outcome) {
    case FigureOutcome::kWritten:
      return std::nullopt;
    case FigureOutcome::kEmpty:
      return QStringLiteral("the value is empty");
    case FigureOutcome::kNotANumber:
      return QStringLiteral("\"%1\" is not a whole number").arg(value);
    case FigureOutcome::kOutOfRange:
      return QStringLiteral("%1 is outside %2").arg(value, RangeText(range));
    case FigureOutcome::kNoPlayer:
      return NoPlayerIn(team, slot);
    case FigureOutcome::kNoManagedClub:
      return QStringLiteral("no club is managed");
    case FigureOutcome::kOutsideMemory:
      break;
  }
  return OutsideMemory("the field");
}

QString NoPlayerIn(int team, int slot) {
  return QStringLiteral("there is no player in slot %1 of team %2").arg(slot).arg(team);
}

QString OutsideMemory(const char* what) {
  return QStringLiteral("%1 lies outside memory (a damaged snapshot)").arg(QLatin1String(what));
}

QString Printable(const QString& text) {
  QString printable;
  for (const QChar c : text) {
    if (c.category() == QChar::Other_Control) {
      // Only the digits are put in upper case, so a line feed shows as \x0A and not \X0A. Control
      // characters end at U+009F, so two digits suffice.
      printable += QStringLiteral("\\x") +
                   QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    } else {
      printable += c;
    }
  }
  return printable;
}

std::optional<int> WholeNumberIn(const QString& text, int min, int max) {
  // A sign, a blank or a digit of another script is refused. The check for empty text is needed
  // because all_of is true for no characters.
  const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
  });
  if (!digits) return std::nullopt;
  // Nine digits hold no more than an int; a longer number, leading zeros aside, is too large.
  constexpr qsizetype kMaxDigits = 9;
  // Zeros go before the length is checked, so "0000000007" is 7, while "000" keeps one zero.
  QString significant = text;
  while (significant.size() > 1 && significant.front() == QLatin1Char('0'))
    significant.remove(0, 1);
  if (significant.size() > kMaxDigits) return std::nullopt;
  const int number = significant.toInt();
  if (number < min || number > max) return std::nullopt;
  return number;
}

}  // namespace quintrell::cli
