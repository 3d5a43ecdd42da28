// The Quintrell Editor — File › Export Spreadsheet… and Import Spreadsheet…: the league out to
// a spreadsheet file and back in.
#pragma once

#include <QObject>

namespace quintrell::editor {

class Prompts;
class TeamDisplay;
class WindowLock;
struct MainMenu;
struct WindowState;

/// "Export Spreadsheet…" writes the game as one CSV file, through a safe replacement, to a
/// name chosen in a save dialog (an existing file is replaced only when the user agrees).
/// "Import Spreadsheet…" reads such a file, edits a copy of the game with it and shows the list
/// of what it would change, with Apply and Cancel; Apply makes the copy the game (the history
/// takes it as one step) and shows the club on show afresh. A file the import refuses is
/// named in a box with the reason, and nothing changes.
class SpreadsheetArea final : public QObject {
  Q_OBJECT

 public:
  SpreadsheetArea(WindowState& state, const MainMenu& menu, TeamDisplay& display, WindowLock& lock,
                  Prompts& prompts, QObject* parent = nullptr);

 public:  // handlers
  void ExportSpreadsheet1Click();
  void ImportSpreadsheet1Click();

 private:
  void showImported();

  WindowState& state_;
  const MainMenu& menu_;
  TeamDisplay& display_;
  WindowLock& lock_;
  Prompts& prompts_;
};

}  // namespace quintrell::editor
