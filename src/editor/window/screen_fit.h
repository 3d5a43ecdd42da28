// The Quintrell Editor — the window kept inside the screen.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace quintrell::editor {

/// Where a window whose frame is `frame` goes within the screen's available `area`: where it
/// is when it lies wholly inside; else moved just far enough to lie inside, along each
/// direction in which it fits; along one in which it does not, against the area's left or top
/// edge, so that its title bar and its menus stay in view. Returns the frame's new top left.
[[nodiscard]] QPoint InsideArea(const QRect& frame, const QRect& area);

/// Moves `window` (a top-level window) inside the available area of the screen it lies on, by
/// InsideArea. Before the window has a frame of its own, the frame is taken as the window
/// with `frameAllowance` around it (the title bar and the borders).
void KeepInsideScreen(QWidget& window, QSize frameAllowance);

}  // namespace quintrell::editor
