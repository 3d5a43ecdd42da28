// The Quintrell Editor — a picture of the window, for the documentation.
#pragma once

#include <QString>

class QWidget;

namespace quintrell::editor {

/// Lets pending layout and paint events run, then saves the window's own drawing (menu bar and
/// client area, without the platform's frame) as a PNG. False when the file cannot be written.
bool SaveScreenshot(QWidget& window, const QString& path);

}  // namespace quintrell::editor
