// The Quintrell Editor — the window kept inside the screen.
#include "window/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace quintrell::editor {
namespace {

// Fits a window's frame into the screen's available area one axis at a time, and moves the window
// only if its place changes.
int Inside(int start, int length, int areaStart, int areaLength) {
  if (length > areaLength) return areaStart;
  // With start 1800, length 400 and an area of 0 to 1920, the result is 1520. The check above
  // keeps the upper bound from falling below the lower, which std::clamp requires.
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

QPoint InsideArea(const QRect& frame, const QRect& area) {
  return {Inside(frame.x(), frame.width(), area.x(), area.width()),
          Inside(frame.y(), frame.height(), area.y(), area.height())};
}

void KeepInsideScreen(QWidget& window, QSize frameAllowance) {
  QRect frame = window.frameGeometry();
  if (frame.size() == window.size()) frame.setSize(window.size() + frameAllowance);
  QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
  if (screen == nullptr) screen = window.screen();
  if (screen == nullptr) return;
  const QPoint place = InsideArea(frame, screen->availableGeometry());
  if (place != frame.topLeft()) window.move(place);
}

}  // namespace quintrell::editor
