// The Quintrell Editor — the controls of the window, by kind and number.
#pragma once

#include <QString>
#include <array>

#include "editing/control_numbers.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QObject;
class QPushButton;
class QTimer;
class QWidget;

namespace quintrell::editor {

class Shape;
class UpDown;

/// The controls' numbers, which the core's results are indexed by.
namespace numbers = quintrell::numbers;

/// Every control of the window, each named (QObject::objectName) as the game's editor names it
/// ("Edit65", "UpDown22", "Label13"), in arrays indexed by the control's number (index 0 and
/// numbers the window lacks are null). Positions, sizes, fonts, captions, limits and tags are
/// those of the form.
struct FormControls {
  QWidget* client = nullptr;  // the client area below the menu bar
  QLabel* image1 = nullptr;
  Shape* shape1 = nullptr;
  std::array<QLineEdit*, numbers::kLastEdit + 1> edit{};
  std::array<UpDown*, numbers::kLastUpDown + 1> upDown{};
  std::array<QLabel*, numbers::kLastLabel + 1> label{};
  std::array<QPushButton*, numbers::kLastButton + 1> button{};
  QGroupBox* groupBox1 = nullptr;
  QGroupBox* groupBox2 = nullptr;
  QCheckBox* checkBox1 = nullptr;
  QTimer* timer1 = nullptr;
  QMenu* popupMenu1 = nullptr;

  [[nodiscard]] QLineEdit* nameBox(int row) const { return edit[numbers::kNameBox + row]; }
  [[nodiscard]] QLineEdit* positionBox(int row) const { return edit[numbers::kPositionBox + row]; }
  [[nodiscard]] QLineEdit* strengthBox(int row) const { return edit[numbers::kStrengthBox + row]; }
  [[nodiscard]] QLineEdit* wageBox(int row) const { return edit[numbers::kWageBox + row]; }
  [[nodiscard]] UpDown* levelArrows(int row) const { return upDown[numbers::kLevelArrows + row]; }
};

/// Creates every control inside `client`, which the caller sizes.
[[nodiscard]] FormControls BuildFormControls(QWidget* client);

/// The controls hidden in the splash layout because they lie over the picture: Edit1 and the
/// boxes of the first six squad rows.
[[nodiscard]] std::array<QLineEdit*, 25> BoxesOverThePicture(const FormControls& controls);

/// A control's Tag: the number that tells the members of a family apart.
void SetTag(QObject* control, int tag);
[[nodiscard]] int TagOf(const QObject* control);

}  // namespace quintrell::editor
