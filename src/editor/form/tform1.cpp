// The Quintrell Editor — the editor's one window.
#include "form/tform1.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>

#include "commands/data_tape_command.h"
#include "commands/snapshot_load_command.h"
#include "commands/snapshot_save_command.h"
#include "desktop/snapshot_drop.h"
#include "figures/figures_area.h"
#include "find/find_area.h"
#include "game.h"
#include "help/help_menu.h"
#include "history/history_area.h"
#include "leagues/leagues_area.h"
#include "lists/list_popup.h"
#include "managed/managed_area.h"
#include "names/names_area.h"
#include "prompts/prompts.h"
#include "rankings/rankings_area.h"
#include "recent/recent_snapshots.h"
#include "session/unsaved_changes.h"
#include "spreadsheet/spreadsheet_area.h"
#include "stripes/stripe_menus.h"
#include "teamview/team_display.h"
#include "transfers/transfers_area.h"
#include "window/access_keys.h"
#include "window/arrow_keys.h"
#include "window/cut_or_exit.h"
#include "window/fonts.h"
#include "window/key_filter.h"
#include "window/screen_fit.h"
#include "window/team_items.h"
#include "window/up_down.h"
#include "window/window_layout.h"
#include "window/window_title.h"

namespace quintrell::editor {

// Owns the game's state, the controls and the menu, and lends them to the areas that do the
// editing. Construction goes from controls and menu through the display to the areas that use it,
// and ends with the splash layout because no game is loaded yet. Both ways of loading, the dialog
// and a given path, meet in readSnapshot, and acceptSnapshot then runs the load-time steps in a
// fixed order. Loading and closing first pass mayLeaveGame, which may save through saveSnapshot. A
// finished load and a finished save each set the state that later changes are measured against.
TForm1::TForm1(Prompts& prompts, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      prompts_(prompts),
      lock_(controls_, menu_) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromLatin1(kWindowTitle));
  InstallFontFallbacks();
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  setFont(font);
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);
  // Filled before the areas below are constructed, since they connect to these controls and menu
  // items in their constructors.
  controls_ = BuildFormControls(client);
  menu_ = BuildMainMenu(menuBar());
  // The callback must not run before the constructor is done: loadSnapshotFile needs `unsaved_`,
  // which is created further down.
  recent_ = std::make_unique<RecentSnapshots>(
      menu_.file1, menu_.saveSnapshot1, menu_.loadSnapshot1, prompts_,
      [this](const QString& path) { loadSnapshotFile(path); }, nullptr);
  help_ = std::make_unique<HelpMenu>(menuBar(), menu_, lock_, prompts_, nullptr);
  AssignAccessKeys(menuBar(), menu_.eams1);
  recent_->restore();
  display_ = std::make_unique<TeamDisplay>(state_, controls_, locale_);
  // The window is its QObject parent and deletes it, so no member holds it.
  new FindArea(state_, controls_, menu_, *display_, lock_, this);
  auto* cutOrExit = new CutOrExit(this);
  // Finds the boxes that exist by now, the find box's field included because FindArea came first.
  // A box created later has to be watched separately.
  for (QLineEdit* box : findChildren<QLineEdit*>()) cutOrExit->watch(box);
  installKeyFilters();
  names_ = std::make_unique<NamesArea>(state_, controls_, menu_, *display_);
  managed_ = std::make_unique<ManagedArea>(state_, controls_);
  transfers_ = std::make_unique<TransfersArea>(state_, controls_, *display_, lock_, locale_);
  stripes_ = std::make_unique<StripeMenus>(menu_);
  popup_ = std::make_unique<ListPopup>(controls_.popupMenu1);
  rankings_ = std::make_unique<RankingsArea>(state_, controls_, *display_, lock_, locale_,
                                             *stripes_, *popup_);
  leagues_ =
      std::make_unique<LeaguesArea>(state_, controls_, menu_, *display_, lock_, *stripes_, *popup_);
  figures_ = std::make_unique<FiguresArea>(state_, controls_, menu_, *display_, locale_, prompts_);
  unsaved_ = std::make_unique<UnsavedChanges>(state_, prompts_);
  new SpreadsheetArea(state_, menu_, *display_, lock_, prompts_, this);
  new SnapshotDrop(this, menu_.loadSnapshot1,
                   [this](const QString& path) { loadSnapshotFile(path); });
  connectHandlers();
  history_ = std::make_unique<HistoryArea>(state_, controls_, menu_, *display_, lock_);
  FormCreate();
}

