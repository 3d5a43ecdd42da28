// The Quintrell Editor — the program's icon.
#pragma once

#include <QIcon>
#include <QImage>
#include <array>

namespace quintrell::editor {

/// The sizes the icon is drawn in, in pixels square.
inline constexpr std::array<int, 6> kIconSizes = {16, 32, 48, 64, 128, 256};

/// The icon in the Spectrum's manner: an 8-bit palette image of the 16 display colours in which
/// every 8 × 8 cell of the design holds one ink and one paper colour. A bright yellow "Q" on blue
/// over a striped pitch with the ball on its centre spot. The design is 32 pixels square,
/// enlarged by whole pixels for 64, 128 and 256; 16 and 48 (three times 16) have a design of
/// their own, 16 pixels square. Any other size gives a null image.
[[nodiscard]] QImage PaintEditorIcon(int size);

/// The icon in every size, for the window.
[[nodiscard]] QIcon EditorIcon();

}  // namespace quintrell::editor
