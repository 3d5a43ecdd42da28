// The Quintrell Editor — the window's handlers of a player's position and strength.
#pragma once

#include <QObject>

#include "window/up_down.h"

class QLineEdit;

namespace quintrell {
class Locale;
}

namespace quintrell::editor {

class ClickWatcher;
class Prompts;
class TeamDisplay;
struct FormControls;
struct WindowState;

/// The squad rows' position boxes Edit22..Edit39, strength boxes Edit65..Edit82 and level
/// arrows UpDown22..UpDown39, each told apart by its Tag (the row); the row's player is the one
/// in the squad slot of the row's name-box Tag. A strength change shows the row again and forms
/// the team summary, the league totals and lines and the ranks again; a position change only
/// stores the position.
class AttributesArea final : public QObject {
  Q_OBJECT

 public:
  /// Connects the boxes' changes and clicks and the arrows' clicks.
  AttributesArea(WindowState& state, const FormControls& controls, TeamDisplay& display,
                 const Locale& locale, Prompts& prompts);

 public:  // handlers
  /// A typed position 1..11 stored, the stored position shown; nothing while Refreshing.
  void Edit22Change(QLineEdit* box);
  /// A typed strength 0..255 stored, then everything that depends on it shown again; nothing
  /// while Refreshing.
  void Edit65Change(QLineEdit* box);
  /// One strength level up or down, then as a typed strength.
  void UpDown22Click(UpDown* arrows, UpDown::Direction direction);
  /// The row's player examined: his element counts, or empty counts for a row without one.
  void Edit65Click(QLineEdit* box);

 private:
  [[nodiscard]] int slotOfRow(int row) const;
  /// The strength of the row's player applied: counts, row, summary, league lines, ranks.
  void showStrength(int row);

  WindowState& state_;
  const FormControls& c_;
  TeamDisplay& display_;
  const Locale& locale_;
  Prompts& prompts_;
  ClickWatcher* clicks_;
  /// Set while a box is given its stored value: that change is the program's, not the user's,
  /// and stores nothing (a refused position written back would clear the injured bit).
  bool showingStored_ = false;
};

}  // namespace quintrell::editor
