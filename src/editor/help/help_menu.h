// The Quintrell Editor — the Help menu: the list of keys and the about box.
#pragma once

#include <QObject>
#include <vector>

#include "prompts/prompts.h"

class QAction;
class QMenu;
class QMenuBar;

namespace quintrell::editor {

class WindowLock;
struct MainMenu;

/// "Help", the last menu of the bar: "Keyboard Shortcuts" lists every shortcut and access key
/// of the window in a small dialog, "About The Quintrell Editor" names the program's version,
/// its licence and the versions of Qt and libspectrum it runs with. The menu is locked with the
/// others while a list covers the window.
class HelpMenu final : public QObject {
  Q_OBJECT

 public:
  HelpMenu(QMenuBar* bar, const MainMenu& menu, WindowLock& lock, Prompts& prompts,
           QObject* parent);

  [[nodiscard]] QMenu* menu() const { return help1_; }

 public:  // handlers
  void KeyboardShortcuts1Click();
  void About1Click();

 private:
  QMenuBar* bar_;
  const MainMenu& mainMenu_;
  Prompts& prompts_;
  QMenu* help1_;
};

/// The lines of "Keyboard Shortcuts": every shortcut of the menus, the keys the window's boxes
/// and lists answer, then every access key of the menus, each with the item it chooses
/// ("File › Load Snapshot"). Items without a name of their own (the recent snapshots, the club
/// names of Teams) are told of in one line or have no key.
[[nodiscard]] std::vector<KeyLine> KeyLines(const QMenuBar* bar, const MainMenu& menu);

/// The text of the about box.
[[nodiscard]] QString AboutText();

}  // namespace quintrell::editor
