// The Quintrell Editor — Edit › Undo and Redo: the user's changes to the game, step by step.
#include "history/history_area.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "history/input_watch.h"
#include "history/shown_state.h"
#include "history/undo_keys.h"
#include "lists/report_list_view.h"
#include "teamview/team_display.h"
#include "window/access_keys.h"
#include "window/form_controls.h"
#include "window/main_menu.h"
#include "window/shape.h"
#include "window/team_items.h"
#include "window/up_down.h"
#include "window/window_lock.h"
#include "window/window_state.h"

namespace quintrell::editor {
namespace {

// Every item of `menu` and of its submenus.
std::vector<QAction*> ItemsOf(const QMenu* menu) {
  std::vector<QAction*> items;
  for (QAction* item : menu->actions()) {
    if (const QMenu* submenu = item->menu()) {
      const std::vector<QAction*> inner = ItemsOf(submenu);
      items.insert(items.end(), inner.begin(), inner.end());
    } else if (!item->isSeparator()) {
      items.push_back(item);
    }
  }
  return items;
}

}  // namespace

HistoryArea::HistoryArea(WindowState& state, const FormControls& controls, const MainMenu& menu,
                         TeamDisplay& display, WindowLock& lock)
    : state_(state),
      c_(controls),
      menu_(menu),
      display_(display),
      lock_(lock),
      sources_(controls),
      watch_(new InputWatch(controls.client->window(), this)) {
  // Constructed after every other handler is connected, so each of these runs once the
  // control's own handler has done its work.
  connect(watch_, &InputWatch::inputArriving, this, &HistoryArea::inputArriving);
  connect(watch_, &InputWatch::focusLeft, this, [this] { focusLeft_ = true; });
  auto* keys = new UndoKeys(this);
  for (QLineEdit* box : c_.edit) {
    if (box == nullptr) continue;
    keys->watch(box);
    connect(box, &QLineEdit::textChanged, this, &HistoryArea::boxChanged);
  }
  for (UpDown* arrows : c_.upDown) {
    if (arrows != nullptr) connect(arrows, &UpDown::clicked, this, &HistoryArea::checkpoint);
  }
  connect(c_.button[1], &QPushButton::clicked, this, &HistoryArea::checkpoint);
  connect(c_.shape1, &Shape::mousePressed, this, &HistoryArea::checkpoint);
  for (QAction* item : ItemsOf(menu_.file1)) watchItem(item);
  for (QAction* item : ItemsOf(menu_.options1)) watchItem(item);
  connect(&lock_, &WindowLock::unlocked, this, [this] {
    checkpoint();
    refreshItems();
  });
  connect(menu_.undo1, &QAction::triggered, this, &HistoryArea::Undo1Click);
  connect(menu_.redo1, &QAction::triggered, this, &HistoryArea::Redo1Click);
  refreshItems();
}

HistoryArea::~HistoryArea() = default;

void HistoryArea::ForgetHistory() {
  history_.clear();
  baseline_ = state_.game;
  baselineShown_ = ReadShownState(c_, menu_);
  activity_ = {};
  refreshItems();
}

void HistoryArea::RunAsOneStep(StepKind kind, const std::function<void()>& command) {
  // What came before the command belongs to the input before.
  checkpoint();
  commanding_ = true;
  command();
  commanding_ = false;
  activity_ = {kind, nullptr, ++lastKey_, state_.CurrentTeam};
  checkpoint();
  activity_ = {};
}

void HistoryArea::inputArriving(QWidget* receiver, bool mouse) {
  if (commanding_) return;
  // What came before this input belongs to the input before.
  checkpoint();
  const StepSource source = sources_.of(receiver, mouse);
  if (source.control != nullptr &&
      source.control->objectName() == QLatin1String("LeagueTableView")) {
    watchLeagueTable(source.control);
  }
  const bool typingOn = source.typing && source.control == activity_.control && !focusLeft_;
  focusLeft_ = false;
  if (!typingOn) {
    activity_.key = ++lastKey_;
    activity_.teamBefore = state_.CurrentTeam;
  }
  activity_.kind = source.kind;
  activity_.control = source.control;
}

void HistoryArea::watchItem(QAction* item) {
  // A Fixes item and an import are steps; every other item's change (a data tape's name and
  // check sums) is the program's, whatever input chose the item (a shortcut from a box, say).
  std::optional<StepKind> kind;
  if (item == menu_.importSpreadsheet1) kind = StepKind::kImportSpreadsheet;
  if (item == menu_.repairPrinting1) kind = StepKind::kRepairPrinting;
  if (item == menu_.repairJobOffer1) kind = StepKind::kRepairJobOffer;
  if (item == menu_.spellingmistakes1) kind = StepKind::kRepairSpelling;
  connect(item, &QAction::triggered, this, [this, kind] { itemChosen(kind); });
}

void HistoryArea::itemChosen(std::optional<StepKind> kind) {
  // The item has been handled; every change before it was taken when it was made.
  activity_ = {kind, nullptr, ++lastKey_, state_.CurrentTeam};
  checkpoint();
}

void HistoryArea::boxChanged() {
  // A box filled with the team view is the program's doing; it is taken with the input that
  // showed the team.
  if (!state_.Refreshing) checkpoint();
}

void HistoryArea::checkpoint() {
  if (applying_ || commanding_ || !state_.game || !baseline_) return;
  Game& game = *state_.game;
  std::vector<std::uint8_t> shown = ReadShownState(c_, menu_);
  if (shown == baselineShown_ && GameDelta::Same(*baseline_, game)) return;
  GameDelta delta = GameDelta::Between(*baseline_, game);
  ByteDelta shownDelta = ByteDelta::Between(baselineShown_, shown);
  delta.redo(*baseline_);
  baselineShown_ = std::move(shown);
  if (activity_.kind) {
    HistoryStep step;
    step.kind = *activity_.kind;
    step.mergeKey = activity_.key;
    step.teamBefore = activity_.teamBefore;
    step.teamAfter = state_.CurrentTeam;
    step.game = std::move(delta);
    step.shown = std::move(shownDelta);
    history_.record(std::move(step));
  }
  refreshItems();
}

void HistoryArea::Undo1Click() {
  move(false);
}

void HistoryArea::Redo1Click() {
  move(true);
}

void HistoryArea::move(bool forwards) {
  if (!state_.game || !baseline_ || lock_.locked()) return;
  checkpoint();
  Game& game = *state_.game;
  const HistoryStep* step = forwards ? history_.redo(game) : history_.undo(game);
  if (step == nullptr) return;
  const int shownTeam = forwards ? step->teamAfter : step->teamBefore;
  std::vector<std::uint8_t> shown = baselineShown_;
  if (forwards) {
    step->shown.redo(shown);
  } else {
    step->shown.undo(shown);
  }
  *baseline_ = game;
  baselineShown_ = shown;
  applying_ = true;
  WriteShownState(c_, menu_, shown);
  for (int team = 1; team <= map::kTeams; ++team) {
    SetTeamItemCaption(menu_, team, game.teamCaption[static_cast<std::size_t>(team)]);
  }
  showTeam(shownTeam);
  // Showing the team may store what its boxes were given (the rating rounded down); the game
  // is to be exactly as the step left it.
  GameDelta::Between(game, *baseline_).redo(game);
  applying_ = false;
  activity_ = {};
  refreshItems();
}

void HistoryArea::showTeam(int team) {
  state_.CurrentTeam = team;
  c_.upDown[1]->setPosition(team);
  {
    RefreshingScope refreshing(state_);
    display_.ShowTeam();
  }
  display_.ShowBytesFree();
}

void HistoryArea::refreshItems() {
  const HistoryStep* undo = history_.nextUndo();
  const HistoryStep* redo = history_.nextRedo();
  const auto caption = [](const char* verb, const HistoryStep* step) {
    QString text = QString::fromLatin1(verb);
    if (step != nullptr) {
      const std::string_view name = StepName(step->kind);
      text +=
          QLatin1Char(' ') + QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    }
    return text;
  };
  QSet<QChar> taken;
  menu_.undo1->setText(WithAccessKey(caption("Undo", undo), taken));
  menu_.redo1->setText(WithAccessKey(caption("Redo", redo), taken));
  menu_.undo1->setEnabled(undo != nullptr && !lock_.locked());
  menu_.redo1->setEnabled(redo != nullptr && !lock_.locked());
}

void HistoryArea::watchLeagueTable(const QWidget* view) {
  // The table is made on its first showing; a drop on it is a step as soon as it is handled.
  if (watchedTable_ == view) return;
  auto* table = qobject_cast<ReportListView*>(const_cast<QWidget*>(view));
  if (table == nullptr) return;
  watchedTable_ = table;
  connect(table, &ReportListView::rowsDropped, this, &HistoryArea::checkpoint);
}

}  // namespace quintrell::editor
