// The Quintrell Editor — a report list laid over the team view: the rankings or a league table.
#pragma once

#include <QPoint>
#include <QTreeView>
#include <span>
#include <vector>

#include "reports/report_list.h"

namespace quintrell::editor {

class ReportRowsModel;
class StripeMenus;
class StripedRowDelegate;

/// A read-only list in report style at (6, 0), 536 × 524, above every other control: fixed
/// columns with headers, whole-row and multiple selection, rows striped by the Colours menu.
/// It shows the core's rows in display order. A key that types a character is
/// never handled by the list itself: it reports characterTyped. The right mouse button reports
/// popupRequested after the press has done its selection; pointer movements over the rows are
/// reported as they come. With row dragging on, rows pressed with the left button and moved
/// are dragged, and releasing them over the list reports rowsDropped. A double click with the
/// left button on a row reports rowDoubleClicked.
class ReportListView final : public QTreeView {
  Q_OBJECT

 public:
  /// `name` is the list's object name, `points` its Arial bold font size.
  ReportListView(QWidget* client, const QString& name, int points, const StripeMenus& stripes);

  /// Replaces the columns: captions, fixed widths (the user cannot resize them), alignments.
  /// The rows go with them, and the list is scrolled back to its top.
  void setColumns(const std::vector<ListColumn>& columns);
  /// Replaces the rows (Windows-1252 texts); none is selected.
  void setRows(std::vector<ListRow> rows);
  /// The same rows in another order, each known by its caption: the selected rows, the
  /// current row and the scroll position stay as they were.
  void reorderRows(std::vector<ListRow> rows);
  [[nodiscard]] const std::vector<ListRow>& rows() const;

  /// Selects exactly the rows at these display positions.
  void selectRows(std::span<const int> positions);
  /// The display positions of the selected rows, ascending.
  [[nodiscard]] std::vector<int> selectedRows() const;
  /// The display position of the row under `at` (viewport coordinates), or -1.
  [[nodiscard]] int rowAt(QPoint at) const;

  void setRowDragging(bool on) { rowDragging_ = on; }

 signals:
  void characterTyped();
  void popupRequested(QPoint globalPosition);
  /// The pointer moved to `at` (viewport coordinates) at `globalPosition`.
  void pointerMoved(QPoint at, QPoint globalPosition);
  void pointerLeft();
  /// A key or a mouse button was pressed over the list, before the list handles it.
  void keyOrButtonPressed();
  /// Dragged rows were released over the row at `targetRow`, or below the last row (-1).
  void rowsDropped(int targetRow);
  /// The left button was double-clicked on the row at display position `row`.
  void rowDoubleClicked(int row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  void endDrag();

  ReportRowsModel* model_;
  bool rowDragging_ = false;
  bool dragArmed_ = false;
  bool dragging_ = false;
  QPoint dragFrom_;
};

}  // namespace quintrell::editor
