// The Quintrell Editor — a filled rectangle with a thin outline: the club's colour swatch.
#pragma once

#include <QColor>
#include <QWidget>

namespace quintrell::editor {

/// A rectangle filled with one colour and outlined in black, white until told otherwise. It
/// reports every mouse button pressed on it.
class Shape final : public QWidget {
  Q_OBJECT

 public:
  explicit Shape(QWidget* parent);

  [[nodiscard]] QColor brushColour() const { return brush_; }
  void setBrushColour(const QColor& colour);

 signals:
  void mousePressed(Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QColor brush_ = Qt::white;
};

}  // namespace quintrell::editor
