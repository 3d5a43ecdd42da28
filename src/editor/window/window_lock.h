// The Quintrell Editor — the window disabled while a list laid over it is open.
#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace quintrell::editor {

struct FormControls;
struct MainMenu;

/// Disables what a list laid over the window must keep from the user: every edit box, up-down
/// control and button, the colour swatch, the "Hints" check box (the controls inside both group
/// boxes included), and the menus "File", "Edit" and "Options" with every item and submenu in
/// them, so that neither their access keys nor their Ctrl shortcuts reach anything. Labels and
/// group boxes are left alone. It remembers what it disabled and enables exactly that again. While
/// it is locked, Alt and its combinations reach no menu: the menu bar would otherwise take the
/// keyboard (Alt alone, or a disabled menu's access key) and leave the list without it.
class WindowLock final : public QObject {
  Q_OBJECT

 public:
  WindowLock(const FormControls& controls, const MainMenu& menu);

  /// Disables whatever of the set is enabled; a second lock before an unlock does nothing.
  void lock();
  /// Enables again what lock() disabled, then reports unlocked().
  void unlock();
  [[nodiscard]] bool locked() const { return locked_; }

 signals:
  /// The window was just disabled: whatever lies over it besides the list gives way.
  void lockedNow();
  /// The window was enabled again: what changed while it was locked can now be offered.
  void unlocked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void lockMenu(QAction* menuAction);

  const FormControls& controls_;
  const MainMenu& menu_;
  bool locked_ = false;
  QPointer<QWidget> window_;
  std::vector<QPointer<QWidget>> widgets_;
  std::vector<QPointer<QAction>> actions_;
};

}  // namespace quintrell::editor
