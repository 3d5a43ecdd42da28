// The Quintrell Editor — the pop-up menu of the report lists: "Copy" and "Select All".
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

#include "lists/report_list_view.h"

class QMenu;

namespace quintrell::editor {

/// PopupMenu1 for both report lists. It acts on the rankings list while that list exists and
/// is visible, and on the league table otherwise.
class ListPopup final : public QObject {
  Q_OBJECT

 public:
  explicit ListPopup(QMenu* popupMenu1, QObject* parent = nullptr);

  /// The lists, once each has been created.
  void setRankingsList(ReportListView* list) { rankingsList_ = list; }
  void setLeagueTableView(ReportListView* list) { leagueTableView_ = list; }

 public:  // handlers
  /// The menu emptied, "Copy" and "Select All" added in that order, shown at `globalPosition`.
  void ShowListPopup(QPoint globalPosition);
  /// The selected rows as the core writes them on the clipboard; with none selected the
  /// clipboard keeps its content.
  void CopySelectedRows();
  void SelectAllRows();

 private:
  [[nodiscard]] ReportListView* actedOn() const;

  QMenu* popupMenu1_;
  QPointer<ReportListView> rankingsList_;
  QPointer<ReportListView> leagueTableView_;
};

}  // namespace quintrell::editor
