// The Quintrell Editor — the window's handlers of the league tables.
#include "leagues/leagues_area.h"

#include <QAction>

#include "lists/list_popup.h"
#include "lists/report_list_view.h"
#include "reports/league_reorder.h"
#include "teamview/team_display.h"
#include "window/form_controls.h"
#include "window/main_menu.h"
#include "window/team_items.h"
#include "window/window_state.h"

namespace quintrell::editor {

// Opens a division's league table over the team view, lets its rows be dragged into a new order
// and closes it again. A Leagues item leads to ShowLeagueTable, which creates the view on first
// use, fills table_ and has cover_ lay the view over the window. A drop hands the game and table_
// to the core together, and the view is refilled from table_. A typed character and a double click
// both close through LeagueTableKeyPress. BindLeagueItems has to come first, because an item whose
// tag is 0 opens nothing.
LeaguesArea::LeaguesArea(WindowState& state, const FormControls& controls, const MainMenu& menu,
                         TeamDisplay& display, WindowLock& lock, const StripeMenus& stripes,
                         ListPopup& popup)
    : state_(state),
      c_(controls),
      menu_(menu),
      display_(display),
      stripes_(stripes),
      popup_(popup),
      cover_(state, controls, display, lock) {
  for (int division = 1; division <= map::kDivisions; ++division) {
    QAction* item = menu_.leagueDivision[static_cast<std::size_t>(division)];
    connect(item, &QAction::triggered, this, [this, item] { ShowLeagueTable(item); });
  }
}

void LeaguesArea::BindLeagueItems() {
  const auto tags = quintrell::BindLeagueItems();
  for (int division = 1; division <= map::kDivisions; ++division) {
    // Divisions count from 1 and the tags from 0: division 3 takes tags[2].
    SetTag(menu_.leagueDivision[static_cast<std::size_t>(division)],
           tags[static_cast<std::size_t>(division - 1)]);
  }
}

void LeaguesArea::createView() {
  view_ = new ReportListView(c_.client, QStringLiteral("LeagueTableView"), 11, stripes_);
  view_->setRowDragging(true);
  connect(view_, &ReportListView::characterTyped, this, &LeaguesArea::LeagueTableKeyPress);
  connect(view_, &ReportListView::popupRequested, &popup_, &ListPopup::ShowListPopup);
  connect(view_, &ReportListView::rowsDropped, this, &LeaguesArea::LeagueTableDragDrop);
  connect(view_, &ReportListView::rowDoubleClicked, this, &LeaguesArea::LeagueTableDoubleClick);
  popup_.setLeagueTableView(view_);
}

void LeaguesArea::ShowLeagueTable(QAction* item) {
  // The items act only once a load has bound them to their divisions.
  const int tag = TagOf(item);
  if (!state_.game || tag == 0) return;
  // One view serves all divisions; each showing replaces its columns and rows, so the signals are
  // connected once.
  if (view_ == nullptr) createView();
  table_ = quintrell::ShowLeagueTable(*state_.game, tag);
  view_->setColumns(LeagueTableColumns());
  view_->setRows(table_.rows);
  cover_.open(view_);
}

void LeaguesArea::LeagueTableDragDrop(int targetRow) {
  if (!state_.game) return;
  const std::vector<int> selected = view_->selectedRows();
  const DropResult result =
      quintrell::LeagueTableDragDrop(*state_.game, table_, selected,
                                     targetRow >= 0 ? std::optional<int>(targetRow) : std::nullopt);
  // Without a move the view keeps its rows and its selection.
  if (!result.moved) return;
  // The rows are replaced before the selection is set, so that the selection applies to the
  // refilled list.
  view_->setRows(table_.rows);
  view_->selectRows(result.selectedRows);
}

// With no game loaded the captions are skipped, but the table still closes.
void LeaguesArea::LeagueTableKeyPress() {
  if (state_.game) {
    Game& game = *state_.game;
    for (int team : CaptionShownDivision(game, table_.ShownDivisionTag)) {
      SetTeamItemCaption(menu_, team, game.teamCaption[static_cast<std::size_t>(team)]);
    }
  }
  cover_.close(view_);
}

void LeaguesArea::LeagueTableDoubleClick(int row) {
  if (!state_.game || row < 0 || static_cast<std::size_t>(row) >= table_.clubRecord.size()) return;
  // Copied before the table closes, so the search below does not depend on table_ staying as it
  // was. A row knows its club by record address, so the team number is found by comparing
  // addresses; without a match the table is simply closed.
  const Address record = table_.clubRecord[static_cast<std::size_t>(row)];
  LeagueTableKeyPress();
  const auto& records = state_.game->tables.teamRecordAddress;
  for (int team = 1; team <= map::kTeams; ++team) {
    if (records[static_cast<std::size_t>(team)] == record) {
      display_.ShowClubWithPlayer(team, -1);
      return;
    }
  }
}

}  // namespace quintrell::editor
