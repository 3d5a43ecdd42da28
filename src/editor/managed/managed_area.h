// The Quintrell Editor — the window's handlers of the managed-club panel "Current Team Info.".
#pragma once

#include <QObject>

namespace quintrell::editor {

struct FormControls;
struct WindowState;

/// The panel of the club the human player manages, whatever club is on show: the managed-club
/// arrows UpDown44 with the name Edit62, the balance Edit63, the rating Edit64 and "Clear
/// Injuries" (Button1, with Timer1 putting its caption back).
class ManagedArea final : public QObject {
  Q_OBJECT

 public:
  /// Connects the panel's events and the timer.
  ManagedArea(WindowState& state, const FormControls& controls);

 public:  // handlers
  /// The arrows' position becomes the managed club; its name and balance show.
  void UpDown44Click();
  /// The managed club's balance, then the current club's balance box Edit83.
  void Edit63Change();
  /// The manager rating, in per cent.
  void Edit64Change();
  /// The injury table cleared; "Done!" until the timer's tick.
  void Button1Click();
  void Timer1Timer();

 private:
  WindowState& state_;
  const FormControls& c_;
};

}  // namespace quintrell::editor
