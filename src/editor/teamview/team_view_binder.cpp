// The Quintrell Editor — a team view written into the window's controls.
#include "teamview/team_view_binder.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "text_codec.h"
#include "window/box_text.h"
#include "window/form_controls.h"
#include "window/shape.h"
#include "window/up_down.h"

namespace quintrell::editor {
namespace {

void SetArrows(UpDown* arrows, const ArrowState& state) {
  arrows->setRange(state.min, state.max);
  arrows->setPosition(state.position);
}

constexpr int kLastEmptiedBox = numbers::kStrengthBox + numbers::kRows - 1;  // Edit82

// The view empties Edit1..Edit82 before it fills them. The handlers of the gate, the managed
// club's balance and the rating store what their box shows even while the view is filled, so
// those boxes are emptied and filled as the view says, each step a change the handler sees.
// Every other box's handlers leave the image alone while the view is filled and do nothing with
// an empty box, so a box the view fills again goes straight to its new text, and is left as it
// is when it shows that text already: only a box that stays empty is emptied.
bool FillsStraight(const TeamView& view, int number) {
  return number <= kLastEmptiedBox && number != 21 && number != 63 && number != 64 &&
         !view.edit[static_cast<std::size_t>(number)].empty();
}

}  // namespace

void SetLabelText(QLabel* label, const QString& text) {
  // A label has no change handler, and one that already shows the text has its size.
  if (label->text() == text) return;
  label->setText(text);
  label->adjustSize();
}

void TeamViewBinder::apply(const TeamView& view) const {
  emptyCountLabels();
  c_.button[2]->setText(FromCp1252(view.button2Caption));
  c_.button[2]->setEnabled(view.button2Enabled);
  for (int number = 1; number <= kLastEmptiedBox; ++number) {
    if (!FillsStraight(view, number)) SetBoxText(c_.edit[number], QString());
  }
  c_.shape1->setBrushColour(QColor(view.shape1.red, view.shape1.green, view.shape1.blue));
  setEdit(view, 1);
  applyManagedPanel(view);
  setEdit(view, 20);
  c_.upDown[20]->setPosition(view.upDown20);
  setEdit(view, 21);
  setEdit(view, 83);
  c_.groupBox1->setTitle(FromCp1252(view.elements.caption));
  for (int i = 0; i < numbers::kElements; ++i) {
    setEdit(view, numbers::kWageElementBox + i);
    SetArrows(c_.upDown[numbers::kWageArrows + i], view.elements.wageArrows[i]);
    setEdit(view, numbers::kValuationElementBox + i);
    SetArrows(c_.upDown[numbers::kValuationArrows + i], view.elements.valuationArrows[i]);
  }
  applyRows(view);
  applyLines(view);
}

void TeamViewBinder::applyElementGroup(const quintrell::ElementGroupView& elements) const {
  c_.groupBox1->setTitle(FromCp1252(elements.caption));
  for (int i = 0; i < numbers::kElements; ++i) {
    SetBoxText(c_.edit[numbers::kWageElementBox + i], FromCp1252(elements.wageText[i]));
    SetArrows(c_.upDown[numbers::kWageArrows + i], elements.wageArrows[i]);
    SetBoxText(c_.edit[numbers::kValuationElementBox + i], FromCp1252(elements.valuationText[i]));
    SetArrows(c_.upDown[numbers::kValuationArrows + i], elements.valuationArrows[i]);
  }
}

void TeamViewBinder::emptyCountLabels() const {
  for (int i = 0; i < numbers::kElements; ++i) {
    SetLabelText(c_.label[numbers::kCountLabel + i], QString());
  }
}

void TeamViewBinder::setEdit(const TeamView& view, int number) const {
  const QString text = FromCp1252(view.edit[number]);
  if (FillsStraight(view, number)) {
    RefillBoxText(c_.edit[number], text);
  } else {
    SetBoxText(c_.edit[number], text);
  }
}

void TeamViewBinder::applyManagedPanel(const TeamView& view) const {
  if (view.upDown44) {
    setEdit(view, 64);
    setEdit(view, 62);
    c_.upDown[44]->setPosition(*view.upDown44);
    setEdit(view, 63);
  } else {
    setEdit(view, 62);
    setEdit(view, 63);
    setEdit(view, 64);
  }
}

void TeamViewBinder::applyRows(const TeamView& view) const {
  for (int row = 0; row < numbers::kRows; ++row) SetTag(c_.nameBox(row), numbers::kEmptyRowTag);
  for (int row = 0; row < numbers::kRows; ++row) {
    const int slot = view.nameTag[row];
    if (slot == numbers::kEmptyRowTag) continue;
    setEdit(view, numbers::kPositionBox + row);
    SetTag(c_.nameBox(row), slot);
    setEdit(view, numbers::kStrengthBox + row);
    setEdit(view, numbers::kWageBox + row);
    if (view.levelArrows[row]) c_.levelArrows(row)->setPosition(*view.levelArrows[row]);
    setEdit(view, numbers::kNameBox + row);
  }
}

void TeamViewBinder::applyLines(const TeamView& view) const {
  SetLabelText(c_.label[2], FromCp1252(view.summary.wagesLine));
  SetLabelText(c_.label[11], FromCp1252(view.summary.strengthLine));
  SetLabelText(c_.label[12], FromCp1252(view.label12));
  SetLabelText(c_.label[15], FromCp1252(view.label15));
  SetLabelText(c_.label[18], FromCp1252(view.label18));
  SetLabelText(c_.label[13], FromCp1252(view.label13));
  SetLabelText(c_.label[14], FromCp1252(view.label14));
  SetLabelText(c_.label[1], FromCp1252(view.label1));
}

}  // namespace quintrell::editor
