// The Quintrell Editor — the floor of the editor's start: a bare Qt Widgets program with a main
// window, a menu bar and as many line edits as the editing layout has (87), shown, painted
// once, and ended as the editor ends with --exit-after-first-paint.
//
// With --editor-fonts the same window uses the fonts of the editor's layout: the window's
// "MS Sans Serif" of 11 pixels, and boxes in bold Arial of 16, 13, 11 and 9 pixels holding
// names in capitals, so that bench/ratios can show what the fonts alone cost.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstring>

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
  const bool editorFonts = argc > 1 && std::strcmp(argv[1], "--editor-fonts") == 0;
  QApplication application(argc, argv);
  QMainWindow window;
  if (editorFonts) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    window.setFont(font);
  }
  window.menuBar()->addMenu(QStringLiteral("File"));
  window.menuBar()->addMenu(QStringLiteral("Options"));
  auto* client = new QWidget(&window);
  window.setCentralWidget(client);
  for (int i = 0; i < kLineEdits; ++i) {
    auto* box = new QLineEdit(QString::number(i), client);
    box->setGeometry(8 + 60 * (i % 9), 8 + 27 * (i / 9), 58, 27);
    if (editorFonts) {
      constexpr int kPixels[] = {16, 13, 11, 9};
      QFont font(QStringLiteral("Arial"));
      font.setPixelSize(kPixels[i % 4]);
      font.setBold(true);
      font.setStyleStrategy(QFont::PreferNoShaping);
      box->setFont(font);
      // Capitals and digits, as the team view shows them: each box a slice of a pangram.
      const QString letters =
          QStringLiteral("THE QUICK BROWN FOX JUMPS OVER A LAZY DOG 1234567890");
      box->setText(letters.mid(i % 40, 8));
    }
  }
  window.resize(553, 581);
  QuitAfterFirstPaint quit;
  window.installEventFilter(&quit);
  window.show();
  return QApplication::exec();
}
