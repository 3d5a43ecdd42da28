// The Quintrell Editor — the hint window of the rankings list.
#include "hints/hint_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolTip>

#include "text_codec.h"

namespace quintrell::editor {

// Shows the report text in a label that is its own top-level window, sized to the text and kept on
// the screen under the given point.
HintWindow::HintWindow(QWidget* owner)
    : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                        Qt::WindowDoesNotAcceptFocus) {
  setObjectName(QStringLiteral("HintWindow"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
  setPalette(QToolTip::palette());
  setAutoFillBackground(true);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setMargin(2);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void HintWindow::showText(std::string_view text, QPoint globalPosition) {
  QString shown = FromCp1252(text);
  // A plain-text label breaks lines at LF, not at CR.
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  setText(shown);
  // Must precede the clamping, which uses the new width and height.
  adjustSize();
  QPoint at = globalPosition;
  if (const QScreen* screen = QGuiApplication::screenAt(globalPosition)) {
    const QRect room = screen->geometry();
    // On a screen spanning 0 to 1919, a hint 200 wide goes no further right than 1720. The outer
    // max wins, so an oversized hint keeps its left edge visible.
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - height())));
  }
  move(at);
  show();
  raise();
}

}  // namespace quintrell::editor
