// The Quintrell Editor — ending the program once the window has been painted.
#include "window/first_paint_exit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace quintrell::editor {
namespace {

class FirstPaintExit : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !quitting_) {
      quitting_ = true;
      QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool quitting_ = false;
};

}  // namespace

void ExitAfterFirstPaint(QWidget& window) {
  window.installEventFilter(new FirstPaintExit(&window));
}

}  // namespace quintrell::editor
