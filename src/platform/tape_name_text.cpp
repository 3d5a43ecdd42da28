// The Quintrell Editor — the characters a tape name typed by the user cannot have.
#include "tape_name_text.h"

#include <QStringList>

#include "files/tape.h"
#include "text_codec.h"

namespace quintrell {
namespace {

// A character as a sentence shows it: a control character as \xNN, so that it can be seen.
QString Shown(char32_t code) {
  if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
    return QStringLiteral("\\x") +
           QStringLiteral("%1").arg(static_cast<uint>(code), 2, 16, QLatin1Char('0')).toUpper();
  }
  return QString::fromUcs4(&code, 1);
}

}  // namespace

std::optional<QString> TapeNameCharacterRefusal(const QString& typed) {
  QStringList unfit;
  for (const char32_t code : typed.toUcs4()) {
    const std::optional<std::string> byte = ToCp1252Exactly(QString::fromUcs4(&code, 1));
    if (byte && TapeNameCanHold(static_cast<std::uint8_t>(byte->front()))) continue;
    const QString quoted = QLatin1Char('"') + Shown(code) + QLatin1Char('"');
    if (!unfit.contains(quoted)) unfit << quoted;
  }
  if (unfit.isEmpty()) return std::nullopt;
  return QStringLiteral(
             "The tape name cannot hold %1: the tape keeps one byte for each character of the "
             "name, and takes only letters, digits, spaces, punctuation and the other printable "
             "characters of Windows-1252.")
      .arg(unfit.join(QStringLiteral(", ")));
}

}  // namespace quintrell