// Defaulted here, where the areas' headers are included: a std::unique_ptr needs the complete type
// to delete what it holds.
TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  move(231, 115);
  ShowSplashLayout(*this, controls_, menu_);
  keepInsideScreen();
}

// The menu bar lies within the window's own size, so its height comes off the allowance lest it
// count twice: an allowance 50 high and a menu bar of 20 leave 30.
void TForm1::keepInsideScreen() {
  // Until the window has its frame, that of the form: its borders and its title bar.
  const QSize frame = kFrameAllowance - QSize(0, menuBar()->sizeHint().height());
  KeepInsideScreen(*this, frame);
}

// Show events come again, for instance when a minimized window is restored; `shownBefore_` lets
// only the first one move the window.
void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Once the window has its frame; later it stays where the user puts it.
  if (shownBefore_) return;
  shownBefore_ = true;
  keepInsideScreen();
}

void TForm1::installKeyFilters() {
  // The numeric boxes whose handlers write the image take digits only from the keyboard; the
  // name boxes get their own filter from the names area.
  auto* digits = new KeyFilter(&IsDigitKey, this);
  // This stops keys only. Pasted text still reaches the change handlers, so their own check of the
  // number remains necessary.
  for (int number : {21, 63, 64, 83}) digits->watch(controls_.edit[number]);
  for (int row = 0; row < numbers::kRows; ++row) {
    digits->watch(controls_.positionBox(row));
    digits->watch(controls_.strengthBox(row));
  }
  PairArrowKeys(controls_, *new ArrowKeys(this));
}

void TForm1::connectHandlers() {
  connect(menu_.loadSnapshot1, &QAction::triggered, this, &TForm1::LoadSnapshot1Click);
  connect(menu_.saveSnapshot1, &QAction::triggered, this, &TForm1::SaveSnapshot1Click);
  connect(menu_.saveDataTape1, &QAction::triggered, this, &TForm1::SaveDataTape1Click);
  connect(menu_.exit1, &QAction::triggered, this, &TForm1::Exit1Click);
  connect(menu_.changes1, &QAction::triggered, this, [this] { unsaved_->Changes1Click(); });
  connect(controls_.upDown[1], &UpDown::clicked, this, &TForm1::UpDown1Click);
  // Divisions count from 1. One connection per division menu serves all its teams, as the item's
  // Tag tells TeamItemClick which club to show.
  for (int division = 1; division <= map::kDivisions; ++division) {
    connect(menu_.teamDivision[division], &QMenu::triggered, this, &TForm1::TeamItemClick);
  }
}

// Unsaved changes are settled before the dialog opens. The file then goes straight to
// readSnapshot, as loadSnapshotFile would ask the same question twice.
void TForm1::LoadSnapshot1Click() {
  if (!mayLeaveGame()) return;
  const std::optional<QString> path = prompts_.openSnapshotPath(recent_->dialogFolder());
  if (!path || path->isEmpty()) return;
  readSnapshot(*path);
}

void TForm1::loadSnapshotFile(const QString& path) {
  if (mayLeaveGame()) readSnapshot(path);
}

// The file is read and judged before anything is replaced, so a refused one leaves the old game,
// its origin and the recent list as they were.
void TForm1::readSnapshot(const QString& path) {
  std::optional<LoadedSnapshot> loaded = ReadSnapshotFile(path, prompts_);
  if (!loaded) return;
  acceptSnapshot(std::move(loaded->image));
  // Image and origin must come from the same file, because saveSnapshot hands both to the writer.
  origin_ = std::move(loaded->origin);
  recent_->remember(path);
}

void TForm1::acceptSnapshot(GameImage image) {
  // The bytes read become the game as the core loads it; then the window's own load-time steps
  // run in their order.
  state_.game.emplace(LoadGame(std::move(image)));
  ResetHintsBox();
  ShowFixesMarks();
  CaptionTeamItems();
  TagLeaguesItems();
  ShowFirstTeam();
  GoldenBootRule();
  ShowEditingLayout();
  ResetStripeMenus();
  // Steps recorded for the previous game do not fit this one's bytes. Forgetting comes after the
  // display steps, so nothing recorded during them is left either.
  history_->ForgetHistory();
  // The game as the load leaves it is the file's: what showing it stores by itself (the
  // manager's rating rounded down to a whole percentage) is no change of the user's.
  unsaved_->remember();
}

