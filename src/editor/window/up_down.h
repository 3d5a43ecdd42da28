// The Quintrell Editor — a pair of stacked arrow buttons holding a position within a range.
#pragma once

#include <QWidget>

class QToolButton;

namespace quintrell::editor {

/// The window's up-down control: two arrow buttons, no text of its own. A click on the upper
/// arrow moves the position one step towards Max, the lower one towards Min (never beyond
/// them), and then reports the click with its direction. Setting the position from code
/// reports nothing.
class UpDown final : public QWidget {
  Q_OBJECT

 public:
  enum class Direction { kUp, kDown };

  UpDown(int min, int max, int position, QWidget* parent);

 public:  // reading
  [[nodiscard]] int position() const { return position_; }
  [[nodiscard]] int min() const { return min_; }
  [[nodiscard]] int max() const { return max_; }
  [[nodiscard]] QToolButton* upButton() const { return up_; }
  [[nodiscard]] QToolButton* downButton() const { return down_; }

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
  void resizeEvent(QResizeEvent* event) override;

 private:
  [[nodiscard]] int bounded(int position) const;

  QToolButton* up_;
  QToolButton* down_;
  int min_;
  int max_;
  int position_;
};

}  // namespace quintrell::editor
