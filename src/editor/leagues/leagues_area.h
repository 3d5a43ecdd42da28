// The Quintrell Editor — the window's handlers of the league tables.
#pragma once

#include <QObject>

#include "lists/list_cover.h"
#include "reports/league_table.h"

class QAction;

namespace quintrell::editor {

class ListPopup;
class ReportListView;
class StripeMenus;
struct FormControls;
struct MainMenu;
struct WindowState;

/// Options › Leagues › "Division 1".."Division 3" open LeagueTableView over the team view with
/// the division's table as the core lists it. Rows dragged and dropped on the table reorder the
/// division through the core while team 1 has played no match; any typed character closes the
/// table, captions the division's Teams items afresh and shows the team view again.
class LeaguesArea final : public QObject {
  Q_OBJECT

 public:
  LeaguesArea(WindowState& state, const FormControls& controls, const MainMenu& menu,
              TeamDisplay& display, WindowLock& lock, const StripeMenus& stripes, ListPopup& popup);

  /// The load-time step: each Leagues item gets its division's tag (64, 128, 192).
  void BindLeagueItems();

 public:  // handlers
  void ShowLeagueTable(QAction* item);
  /// The selected rows dropped on the row at `targetRow`, or below the last row (-1).
  void LeagueTableDragDrop(int targetRow);
  void LeagueTableKeyPress();
  /// A double click on a row closes the table and shows the row's club.
  void LeagueTableDoubleClick(int row);

 public:  // what the table shows, for the tests
  /// The table's list, or nullptr before its first showing.
  [[nodiscard]] ReportListView* view() const { return view_; }
  [[nodiscard]] const LeagueTable& table() const { return table_; }

 private:
  void createView();

  WindowState& state_;
  const FormControls& c_;
  const MainMenu& menu_;
  TeamDisplay& display_;
  const StripeMenus& stripes_;
  ListPopup& popup_;
  ListCover cover_;
  ReportListView* view_ = nullptr;
  LeagueTable table_;
};

}  // namespace quintrell::editor
