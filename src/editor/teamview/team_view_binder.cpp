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

}  // namespace

void SetLabelText(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

void TeamViewBinder::apply(const TeamView& view) const {
  emptyCountLabels();
  c_.button[2]->setText(FromCp1252(view.button2Caption));
  c_.button[2]->setEnabled(view.button2Enabled);
  for (int number = 1; number <= numbers::kStrengthBox + numbers::kRows - 1; ++number) {
    SetBoxText(c_.edit[number], QString());
  }
  c_.shape1->setBrushColour(QColor(view.shape1.red, view.shape1.green, view.shape1.blue));
  setEdit(view, 1);
  applyManagedPanel(view);
  setEdit(view, 20);
  c_.upDown[20]->setPosition(view.upDown20);
  setEdit(view, 21);
  setEdit(view, 83);
  applyElementGroup(view.elements);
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
  SetBoxText(c_.edit[number], FromCp1252(view.edit[number]));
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