void TForm1::ResetHintsBox() {
  controls_.checkBox1->setChecked(true);
  // Set after the box, so the mode ends up false whatever a slot connected to the box does.
  state_.LongTextMode = false;
}

void TForm1::ShowFixesMarks() {
  figures_->repairs.ShowFixesMarks();
}

// Needs a loaded game, as GoldenBootRule does: acceptSnapshot fills `state_.game` before it calls
// either.
void TForm1::CaptionTeamItems() {
  const Game& game = *state_.game;
  for (int team = 1; team <= map::kTeams; ++team) {
    SetTeamItemCaption(menu_, team, game.teamCaption[team]);
  }
}

void TForm1::TagLeaguesItems() {
  leagues_->BindLeagueItems();
}

void TForm1::ShowFirstTeam() {
  display_->ShowFirstTeam();
}

void TForm1::GoldenBootRule() {
  controls_.button[5]->setEnabled(GoldenBootAvailable(state_.game->image));
}

void TForm1::ShowEditingLayout() {
  const QSize before = size();
  // The qualified name reaches the free function; the bare one would find this method, which takes
  // no arguments.
  quintrell::editor::ShowEditingLayout(*this, controls_, menu_);
  // The first load changes the splash size to the editing size, which may reach past the screen's
  // edge. A later load that keeps the size leaves the window where the user put it.
  if (size() != before) keepInsideScreen();
  QLineEdit* clubName = controls_.edit[1];
  clubName->setFocus(Qt::OtherFocusReason);
  clubName->setCursorPosition(0);
  clubName->deselect();
}

void TForm1::ResetStripeMenus() {
  stripes_->ResetStripeMenus();
}

void TForm1::SaveSnapshot1Click() {
  (void)saveSnapshot();
}

// True only once a file is written. A cancelled dialog, a refusal or a failed write gives false
// and keeps the changes counted as unsaved.
bool TForm1::saveSnapshot() {
  if (!state_.game) return false;
  const std::optional<QString> written =
      SaveSnapshot(state_.game->image, origin_, recent_->proposedSnapshot(), prompts_);
  if (!written) return false;
  unsaved_->remember();
  recent_->remember(*written);
  return true;
}

bool TForm1::hasUnsavedChanges() const {
  return unsaved_->differs();
}

// The save is lent as a callback, so saving from the question takes the same path as the menu
// command, recent list included.
bool TForm1::mayLeaveGame() {
  return unsaved_->mayLeave([this] { return saveSnapshot(); });
}

void TForm1::SaveDataTape1Click() {
  if (!state_.game) return;
  // The tape's name is written into the game before its file is asked for; it is a step of its
  // own, whether the file is written or not.
  history_->RunAsOneStep(StepKind::kTapeName, [this] {
    SaveDataTape(state_.game->image, locale_, recent_->proposedTape(), prompts_);
  });
}

// close() sends a close event, so Exit asks about unsaved changes just as the title bar's button
// does.
void TForm1::Exit1Click() {
  close();
}

void TForm1::UpDown1Click() {
  {
    // ShowTeam fills the boxes, and their change handlers run as it does; Refreshing keeps those
    // that test it from taking shown values for typed ones. The inner braces end it before
    // ShowBytesFree.
    RefreshingScope refreshing(state_);
    state_.CurrentTeam = controls_.upDown[1]->position();
    display_->ShowTeam();
  }
  display_->ShowBytesFree();
}

void TForm1::TeamItemClick(QAction* item) {
  display_->ShowClub(TagOf(item));
}

void TForm1::ShowElementCounts() {
  display_->ShowElementCounts();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // Unsaved changes are saved, or given up, only when the user says so.
  if (mayLeaveGame()) {
    event->accept();
  } else {
    // Ignoring the event makes Qt keep the window open, with the game still loaded.
    event->ignore();
  }
}

}  // namespace quintrell::editor
