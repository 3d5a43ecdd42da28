// The Quintrell Editor — a pair of stacked arrow buttons holding a position within a range.
#pragma once

#include <QBasicTimer>
#include <QWidget>
#include <optional>

class QStyleOptionToolButton;

namespace quintrell::editor {

/// The window's up-down control: two arrow buttons, the upper half and the lower half of the
/// control, no text of its own. A click on the upper arrow moves the position one step towards
/// Max, the lower one towards Min (never beyond them), and then reports the click with its
/// direction. Setting the position from code reports nothing.
///
/// An arrow behaves as a push button: it is clicked when the left button is released over it,
/// and held down it clicks again and again. The control draws both arrows itself, as the
/// style draws a tool button with an arrow, so that the window's 29 pairs are 29 widgets rather
/// than 87.
class UpDown final : public QWidget {
  Q_OBJECT

 public:
  enum class Direction { kUp, kDown };

  UpDown(int min, int max, int position, QWidget* parent);

 public:  // reading
  [[nodiscard]] int position() const { return position_; }
  [[nodiscard]] int min() const { return min_; }
  [[nodiscard]] int max() const { return max_; }
  /// Where the arrow lies in the control: the upper half for kUp, the rest for kDown.
  [[nodiscard]] QRect arrowRect(Direction direction) const;
  /// The arrow held down by the mouse, if any.
  [[nodiscard]] std::optional<Direction> arrowDown() const { return down_; }

 public:  // setting, without a click
  /// Sets both bounds; a position outside them is pulled inside.
  void setRange(int min, int max);
  /// Sets the position, held within the bounds.
  void setPosition(int position);

 public:  // the user's click
  /// What a click on one of the arrows does: step, then report.
  void click(Direction direction);

 signals:
  void clicked(quintrell::editor::UpDown::Direction direction);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  [[nodiscard]] int bounded(int position) const;
  [[nodiscard]] std::optional<Direction> arrowAt(QPoint point) const;
  void initArrowOption(QStyleOptionToolButton& option, Direction direction) const;
  // Lets go of a held arrow without a click.
  void release();
  void setHovered(std::optional<Direction> hovered);

  int min_;
  int max_;
  int position_;
  std::optional<Direction> pressed_;  // the arrow the press began on
  std::optional<Direction> down_;     // shown pressed: the pointer is over the pressed arrow
  std::optional<Direction> hovered_;
  QBasicTimer repeat_;
};

}  // namespace quintrell::editor
