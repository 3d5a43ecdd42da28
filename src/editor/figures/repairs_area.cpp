// The Quintrell Editor — the window's handlers of the Fixes menu, the repairs of the game's code.
#include "figures/repairs_area.h"

#include <QAction>

#include "editing/repair_marks.h"
#include "window/main_menu.h"
#include "window/window_state.h"

namespace quintrell::editor {

// Ties the checkable Fixes items to the repairs held in the game image. A load sets the marks from
// the image through ShowFixesMarks, which needs a game in place. A choice runs the item's handler,
// and all three end in toggle, which changes the game and sets the mark from the result.
RepairsArea::RepairsArea(WindowState& state, const MainMenu& menu) : state_(state), menu_(menu) {
  connect(menu_.repairPrinting1, &QAction::triggered, this, &RepairsArea::RepairPrinting1Click);
  connect(menu_.repairJobOffer1, &QAction::triggered, this, &RepairsArea::RepairJobOffer1Click);
  connect(menu_.spellingmistakes1, &QAction::triggered, this, &RepairsArea::Spellingmistakes1Click);
}

void RepairsArea::ShowFixesMarks() {
  const RepairMarks marks = MarkRepairs(state_.game->image);
  menu_.repairPrinting1->setChecked(marks.printing);
  menu_.repairJobOffer1->setChecked(marks.jobOffer);
  menu_.spellingmistakes1->setChecked(marks.spelling);
}

void RepairsArea::RepairPrinting1Click(bool checked) {
  toggle(menu_.repairPrinting1, Repair::kPrinting, checked);
}

void RepairsArea::RepairJobOffer1Click(bool checked) {
  toggle(menu_.repairJobOffer1, Repair::kJobOffer, checked);
}

void RepairsArea::Spellingmistakes1Click(bool checked) {
  toggle(menu_.spellingmistakes1, Repair::kSpelling, checked);
}

void RepairsArea::toggle(QAction* item, Repair repair, bool checked) {
  // Qt has already flipped the mark when triggered arrives: choosing an unticked item gives
  // checked = true, so marked = false. With no game, that earlier mark is put back.
  const bool marked = !checked;
  if (!state_.game) {
    item->setChecked(marked);
    return;
  }
  item->setChecked(ToggleRepair(*state_.game, repair, marked));
}

}  // namespace quintrell::editor
