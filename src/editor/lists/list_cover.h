// The Quintrell Editor — what opening and closing a report list does to the window around it.
#pragma once

#include <QPointer>

class QWidget;

namespace quintrell::editor {

class TeamDisplay;
class WindowLock;
struct FormControls;
struct WindowState;

/// A report list covers the team view: while it is open, Edit1, Label13 and Label14 are hidden
/// and the rest of the window is locked; closing it brings the team view back.
class ListCover {
 public:
  ListCover(WindowState& state, const FormControls& controls, TeamDisplay& display,
            WindowLock& lock);

  /// Shows `list` above every control with the keyboard, hides Edit1, Label13 and Label14 and
  /// locks the window.
  void open(QWidget* list);
  /// Hides `list`, shows Edit1, Label13 and Label14, unlocks the window, enables "Golden Boot"
  /// by its rule, clears the selected player with the Transfer button disabled, shows the team
  /// view again with Refreshing set and gives the keyboard back to where it was.
  void close(QWidget* list);

 private:
  void showCoveredControls(bool visible);

  WindowState& state_;
  const FormControls& c_;
  TeamDisplay& display_;
  WindowLock& lock_;
  QPointer<QWidget> focusBefore_;
};

}  // namespace quintrell::editor
