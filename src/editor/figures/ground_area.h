// The Quintrell Editor — the window's handlers of the ground capacity, the gate and the balance.
#pragma once

#include <QObject>

namespace quintrell::editor {

class Prompts;
struct FormControls;
struct WindowState;

/// The current team's ground arrows UpDown20 (Edit20 shows the capacity in thousands), its
/// average gate Edit21 and its balance Edit83. The two boxes' handlers also run while the team
/// view fills them, and then store the value just shown, which changes nothing.
class GroundArea final : public QObject {
  Q_OBJECT

 public:
  /// Connects the arrows and the two boxes.
  GroundArea(WindowState& state, const FormControls& controls, Prompts& prompts);

 public:  // handlers
  /// The arrows' position stored as the capacity, shown followed by "000".
  void UpDown20Click();
  /// A typed gate 1..65535 stored, the stored gate shown.
  void Edit21Change();
  /// A typed balance 1..16777215 stored, the stored balance shown; the managed-club panel's
  /// balance box Edit63 follows while a club is managed.
  void Edit83Change();

 private:
  WindowState& state_;
  const FormControls& c_;
  Prompts& prompts_;
};

}  // namespace quintrell::editor
