// The Quintrell Editor — a pair of stacked arrow buttons holding a position within a range.
#include "window/up_down.h"

#include <QResizeEvent>
#include <QToolButton>
#include <algorithm>

namespace quintrell::editor {

UpDown::UpDown(int min, int max, int position, QWidget* parent)
    : QWidget(parent),
      up_(new QToolButton(this)),
      down_(new QToolButton(this)),
      min_(min),
      max_(max),
      position_(position) {
  position_ = bounded(position);
  up_->setObjectName("up");
  down_->setObjectName("down");
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* arrow : {up_, down_}) {
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setAutoRepeat(true);
  }
  connect(up_, &QToolButton::clicked, this, [this] { click(Direction::kUp); });
  connect(down_, &QToolButton::clicked, this, [this] { click(Direction::kDown); });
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
  if (min_ <= max_) position_ = std::clamp(position_ + step, min_, max_);
  emit clicked(direction);
}

void UpDown::resizeEvent(QResizeEvent* event) {
  const int width = event->size().width();
  const int height = event->size().height();
  const int upper = height / 2;
  up_->setGeometry(0, 0, width, upper);
  down_->setGeometry(0, upper, width, height - upper);
}

int UpDown::bounded(int position) const {
  // Bounds in the wrong order (a damaged element table) leave the position as it is.
  if (min_ > max_) return position;
  return std::clamp(position, min_, max_);
}

}  // namespace quintrell::editor
