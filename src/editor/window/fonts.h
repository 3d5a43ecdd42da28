// The Quintrell Editor — the window's fonts.
#pragma once

#include <QFont>

namespace quintrell::editor {

/// Arial bold, `pixels` high. Its texts are laid out without shaping: the window's Latin texts
/// need none, and every box and label of a team change is laid out again.
[[nodiscard]] QFont ArialBold(int pixels);

/// Where Arial is not installed, a font of about its width takes its place (a metric twin if
/// there is one, else a condensed sans serif), so that the texts fit the boxes and lines laid
/// out for Arial. Idempotent.
void InstallFontFallbacks();

}  // namespace quintrell::editor
