// The Quintrell Editor — driving the report lists of the real window: buttons, headers, rows,
// the pop-up menu.
#pragma once

#include <QMenu>
#include <QPushButton>
#include <QString>
#include <ostream>

#include "lists/report_list_view.h"
#include "window_fixture.h"

/// Lets test failures print a QString as text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace quintrell::editor {

class ReportWindowTest : public WindowTest {
 protected:
  /// The list named `name` ("RankingsList", "LeagueTableView"), or nullptr before it exists.
  [[nodiscard]] ReportListView* reportList(const char* name) const {
    return form->findChild<ReportListView*>(QString::fromLatin1(name));
  }
  [[nodiscard]] ReportListView* rankings() const { return reportList("RankingsList"); }
  [[nodiscard]] ReportListView* leagueTable() const { return reportList("LeagueTableView"); }
  [[nodiscard]] bool isOpen(const ReportListView* list) const {
    return list != nullptr && list->isVisible();
  }
  [[nodiscard]] QPushButton* button(int number) const {
    return control<QPushButton>(QStringLiteral("Button%1").arg(number));
  }
  [[nodiscard]] QMenu* popupMenu() const { return control<QMenu>("PopupMenu1"); }

  /// A click on the button, which opens the rankings list.
  void open(int buttonNumber);
  /// The middle of a row, in the list's viewport.
  [[nodiscard]] static QPoint rowPoint(const ReportListView* list, int row, int column = 0);
  /// A click on the header of `column`.
  static void clickHeader(ReportListView* list, int column);
  /// The right mouse button pressed on a row, then `item` ("Copy", "Select All") clicked in the
  /// pop-up menu it shows.
  void popupChoose(ReportListView* list, int row, const QString& item) {
    popupChooseAt(list, rowPoint(list, row), item);
  }
  /// The same with the right mouse button pressed at `at` in the list's viewport.
  void popupChooseAt(ReportListView* list, QPoint at, const QString& item);
  /// The text the list shows in a cell, and a column's header caption and alignment.
  [[nodiscard]] static QString cell(const ReportListView* list, int row, int column) {
    return list->model()->index(row, column).data().toString();
  }
  [[nodiscard]] static QString caption(const ReportListView* list, int column) {
    return list->model()->headerData(column, Qt::Horizontal).toString();
  }
  [[nodiscard]] static Qt::Alignment captionAlignment(const ReportListView* list, int column) {
    return list->model()
        ->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole)
        .value<Qt::Alignment>();
  }
  [[nodiscard]] static int rowCount(const ReportListView* list) {
    return list->model()->rowCount();
  }
  [[nodiscard]] static int columnCount(const ReportListView* list) {
    return list->model()->columnCount();
  }
  /// The texts of every row, in display order, as the core's rows (Windows-1252 as UTF-16).
  [[nodiscard]] static std::vector<std::vector<QString>> shownRows(const ReportListView* list);
  /// The core's rows, each cell as the list shows it.
  [[nodiscard]] static std::vector<std::vector<QString>> asShown(const std::vector<ListRow>& rows);
};

}  // namespace quintrell::editor
