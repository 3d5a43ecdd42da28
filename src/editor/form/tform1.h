// The Quintrell Editor — the editor's one window.
#pragma once

#include <QMainWindow>
#include <memory>

#include "qt_locale.h"
#include "snapshot_format.h"
#include "window/form_controls.h"
#include "window/main_menu.h"
#include "window/window_lock.h"
#include "window/window_state.h"

class QAction;

namespace quintrell::editor {

class FiguresArea;
class HelpMenu;
class HistoryArea;
class LeaguesArea;
class ListPopup;
class ManagedArea;
class NamesArea;
class Prompts;
class RankingsArea;
class RecentSnapshots;
class StripeMenus;
class TeamDisplay;
class TransfersArea;
class UnsavedChanges;

/// Form1: the window with every control and the main menu. It assembles the controls, the
/// menu, the team display, the file commands and the areas whose handlers edit the game (names,
/// the managed club, transfers), and connects its own handlers, named by control and event. It
/// starts in the splash layout; the first accepted snapshot switches it to the editing layout.
class TForm1 final : public QMainWindow {
  Q_OBJECT

 public:
  /// Every question and message goes through `prompts`, which must outlive the window.
  explicit TForm1(Prompts& prompts, QWidget* parent = nullptr);
  ~TForm1() override;

 public:  // the program's start and the tests
  /// Loads a snapshot as if it had been chosen in the open dialog; over a game with unsaved
  /// changes it first asks whether to save them.
  void loadSnapshotFile(const QString& path);
  [[nodiscard]] const WindowState& state() const { return state_; }
  [[nodiscard]] const FormControls& controls() const { return controls_; }
  [[nodiscard]] const MainMenu& menu() const { return menu_; }
  [[nodiscard]] const HistoryArea& history() const { return *history_; }
  /// True when the game differs from the snapshot file last loaded or saved.
  [[nodiscard]] bool hasUnsavedChanges() const;

 public slots:  // handlers
  void LoadSnapshot1Click();
  void SaveSnapshot1Click();
  void SaveDataTape1Click();
  void Exit1Click();
  void UpDown1Click();
  void TeamItemClick(QAction* item);

 public:  // shared by the handlers that examine a player
  /// Label7..Label10 from CurrentLevels.
  void ShowElementCounts();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FormCreate();
  void installKeyFilters();
  void keepInsideScreen();
  void connectHandlers();
  void readSnapshot(const QString& path);
  void acceptSnapshot(GameImage image);
  /// Runs "Save Snapshot"; true when it wrote the file.
  bool saveSnapshot();
  /// Before the game is given up: true when nothing unsaved is lost.
  [[nodiscard]] bool mayLeaveGame();

 private:  // the load-time steps, in the load's order
  void ResetHintsBox();
  void ShowFixesMarks();
  void CaptionTeamItems();
  void TagLeaguesItems();
  void ShowFirstTeam();
  void GoldenBootRule();
  void ShowEditingLayout();
  void ResetStripeMenus();

 private:
  Prompts& prompts_;
  QtLocale locale_;
  WindowState state_;
  /// What the loaded file holds besides the image, for "Save Snapshot".
  SnapshotOrigin origin_;
  FormControls controls_;
  MainMenu menu_;
  std::unique_ptr<TeamDisplay> display_;
  WindowLock lock_;
  std::unique_ptr<NamesArea> names_;
  std::unique_ptr<ManagedArea> managed_;
  std::unique_ptr<TransfersArea> transfers_;
  std::unique_ptr<FiguresArea> figures_;
  std::unique_ptr<StripeMenus> stripes_;
  std::unique_ptr<ListPopup> popup_;
  std::unique_ptr<RankingsArea> rankings_;
  std::unique_ptr<LeaguesArea> leagues_;
  std::unique_ptr<HistoryArea> history_;
  std::unique_ptr<UnsavedChanges> unsaved_;
  std::unique_ptr<RecentSnapshots> recent_;
  std::unique_ptr<HelpMenu> help_;
  bool shownBefore_ = false;
};

}  // namespace quintrell::editor
