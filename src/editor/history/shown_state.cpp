// The Quintrell Editor — what the window holds of a game besides the game itself.
#include "history/shown_state.h"

#include <QAction>
#include <array>

#include "window/form_controls.h"
#include "window/main_menu.h"
#include "window/up_down.h"

namespace quintrell::editor {
namespace {

// Turns the window's own state into four bytes and back: the three marks as 0 or 1, in this
// array's order, then the position of upDown[44]. Reading and writing both take their order from
// here, so changing it changes what bytes already kept mean.
std::array<QAction*, 3> RepairItems(const MainMenu& menu) {
  return {menu.repairPrinting1, menu.repairJobOffer1, menu.spellingmistakes1};
}

}  // namespace

std::vector<std::uint8_t> ReadShownState(const FormControls& controls, const MainMenu& menu) {
  std::vector<std::uint8_t> bytes;
  for (const QAction* item : RepairItems(menu)) bytes.push_back(item->isChecked() ? 1 : 0);
  bytes.push_back(static_cast<std::uint8_t>(controls.upDown[44]->position()));
  return bytes;
}

void WriteShownState(const FormControls& controls, const MainMenu& menu,
                     const std::vector<std::uint8_t>& bytes) {
  const std::array<QAction*, 3> items = RepairItems(menu);
  for (std::size_t i = 0; i < items.size(); ++i) items[i]->setChecked(bytes.at(i) != 0);
  // Index 3, just after the marks; at() throws std::out_of_range when the vector is shorter.
  controls.upDown[44]->setPosition(bytes.at(items.size()));
}

}  // namespace quintrell::editor
