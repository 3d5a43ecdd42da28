// The Quintrell Editor — the window's two layouts.
#pragma once

#include <QSize>

class QMainWindow;

namespace quintrell::editor {

struct FormControls;
struct MainMenu;

/// The layouts are given as the window's outer size, frame and menu bar included. The client
/// area below the menu bar, where the controls lie, is the outer size less a fixed allowance for
/// the borders (3 pixels each side), the caption and the menu bar: 6 wide and 52 high, so that
/// the splash layout's client area is exactly the 256 × 192 picture. The menu bar then takes
/// its own height above that area, whatever the platform's style makes it.
inline constexpr QSize kFrameAllowance{6, 52};
inline constexpr QSize kSplashOuterSize{262, 244};
inline constexpr QSize kEditingOuterSize{553, 581};

/// The client area for an outer size.
[[nodiscard]] QSize ClientSize(QSize outerSize);

/// The picture shows, the boxes over it are hidden, the Save items, Edit and Options are absent.
void ShowSplashLayout(QMainWindow& window, const FormControls& controls, const MainMenu& menu);
/// Every control and menu shows; the picture is hidden.
void ShowEditingLayout(QMainWindow& window, const FormControls& controls, const MainMenu& menu);

}  // namespace quintrell::editor
