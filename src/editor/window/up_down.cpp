// The Quintrell Editor — a pair of stacked arrow buttons holding a position within a range.
#include "window/up_down.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>

namespace quintrell::editor {
namespace {

// The delays of a held push button: the first repeat after 300 ms, then one every 100 ms.
constexpr int kRepeatDelay = 300;
constexpr int kRepeatInterval = 100;

}  // namespace

UpDown::UpDown(int min, int max, int position, QWidget* parent)
    : QWidget(parent), min_(min), max_(max), position_(position) {
  // bounded() reads min_ and max_, so the position is corrected here, once both are set: bounds 1
  // and 10 with position 0 start at 1.
  position_ = bounded(position);
  // A click leaves the keyboard with whichever control has it.
  setFocusPolicy(Qt::NoFocus);
  // Asks Qt for the hover events that event() turns into hovered_; without mouse tracking, mouse
  // moves arrive only while a button is held.
  setAttribute(Qt::WA_Hover);
}

QRect UpDown::arrowRect(Direction direction) const {
  // With an odd height the lower arrow gets the extra row: of 25 rows, 0 to 11 are the upper arrow
  // and 12 to 24 the lower, with no gap between them.
  const int upper = height() / 2;
  return direction == Direction::kUp ? QRect(0, 0, width(), upper)
                                     : QRect(0, upper, width(), height() - upper);
}

void UpDown::setRange(int min, int max) {
  min_ = min;
  max_ = max;
  position_ = bounded(position_);
}

void UpDown::setPosition(int position) {
  position_ = bounded(position);
}

void UpDown::click(Direction direction) {
  const int step = direction == Direction::kUp ? 1 : -1;
  // At a bound the position stays but the click is still reported: with Max 20, an up click at 20
  // leaves 20 and emits. Reversed bounds skip the step, as std::clamp requires min_ <= max_.
  if (min_ <= max_) position_ = std::clamp(position_ + step, min_, max_);
  emit clicked(direction);
}

void UpDown::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  for (const Direction direction : {Direction::kUp, Direction::kDown}) {
    QStyleOptionToolButton option;
    initArrowOption(option, direction);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
  }
}

// As a tool button with an arrow and no text describes itself to the style.
void UpDown::initArrowOption(QStyleOptionToolButton& option, Direction direction) const {
  option.initFrom(this);
  option.rect = arrowRect(direction);
  // initFrom() describes the whole control, so its hover state would light both arrows; only the
  // one under the pointer gets it back.
  option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
  if (isEnabled() && hovered_ == direction) option.state |= QStyle::State_MouseOver;
  option.subControls = QStyle::SC_ToolButton;
  option.features = QStyleOptionToolButton::Arrow;
  option.arrowType = direction == Direction::kUp ? Qt::UpArrow : Qt::DownArrow;
  option.toolButtonStyle = Qt::ToolButtonIconOnly;
  option.iconSize = QSize(16, 16);
  if (down_ == direction) {
    option.state |= QStyle::State_Sunken;
    option.activeSubControls = QStyle::SC_ToolButton;
  } else {
    option.state |= QStyle::State_Raised;
  }
}

std::optional<UpDown::Direction> UpDown::arrowAt(QPoint point) const {
  for (const Direction direction : {Direction::kUp, Direction::kDown}) {
    if (arrowRect(direction).contains(point)) return direction;
  }
  return std::nullopt;
}

void UpDown::mousePressEvent(QMouseEvent* event) {
  const std::optional<Direction> arrow = arrowAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || !arrow) {
    event->ignore();
    return;
  }
  // pressed_ keeps the arrow until release(), while down_ follows the pointer on and off it.
  // Nothing is clicked yet: the first click comes from the timer or from the button's release.
  pressed_ = arrow;
  down_ = arrow;
  repeat_.start(kRepeatDelay, this);
  update();
}

void UpDown::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_ || !(event->buttons() & Qt::LeftButton)) {
    event->ignore();
    return;
  }
  // Off the pressed arrow it rises and stops repeating; back on it, it goes down again.
  const bool over = arrowAt(event->position().toPoint()) == pressed_;
  // Nothing changed since the last move. Going on would restart the delay with every small
  // movement and hold back the repeats.
  if (over == (down_ == pressed_)) return;
  down_ = over ? pressed_ : std::nullopt;
  if (over) {
    repeat_.start(kRepeatDelay, this);
  } else {
    repeat_.stop();
  }
  update();
}

void UpDown::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) {
    event->ignore();
    return;
  }
  // Copied because release() clears down_. The arrow is already up and the timer stopped when the
  // handlers of clicked() run. Releasing after repeats clicks once more: held for about 550 ms, an
  // arrow clicks at 300, 400 and 500 and again on release.
  const std::optional<Direction> clickedArrow = down_;
  release();
  if (clickedArrow && arrowAt(event->position().toPoint()) == clickedArrow) click(*clickedArrow);
}

void UpDown::timerEvent(QTimerEvent* event) {
  if (event->timerId() != repeat_.timerId()) {
    QWidget::timerEvent(event);
    return;
  }
  // Switches from the first delay to the shorter interval. It must come before click(): a handler
  // that disables or hides the control stops the timer through release(), and a later start would
  // revive it.
  repeat_.start(kRepeatInterval, this);
  if (down_) click(*down_);
}

bool UpDown::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
      setHovered(arrowAt(static_cast<QHoverEvent*>(event)->position().toPoint()));
      break;
    case QEvent::HoverLeave:
      setHovered(std::nullopt);
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

void UpDown::changeEvent(QEvent* event) {
  // A control disabled in mid-press may not see the button's release, so the held arrow is let go
  // here and stops repeating.
  if (event->type() == QEvent::EnabledChange && !isEnabled()) release();
  QWidget::changeEvent(event);
}

void UpDown::hideEvent(QHideEvent* event) {
  release();
  QWidget::hideEvent(event);
}

void UpDown::release() {
  repeat_.stop();
  // Read before the reset, so that a repaint is asked for only if an arrow was drawn pressed.
  const bool wasDown = down_.has_value();
  pressed_.reset();
  down_.reset();
  if (wasDown) update();
}

void UpDown::setHovered(std::optional<Direction> hovered) {
  if (hovered == hovered_) return;
  hovered_ = hovered;
  update();
}

int UpDown::bounded(int position) const {
  // Bounds in the wrong order (a damaged element table) leave the position as it is.
  if (min_ > max_) return position;
  return std::clamp(position, min_, max_);
}

}  // namespace quintrell::editor
