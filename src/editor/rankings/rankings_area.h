// The Quintrell Editor — the window's handlers of the rankings list.
#pragma once

#include <QObject>
#include <QPoint>

#include "lists/list_cover.h"
#include "reports/rankings.h"

namespace quintrell {
class Locale;
}

namespace quintrell::editor {

class ListHints;
class ListPopup;
class ReportListView;
class StripeMenus;
class TeamDisplay;
class WindowLock;
struct FormControls;
struct WindowState;

/// "Player Rankings" (Button3), "Team Rankings" (Button4) and "Golden Boot" (Button5) open
/// RankingsList over the team view with the rows the core builds, sorts and numbers; the rest
/// of the window is locked until a typed character closes it. Header clicks re-sort through
/// the core; pointer movements show the hover reports.
class RankingsArea final : public QObject {
  Q_OBJECT

 public:
  RankingsArea(WindowState& state, const FormControls& controls, TeamDisplay& display,
               WindowLock& lock, const Locale& locale, const StripeMenus& stripes,
               ListPopup& popup);

 public:  // handlers
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void RankingsColumnClick(int column);
  void CloseRankingsList();
  /// A double click on a row closes the list and shows the row's club, the player's row
  /// selected.
  void RankingsRowDoubleClick(int row);
  /// The pointer at `at` over the list's rows (viewport coordinates).
  void UpdateListHint(QPoint at, QPoint globalPosition);

 public:  // what the list shows, for the tests and the screenshot
  /// The list, or nullptr before its first opening.
  [[nodiscard]] ReportListView* list() const { return list_; }
  [[nodiscard]] const RankingsList& rankings() const { return rankings_; }
  [[nodiscard]] const ListHints& hints() const { return *hints_; }

 private:
  void createList();

  WindowState& state_;
  const FormControls& c_;
  TeamDisplay& display_;
  const Locale& locale_;
  const StripeMenus& stripes_;
  ListPopup& popup_;
  ListHints* hints_;
  ReportListView* list_ = nullptr;
  bool TeamMode = false;
  bool GoldenBootMode = false;
  RankingsList rankings_;
  ListCover cover_;
};

}  // namespace quintrell::editor
