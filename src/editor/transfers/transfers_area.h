// The Quintrell Editor — the window's handlers of player selection and transfers.
#pragma once

#include <QObject>
#include <QPointer>

class QLineEdit;
class QWidget;

namespace quintrell {
class Locale;
}

namespace quintrell::editor {

class ClickWatcher;
class DestinationList;
class TeamDisplay;
class WindowLock;
struct FormControls;
struct WindowState;

/// A click on a player's name box selects him (SelectedSlot) and offers the transfer on
/// Button2; the button opens DestinationList over the squad, which locks the rest of the
/// window until a key cancels or a double click picks the club that receives the player.
class TransfersArea final : public QObject {
  Q_OBJECT

 public:
  /// Connects the name boxes' clicks and the Transfer button.
  TransfersArea(WindowState& state, const FormControls& controls, TeamDisplay& display,
                WindowLock& lock, const Locale& locale);

 public:  // handlers
  /// The player of the clicked box is selected: his element counts, SelectedSlot, and the
  /// Transfer button's caption and state.
  void Edit2Click(QLineEdit* box);
  void Button2Click();
  /// Fills and opens the list, locks the window, gives the list the keyboard.
  void ShowDestinationList();
  /// The selected line's club receives the player; the club on show is displayed again.
  void DestinationListPick();
  /// A typed character cancels: nothing moves, the selection and the button stay.
  void DestinationListKeyPress();

 private:
  void closeDestinationList();

  WindowState& state_;
  const FormControls& c_;
  TeamDisplay& display_;
  WindowLock& lock_;
  const Locale& locale_;
  ClickWatcher* clicks_;
  DestinationList* list_ = nullptr;
  /// TransferSlot: SelectedSlot when the button was pressed, kept while the list is open.
  int transferSlot_ = 99;
  /// Where the keyboard was before the list opened.
  QPointer<QWidget> focusBefore_;
};

}  // namespace quintrell::editor
