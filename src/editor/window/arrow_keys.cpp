// The Quintrell Editor — Up and Down in a box beside an up-down control click its arrows.
#include "window/arrow_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "window/form_controls.h"
#include "window/up_down.h"

namespace quintrell::editor {
namespace {

void SendMouse(UpDown* arrows, QEvent::Type type, QPoint at) {
  const QPointF local(at);
  // The button state goes with the event type, as Qt reports a real mouse: the left button is held
  // during the press and no longer during the release.
  QMouseEvent event(type, local, arrows->mapToGlobal(local), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(arrows, &event);
}

}  // namespace

ArrowKeys::ArrowKeys(QObject* parent) : QObject(parent) {}

void ArrowKeys::pair(QLineEdit* box, UpDown* arrows) {
  if (box == nullptr || arrows == nullptr) return;
  // Keyed by box, so several boxes may share one control, while pairing a box again replaces its
  // control. The hash holds plain pointers, so a paired control has to outlive the key presses of
  // its box.
  arrowsOf_.insert(box, arrows);
  box->installEventFilter(this);
}

bool ArrowKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Only these four modifiers count. The keypad flag, which Qt may set on arrow keys, is masked
  // out and does not stop the click.
  const Qt::KeyboardModifiers held = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                                         Qt::ShiftModifier | Qt::MetaModifier);
  if (held != Qt::NoModifier || (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down)) {
    return false;
  }
  UpDown* arrows = arrowsOf_.value(watched);
  if (arrows == nullptr) return false;
  if (arrows->isEnabled() && arrows->isVisible()) {
    const UpDown::Direction direction =
        key->key() == Qt::Key_Up ? UpDown::Direction::kUp : UpDown::Direction::kDown;
    // Taken once before the press, so that press and release land on the same point.
    const QPoint middle = arrows->arrowRect(direction).center();
    SendMouse(arrows, QEvent::MouseButtonPress, middle);
    SendMouse(arrows, QEvent::MouseButtonRelease, middle);
  }
  // The key is consumed even when the control took no click, so the box never handles a plain Up
  // or Down itself.
  return true;
}

void PairArrowKeys(const FormControls& c, ArrowKeys& keys) {
  keys.pair(c.edit[1], c.upDown[1]);
  // Strength and wage of a row share one control: Up in either box clicks the same arrow.
  for (int row = 0; row < numbers::kRows; ++row) {
    keys.pair(c.strengthBox(row), c.levelArrows(row));
    keys.pair(c.wageBox(row), c.levelArrows(row));
  }
  keys.pair(c.edit[20], c.upDown[20]);
  for (int i = 0; i < numbers::kElements; ++i) {
    keys.pair(c.edit[numbers::kWageElementBox + i], c.upDown[numbers::kWageArrows + i]);
    keys.pair(c.edit[numbers::kValuationElementBox + i], c.upDown[numbers::kValuationArrows + i]);
  }
  keys.pair(c.edit[62], c.upDown[44]);
}

}  // namespace quintrell::editor
