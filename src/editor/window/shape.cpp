// The Quintrell Editor — a filled rectangle with a thin outline: the club's colour swatch.
#include "window/shape.h"

#include <QMouseEvent>
#include <QPainter>

namespace quintrell::editor {

Shape::Shape(QWidget* parent) : QWidget(parent) {}

void Shape::setBrushColour(const QColor& colour) {
  if (colour == brush_) return;
  brush_ = colour;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.setBrush(brush_);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Shape::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit mousePressed(event->button());
}

}  // namespace quintrell::editor
