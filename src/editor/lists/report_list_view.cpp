// The Quintrell Editor — a report list laid over the team view: the rankings or a league table.
#include "lists/report_list_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "lists/report_keys.h"
#include "lists/report_rows_model.h"
#include "stripes/striped_row_delegate.h"
#include "window/key_filter.h"

namespace quintrell::editor {

// Sets up a flat, read-only tree view that hides itself until it is shown. Rows and columns live
// in the model; this class adds the selection, scrolling and input. Key and button presses are
// announced first and then either turned into signals or passed to the base view. A left press on
// a row arms a drag, enough movement starts it, and the release ends it; the three mouse handlers
// share the drag flags. Call setColumns before setRows, because new columns drop the rows.
ReportListView::ReportListView(QWidget* client, const QString& name, int points,
                               const StripeMenus& stripes)
    : QTreeView(client), model_(new ReportRowsModel(this)) {
  setObjectName(name);
  setGeometry(6, 0, 536, 524);
  setFont(QFont(QStringLiteral("Arial"), points, QFont::Bold));
  setModel(model_);
  setItemDelegate(new StripedRowDelegate(stripes, this));
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSortingEnabled(false);
  header()->setSectionsMovable(false);
  header()->setStretchLastSection(false);
  // resizeSection never goes below the minimum size, so a minimum of 1 lets narrow columns keep
  // their given widths.
  header()->setMinimumSectionSize(1);
  // Without tracking, move events come only while a button is held, and pointerMoved would miss
  // plain hovering.
  viewport()->setMouseTracking(true);
  hide();
}

// The model is given its columns first, because the header has no sections to size until the model
// reports them.
void ReportListView::setColumns(const std::vector<ListColumn>& columns) {
  model_->setColumns(columns);
  // The hidden list lays itself out only when shown again, so the scroll position of its last
  // showing would outlive the rows it scrolled.
  scrollToTop();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const int column = static_cast<int>(i);
    header()->setSectionResizeMode(column, QHeaderView::Fixed);
    header()->resizeSection(column, columns[i].width);
  }
}

void ReportListView::setRows(std::vector<ListRow> rows) {
  model_->setRows(std::move(rows));
}

// The scroll position is read before the model changes its layout and put back afterwards. When
// the model refuses the rows it has not moved from them, so they can still be handed to setRows,
// which drops the selection.
void ReportListView::reorderRows(std::vector<ListRow> rows) {
  const int scrolled = verticalScrollBar()->value();
  if (!model_->reorderRows(rows)) {
    setRows(std::move(rows));  // not the same rows: they are shown afresh
    return;
  }
  verticalScrollBar()->setValue(scrolled);
}

const std::vector<ListRow>& ReportListView::rows() const {
  return model_->rows();
}

// Runs of consecutive positions are joined into one range each, which keeps the selection small:
// 2, 3, 4, 7 becomes 2 to 4 and 7 to 7. Positions should be ascending for runs to join. An empty
// span clears the selection.
void ReportListView::selectRows(std::span<const int> positions) {
  QItemSelection selection;
  const int count = model_->rowCount();
  const int lastColumn = model_->columnCount() - 1;
  for (std::size_t i = 0; i < positions.size();) {
    const int first = positions[i];
    int last = first;
    while (++i < positions.size() && positions[i] == last + 1) ++last;
    if (first < 0 || last >= count) continue;
    selection.select(model_->index(first, 0), model_->index(last, lastColumn));
  }
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

std::vector<int> ReportListView::selectedRows() const {
  std::vector<int> positions;
  for (const QModelIndex& index : selectionModel()->selectedRows()) {
    positions.push_back(index.row());
  }
  std::sort(positions.begin(), positions.end());
  return positions;
}

int ReportListView::rowAt(QPoint at) const {
  // A row is found by its height alone, wherever the pointer is across it.
  const QModelIndex index = indexAt(QPoint(columnViewportPosition(0), at.y()));
  return index.isValid() ? index.row() : -1;
}

// A closing key is accepted and kept from the base view, so the list neither acts on it nor passes
// it to the parent.
void ReportListView::keyPressEvent(QKeyEvent* event) {
  emit keyOrButtonPressed();
  if (ClosesReportList(*event)) {
    event->accept();
    emit characterTyped();
    return;
  }
  if (HasCommandModifier(*event) && !event->text().isEmpty()) {
    QKeyEvent plain = WithoutText(*event);
    QTreeView::keyPressEvent(&plain);
    // The base view judged the copy, so its verdict is carried back; Qt looks at the original
    // event when deciding whether the parent gets the key.
    event->setAccepted(plain.isAccepted());
    return;
  }
  QTreeView::keyPressEvent(event);
}

// The base view runs before the signal or the arming, so the selection already reflects this press
// when a popup opens or a drag begins.
void ReportListView::mousePressEvent(QMouseEvent* event) {
  emit keyOrButtonPressed();
  QTreeView::mousePressEvent(event);
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::RightButton) {
    emit popupRequested(event->globalPosition().toPoint());
  } else if (rowDragging_ && event->button() == Qt::LeftButton && indexAt(at).isValid()) {
    dragArmed_ = true;
    dragging_ = false;
    dragFrom_ = at;
  }
}

void ReportListView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit pointerMoved(at, event->globalPosition().toPoint());
  if (dragArmed_ && (event->buttons() & Qt::LeftButton)) {
    // The distance is the sum of both offsets: from (20, 30) to (24, 36) is 4 + 6 = 10, which
    // starts a drag when the threshold is 10. Until then the move is still swallowed, since the
    // base view would stretch the selection.
    if (!dragging_ && (at - dragFrom_).manhattanLength() >= QApplication::startDragDistance()) {
      dragging_ = true;
      viewport()->setCursor(Qt::DragMoveCursor);
    }
    event->accept();
    return;
  }
  // Armed without the left button held means that the release never arrived here, so the drag is
  // dropped.
  if (dragArmed_) endDrag();
  QTreeView::mouseMoveEvent(event);
}

void ReportListView::mouseReleaseEvent(QMouseEvent* event) {
  if (dragArmed_ && event->button() == Qt::LeftButton) {
    // Copied first, because endDrag clears the flag. A press that never became a drag goes on to
    // the base view as an ordinary click.
    const bool dragged = dragging_;
    endDrag();
    if (dragged) {
      event->accept();
      const QPoint at = event->position().toPoint();
      // Rows let go outside the list are dropped nowhere.
      if (viewport()->rect().contains(at)) emit rowsDropped(rowAt(at));
      return;
    }
  }
  QTreeView::mouseReleaseEvent(event);
}

void ReportListView::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeView::mouseDoubleClickEvent(event);
  const int row = rowAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && row >= 0) emit rowDoubleClicked(row);
}

// Safe to call whether or not the drag got past the threshold: the cursor was changed only if it
// did.
void ReportListView::endDrag() {
  if (dragging_) viewport()->unsetCursor();
  dragArmed_ = false;
  dragging_ = false;
}

bool ReportListView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Leave) emit pointerLeft();
  return QTreeView::viewportEvent(event);
}

}  // namespace quintrell::editor
