// The Quintrell Editor — the floor of the editor's start: a bare Qt Widgets program with a main
// window, a menu bar and as many line edits as the editing layout has (87), shown, painted
// once, and ended as the editor ends with --exit-after-first-paint.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

namespace {

// Ends the program once the window has been painted for the first time.
class QuitAfterFirstPaint : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !quitting_) {
      quitting_ = true;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool quitting_ = false;
};

constexpr int kLineEdits = 87;

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("File"));
  window.menuBar()->addMenu(QStringLiteral("Options"));
  auto* client = new QWidget(&window);
  window.setCentralWidget(client);
  for (int i = 0; i < kLineEdits; ++i) {
    auto* box = new QLineEdit(QString::number(i), client);
    box->setGeometry(8 + 60 * (i % 9), 8 + 27 * (i / 9), 58, 27);
  }
  window.resize(553, 581);
  QuitAfterFirstPaint quit;
  window.installEventFilter(&quit);
  window.show();
  return QApplication::exec();
}
