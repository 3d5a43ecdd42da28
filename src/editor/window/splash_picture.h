// The Quintrell Editor — the picture of the splash layout.
#pragma once

#include <QImage>
#include <QLabel>

namespace quintrell::editor {

inline constexpr int kSplashWidth = 256;
inline constexpr int kSplashHeight = 192;

/// A 256 × 192 picture in the Spectrum's manner, an 8-bit palette image of the 16 display
/// colours: every 8 × 8 cell holds just one ink and one paper colour. A chunky title over a
/// football pitch with two players and the ball, and the key that loads a snapshot.
[[nodiscard]] QImage PaintSplashPicture();

/// The window's picture, `Image1`: a label that paints the picture the first time it is shown,
/// so that a window opened with a snapshot, which never shows it, never paints it.
class SplashLabel final : public QLabel {
 public:
  explicit SplashLabel(QWidget* parent) : QLabel(parent) {}

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace quintrell::editor
