// The Quintrell Editor — Up and Down in a box beside an up-down control click its arrows.
#pragma once

#include <QHash>
#include <QObject>

class QLineEdit;

namespace quintrell::editor {

class UpDown;
struct FormControls;

/// Up pressed in a watched box clicks the upper arrow of the box's up-down control once, Down
/// the lower one, with everything a click of the mouse does (the click reaches the control as
/// the mouse's press and release over the arrow, so that whatever watches the mouse sees it).
/// A disabled or hidden control takes no click; the key does nothing then. Up and Down with
/// Ctrl, Alt or Shift, and every other key, reach the box as before.
class ArrowKeys final : public QObject {
  Q_OBJECT

 public:
  explicit ArrowKeys(QObject* parent);

  void pair(QLineEdit* box, UpDown* arrows);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QHash<QObject*, UpDown*> arrowsOf_;
};

/// Pairs the window's boxes with the arrows they belong to: the club's name with the team
/// arrows, each squad row's strength and wage with that row's level arrows, the ground
/// capacity, each element's box and the managed club's name with their arrows.
void PairArrowKeys(const FormControls& controls, ArrowKeys& keys);

}  // namespace quintrell::editor
