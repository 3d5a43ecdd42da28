// The Quintrell Editor — the window's handlers of the Fixes menu, the repairs of the game's code.
#pragma once

#include <QObject>

#include "editing/repairs.h"

class QAction;

namespace quintrell::editor {

struct MainMenu;
struct WindowState;

/// The three checkable items of Options › Fixes. An item's check mark is the whole state of
/// its repair: set at every load from the repair's marker byte, and turned over by each choice
/// of the item, which writes every byte of the repair.
class RepairsArea final : public QObject {
  Q_OBJECT

 public:
  /// Connects the three items.
  RepairsArea(WindowState& state, const MainMenu& menu);

  /// The load-time step: each mark set exactly when its repair's marker holds the repaired
  /// value.
  void ShowFixesMarks();

 public:  // handlers
  void RepairPrinting1Click(bool checked);
  void RepairJobOffer1Click(bool checked);
  void Spellingmistakes1Click(bool checked);

 private:
  /// A choice of `item`, which has already turned its own mark over to `checked`: the repair
  /// is put in or taken out by the mark it had before, and the item shows the new mark.
  void toggle(QAction* item, Repair repair, bool checked);

  WindowState& state_;
  const MainMenu& menu_;
};

}  // namespace quintrell::editor
