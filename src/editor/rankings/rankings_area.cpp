// The Quintrell Editor — the window's handlers of the rankings list.
#include "rankings/rankings_area.h"

#include <QHeaderView>
#include <QPushButton>

#include "hints/list_hints.h"
#include "lists/list_popup.h"
#include "lists/report_list_view.h"
#include "teamview/team_display.h"
#include "window/form_controls.h"
#include "window/window_state.h"

namespace quintrell::editor {

// Runs the rankings list from its opening to its closing. The three buttons end in Button3Click,
// which picks the mode from two flags, has the core build the rows, fills the list and lays it
// over the window through the cover. Header clicks, double clicks and pointer moves then work on
// the same rankings_, whose entries are looked up by the row's position in the list.
// CloseRankingsList clears the flags, so the next opening starts from the player rankings unless
// another button sets one.
RankingsArea::RankingsArea(WindowState& state, const FormControls& controls, TeamDisplay& display,
                           WindowLock& lock, const Locale& locale, const StripeMenus& stripes,
                           ListPopup& popup)
    : state_(state),
      c_(controls),
      display_(display),
      locale_(locale),
      stripes_(stripes),
      popup_(popup),
      hints_(new ListHints(controls.checkBox1, locale, controls.client->window())),
      cover_(state, controls, display, lock) {
  connect(c_.button[3], &QPushButton::clicked, this, &RankingsArea::Button3Click);
  connect(c_.button[4], &QPushButton::clicked, this, &RankingsArea::Button4Click);
  connect(c_.button[5], &QPushButton::clicked, this, &RankingsArea::Button5Click);
}

// Runs at the first opening; later openings reuse the list, so the signals are connected once.
void RankingsArea::createList() {
  list_ = new ReportListView(c_.client, QStringLiteral("RankingsList"), 8, stripes_);
  // Without clickable sections the header sends no sectionClicked, and the columns could not be
  // sorted.
  list_->header()->setSectionsClickable(true);
  connect(list_->header(), &QHeaderView::sectionClicked, this, &RankingsArea::RankingsColumnClick);
  connect(list_, &ReportListView::characterTyped, this, &RankingsArea::CloseRankingsList);
  connect(list_, &ReportListView::popupRequested, &popup_, &ListPopup::ShowListPopup);
  connect(list_, &ReportListView::pointerMoved, this, &RankingsArea::UpdateListHint);
  connect(list_, &ReportListView::rowDoubleClicked, this, &RankingsArea::RankingsRowDoubleClick);
  connect(list_, &ReportListView::pointerLeft, hints_, &ListHints::hideHint);
  // As a tool tip does, the hint gives way to a key or a mouse button.
  connect(list_, &ReportListView::keyOrButtonPressed, hints_, &ListHints::hideHint);
  popup_.setRankingsList(list_);
}

void RankingsArea::Button3Click() {
  if (!state_.game) return;
  if (list_ == nullptr) createList();
  const RankingsMode mode = TeamMode         ? RankingsMode::kTeams
                            : GoldenBootMode ? RankingsMode::kGoldenBoot
                                             : RankingsMode::kPlayers;
  rankings_ = OpenRankingsList(*state_.game, mode, locale_);
  // Columns go first: setColumns clears the items, so rows filled in before it would be lost.
  list_->setColumns(RankingsColumns(mode));
  list_->setRows(rankings_.rows);
  cover_.open(list_);
}

void RankingsArea::Button4Click() {
  // Tested before the flag is set. Button3Click would return early without a game, and the flag
  // would stay set for the next opening.
  if (!state_.game) return;
  TeamMode = true;
  Button3Click();
}

void RankingsArea::Button5Click() {
  if (!state_.game) return;
  GoldenBootMode = true;
  Button3Click();
}

void RankingsArea::RankingsColumnClick(int column) {
  quintrell::RankingsColumnClick(rankings_, column, locale_);
  list_->reorderRows(rankings_.rows);
}

void RankingsArea::CloseRankingsList() {
  hints_->hideHint();
  TeamMode = false;
  GoldenBootMode = false;
  cover_.close(list_);
}

void RankingsArea::RankingsRowDoubleClick(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= rankings_.places.size()) return;
  const RankedPlace place = rankings_.places[static_cast<std::size_t>(row)];
  CloseRankingsList();
  display_.ShowClubWithPlayer(place.team, place.slot);
}

void RankingsArea::UpdateListHint(QPoint at, QPoint globalPosition) {
  if (!state_.game) return;
  // The pointer's x is relative to the visible part, while columns are measured from the list's
  // left edge. Scrolled 40 pixels to the right, a pointer at 100 stands at 140.
  const int x = at.x() + list_->header()->offset();
  hints_->UpdateListHint(*state_.game, rankings_, list_->rowAt(at), x, globalPosition);
}

}  // namespace quintrell::editor
