// The Quintrell Editor — a picture of the window, for the documentation.
#include "window/screenshot.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

namespace quintrell::editor {

bool SaveScreenshot(QWidget& window, const QString& path) {
  QApplication::processEvents();
  return window.grab().save(path, "PNG");
}

}  // namespace quintrell::editor
