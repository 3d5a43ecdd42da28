// The Quintrell Editor — Edit › Undo and Redo: the user's changes to the game, step by step.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "editing/history.h"
#include "history/step_sources.h"

class QAction;
class QWidget;

namespace quintrell::editor {

class InputWatch;
class TeamDisplay;
class WindowLock;
struct FormControls;
struct MainMenu;
struct WindowState;

/// Records every change that the user's inputs make to the loaded game as a step, without the
/// handlers knowing: the game as it stood after the last step is kept, and whatever the game
/// differs from it by after an input has been handled becomes a step of the kind of control
/// that took the input (a keystroke or paste into a box, a click of arrows or a button, the
/// swatch, a double click in the destination list, a drop on a league table, a Fixes item).
/// Keystrokes into one box make one step until the keyboard or the user goes elsewhere. What
/// the program changes by itself while showing a team is no step of its own: it joins the
/// step of the input that made the team show, or no step at all (another team shown, a list
/// closed). Undo and Redo put back the game, its derived tables, the club captions, the repair
/// marks and the managed club's arrows as they were before or after the step, and show the
/// team that was on show then. Their items say what they would undo or redo, are disabled when
/// there is nothing, and are locked with the rest of the menu while a list covers the window.
class HistoryArea final : public QObject {
  Q_OBJECT

 public:
  HistoryArea(WindowState& state, const FormControls& controls, const MainMenu& menu,
              TeamDisplay& display, WindowLock& lock);
  ~HistoryArea() override;

  /// The load-time step: the steps made on the game before are forgotten; the history starts
  /// from the game as it was loaded.
  void ForgetHistory();
  /// Runs a menu command that changes the game between its dialogs (a data tape's name), and
  /// takes whatever it changed as one step of `kind`; the inputs into its dialogs are no
  /// steps of their own.
  void RunAsOneStep(StepKind kind, const std::function<void()>& command);

 public:  // handlers
  void Undo1Click();
  void Redo1Click();

 public:  // for the tests and the benchmarks
  [[nodiscard]] const EditHistory& history() const { return history_; }

 private:
  // What the current input is, and the step its changes go to.
  struct Activity {
    std::optional<StepKind> kind;
    const QWidget* control = nullptr;
    std::uint64_t key = 0;
    int teamBefore = 1;
  };

  void inputArriving(QWidget* receiver, bool mouse);
  void watchItem(QAction* item);
  void itemChosen(std::optional<StepKind> kind);
  void boxChanged();
  /// Takes whatever the game and the window's own state differ by from the last step's end as
  /// the current input's step, or as the program's own change when the input makes none.
  void checkpoint();
  void move(bool forwards);
  void showTeam(int team);
  void refreshItems();
  void watchLeagueTable(const QWidget* view);

  WindowState& state_;
  const FormControls& c_;
  const MainMenu& menu_;
  TeamDisplay& display_;
  WindowLock& lock_;
  StepSources sources_;
  InputWatch* watch_;
  EditHistory history_;
  // The game and the window's own state as the last step (or the load) left them.
  std::optional<Game> baseline_;
  std::vector<std::uint8_t> baselineShown_;
  Activity activity_;
  std::uint64_t lastKey_ = 0;
  bool focusLeft_ = false;
  bool applying_ = false;
  bool commanding_ = false;
  QPointer<QObject> watchedTable_;
};

}  // namespace quintrell::editor
