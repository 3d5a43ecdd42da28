// The Quintrell Editor — ending the program once the window has been painted.
#pragma once

#include <QObject>

class QWidget;

namespace quintrell::editor {

/// Ends the application once `window` has been painted for the first time (after the whole
/// paint, from the event loop): the program's start measured to its first painted view.
void ExitAfterFirstPaint(QWidget& window);

}  // namespace quintrell::editor
