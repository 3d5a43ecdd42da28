// The Quintrell Editor — the Colours menu: ink and paper of the report lists' two stripes.
#include "stripes/stripe_menus.h"

#include <QAction>

#include "window/main_menu.h"

namespace quintrell::editor {
namespace {

// Ties the colour menu's actions to the core's stripe settings. A click goes to StripeItemClick,
// which changes colours_ through the core and then redraws that submenu's check marks from it; a
// reset does so for the four submenus listed here. colours_ is the one source for both the marks
// and the row colours.
constexpr std::array kMenus = {StripeMenu::kStripe1Ink, StripeMenu::kStripe1Paper,
                               StripeMenu::kStripe2Ink, StripeMenu::kStripe2Paper};

QAction* ItemOf(const MainMenu& menu, StripeMenu submenu, int item) {
  return menu.stripeColour[static_cast<std::size_t>(submenu)][static_cast<std::size_t>(item)];
}

}  // namespace

StripeMenus::StripeMenus(const MainMenu& menu, QObject* parent) : QObject(parent), menu_(menu) {
  for (const StripeMenu submenu : kMenus) {
    for (int item = 0; item < kStripeItems; ++item) {
      QAction* action = ItemOf(menu_, submenu, item);
      action->setCheckable(true);
      // Qt toggles a checkable action before it sends triggered, so the handler has to set the
      // marks again.
      connect(action, &QAction::triggered, this,
              [this, submenu, item] { StripeItemClick(submenu, static_cast<StripeItem>(item)); });
    }
  }
}

void StripeMenus::ResetStripeMenus() {
  ResetStripeColours(colours_);
  for (const StripeMenu submenu : kMenus) showMarks(submenu);
}

void StripeMenus::StripeItemClick(StripeMenu menu, StripeItem item) {
  quintrell::StripeItemClick(colours_, menu, item);
  showMarks(menu);
}

RowColours StripeMenus::DrawStripedRow(int k) const {
  return quintrell::DrawStripedRow(colours_, k);
}

void StripeMenus::showMarks(StripeMenu menu) {
  const StripeSetting& setting = colours_.of(menu);
  for (int item = 0; item < kStripeItems; ++item) {
    // setChecked does not send triggered, so showing the marks cannot start another click.
    ItemOf(menu_, menu, item)->setChecked(setting.isChecked(static_cast<StripeItem>(item)));
  }
}

}  // namespace quintrell::editor
