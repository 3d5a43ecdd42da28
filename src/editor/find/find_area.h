// The Quintrell Editor — Edit › Find Player: any player's club shown by part of his name.
#pragma once

#include <QObject>
#include <QPointer>
#include <optional>

#include "reports/player_search.h"

class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

namespace quintrell::editor {

class TeamDisplay;
class WindowLock;
struct FormControls;
struct MainMenu;
struct WindowState;

/// "Find Player…" (Ctrl+F) opens a small box over the window for part of a name. Return, and
/// F3 after it, show the club of the next listed player whose name contains it, with his row
/// selected as a click on his name selects it; the search goes on from the selected row, round
/// the league, and the box says when it began again at the first club or found nobody; while it
/// is open F3 searches on from anywhere in the window. Escape closes the box and gives the
/// keyboard to the found player's name (caret at its end, nothing selected), or back to where
/// it was when nobody was found or the found player is no longer shown. A list laid over the window
/// closes it.
class FindArea final : public QObject {
  Q_OBJECT

 public:
  FindArea(WindowState& state, const FormControls& controls, const MainMenu& menu,
           TeamDisplay& display, WindowLock& lock, QWidget* window);

 public:  // handlers
  void FindPlayer1Click();
  void FindNext();
  void CloseFindBox();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  [[nodiscard]] int selectedRow() const;
  /// The name box of the player found last, while his row is shown and selected.
  [[nodiscard]] QLineEdit* foundNameBox() const;

  WindowState& state_;
  const FormControls& c_;
  TeamDisplay& display_;
  WindowLock& lock_;
  QFrame* box_;
  QLineEdit* text_;
  QLabel* status_;
  QPointer<QWidget> focusBefore_;
  std::optional<PlayerPlace> found_;
};

}  // namespace quintrell::editor
