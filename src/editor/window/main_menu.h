// The Quintrell Editor — the main menu.
#pragma once

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace quintrell::editor {

/// Every item of the main menu, each named (QObject::objectName) as the game's editor names it:
/// menus by their QMenu ("File1", "Options1", "Division11"), commands by their QAction
/// ("LoadSnapshot1", "team23", "Green4"). Arrays are indexed by the items' numbers.
struct MainMenu {
  QMenu* file1 = nullptr;
  QAction* loadSnapshot1 = nullptr;
  QAction* saveSnapshot1 = nullptr;
  QAction* saveDataTape1 = nullptr;
  QAction* exportSpreadsheet1 = nullptr;  // "Export Spreadsheet…"
  QAction* importSpreadsheet1 = nullptr;  // "Import Spreadsheet…"
  QAction* exit1 = nullptr;

  QMenu* editMenu1 = nullptr;  // "Edit"
  QAction* undo1 = nullptr;
  QAction* redo1 = nullptr;
  QAction* findPlayer1 = nullptr;  // "Find Player…"
  QAction* changes1 = nullptr;     // "Changes…"

  QMenu* options1 = nullptr;
  QMenu* eams1 = nullptr;                    // "Teams"
  std::array<QMenu*, 4> teamDivision{};      // Division11, Division21, Division31 by division
  std::array<QAction*, 67> team{};           // team1..team66; Tag = team number
  QMenu* view1 = nullptr;                    // "Leagues"
  std::array<QAction*, 4> leagueDivision{};  // Division1..Division3
  QMenu* fixes1 = nullptr;
  QAction* repairPrinting1 = nullptr;
  QAction* repairJobOffer1 = nullptr;
  QAction* spellingmistakes1 = nullptr;
  QMenu* colours1 = nullptr;
  QMenu* stripe11 = nullptr;
  QMenu* stripe21 = nullptr;
  /// Ink1, Paper1, Ink2, Paper2 as 1..4, the numbers their items carry.
  std::array<QMenu*, 5> stripeColourMenu{};
  /// Off1..White1 (index 1), Off2..White2, Off3..White3, Off4..White4: ten items each.
  std::array<std::array<QAction*, 10>, 5> stripeColour{};
};

/// The captions of the ten items of each stripe colour menu, in order.
inline constexpr std::array<const char*, 10> kStripeColourCaptions = {
    "Off", "Bright", "Black", "Blue", "Red", "Magenta", "Green", "Cyan", "Yellow", "White"};

/// Fills the menu bar with the whole tree; the team items' captions are left empty until a
/// game is loaded.
[[nodiscard]] MainMenu BuildMainMenu(QMenuBar* bar);

}  // namespace quintrell::editor
