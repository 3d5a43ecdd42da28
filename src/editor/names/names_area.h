// The Quintrell Editor — the window's handlers of the club name, the player names and the
// club colour.
#pragma once

#include <QObject>

class QLineEdit;

namespace quintrell::editor {

class KeyFilter;
class TeamDisplay;
struct FormControls;
struct MainMenu;
struct WindowState;

/// The club line's name box Edit1, the squad rows' name boxes Edit2..Edit19 and the colour
/// swatch Shape1. Every accepted keystroke is written into the image at once.
class NamesArea final : public QObject {
  Q_OBJECT

 public:
  /// Connects the boxes' and the swatch's events and puts the key filter on Edit1..Edit19.
  NamesArea(WindowState& state, const FormControls& controls, const MainMenu& menu,
            TeamDisplay& display);

  /// The key filter of the name boxes: true when a typed character reaches the box (Backspace,
  /// space, "'", "-", ".", "A".."Z", "a".."z", and "]" and "`", the keys for "£").
  [[nodiscard]] static bool Edit1KeyPress(QChar typed);

 public:  // handlers
  /// The club name as typed, normalised, written and shown, the caret where it was; the
  /// club's Teams item follows.
  void Edit1Change();
  /// A player's name written as typed (the box keeps it as typed), then the bytes-free line
  /// and the Transfer caption of a renamed selected player.
  void Edit2Change(QLineEdit* box);
  /// Any mouse button on the swatch: the club's ink colour goes one up.
  void Shape1MouseDown(Qt::MouseButton button);

 private:
  void nameTail(QLineEdit* box);

  WindowState& state_;
  const FormControls& c_;
  const MainMenu& menu_;
  TeamDisplay& display_;
  KeyFilter* keyFilter_;
};

}  // namespace quintrell::editor
