// The Quintrell Editor — the window's fonts.
#include "window/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace quintrell::editor {

// Builds the window's bold Arial and registers substitute families for machines that lack it.
QFont ArialBold(int pixels) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(true);
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

void InstallFontFallbacks() {
  const QString arial = QStringLiteral("Arial");
  // Substitutes already registered for Arial, by an earlier call or otherwise, are left as they
  // are.
  if (QFontDatabase::hasFamily(arial) || !QFont::substitutes(arial).isEmpty()) return;
  QFont::insertSubstitutions(arial, {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                     QStringLiteral("DejaVu Sans Condensed")});
}

}  // namespace quintrell::editor
