// The Quintrell Editor — a report list laid over the team view: the rankings or a league table.
#include "rankings/report_list_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <unordered_map>
#include <unordered_set>

#include "rankings/report_keys.h"
#include "stripes/striped_row_delegate.h"
#include "text_codec.h"
#include "window/key_filter.h"

namespace quintrell::editor {
namespace {

// Shows report rows in a tree widget used as a flat table, and turns keys and mouse actions into
// signals for its owner. setColumns comes first, then setRows; reorderRows later puts the same
// rows in another order while keeping selection, current row and scroll position. The copy in
// rows_ and the top-level items stay in the same order, so one position serves both. A left press
// on a row can start a row drag, which mouse moves carry on and the release turns into a drop
// position.
Qt::Alignment AlignmentOf(ColumnAlignment alignment) {
  return (alignment == ColumnAlignment::kCentre ? Qt::AlignHCenter : Qt::AlignLeft) |
         Qt::AlignVCenter;
}

// The caption fills column 0 and the sub-items the columns after it. The item has no owner until
// it is added to the tree.
QTreeWidgetItem* ItemOf(const ListRow& row) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(row.subItems.size()) + 1);
  texts << FromCp1252(row.caption);
  for (const std::string& item : row.subItems) texts << FromCp1252(item);
  return new QTreeWidgetItem(texts);
}

}  // namespace

ReportListView::ReportListView(QWidget* client, const QString& name, int points,
                               const StripeMenus& stripes)
    : QTreeWidget(client), delegate_(new StripedRowDelegate(stripes, this)) {
  setObjectName(name);
  setGeometry(6, 0, 536, 524);
  setFont(QFont(QStringLiteral("Arial"), points, QFont::Bold));
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Sorting by the widget itself would move items without moving rows_, and positions would no
  // longer agree.
  setSortingEnabled(false);
  setItemDelegate(delegate_);
  header()->setSectionsMovable(false);
  header()->setStretchLastSection(false);
  // Lets narrow columns keep their given width instead of being widened to the style's minimum.
  header()->setMinimumSectionSize(1);
  // Without tracking, move events arrive only while a button is held, and pointerMoved would miss
  // plain hovering.
  viewport()->setMouseTracking(true);
  hide();
}

void ReportListView::setColumns(const std::vector<ListColumn>& columns) {
  clear();
  setColumnCount(static_cast<int>(columns.size()));
  std::vector<Qt::Alignment> alignments;
  QTreeWidgetItem* captions = headerItem();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const int column = static_cast<int>(i);
    const Qt::Alignment alignment = AlignmentOf(columns[i].alignment);
    captions->setText(column, FromCp1252(columns[i].caption));
    captions->setTextAlignment(column, alignment);
    header()->setSectionResizeMode(column, QHeaderView::Fixed);
    header()->resizeSection(column, columns[i].width);
    alignments.push_back(alignment);
  }
  // The header item holds the alignment of the captions; the delegate needs its own copy for the
  // cells.
  delegate_->setAlignments(std::move(alignments));
}

void ReportListView::setRows(std::vector<ListRow> rows) {
  rows_ = std::move(rows);
  fillItems();
}

void ReportListView::fillItems() {
  setUpdatesEnabled(false);
  clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(rows_.size()));
  for (const ListRow& row : rows_) items << ItemOf(row);
  addTopLevelItems(items);
  setUpdatesEnabled(true);
}

// Finds the existing items by caption and moves them, so they keep the cell texts they were built
// with. Rows A, B, C given as C, A, B reuse the three items. Captions must be unique for this:
// with A twice, the second lookup meets the null left by the first, the counts differ, and the
// list is rebuilt by setRows without its selection.
void ReportListView::reorderRows(std::vector<ListRow> rows) {
  std::unordered_map<std::string, QTreeWidgetItem*> itemOf;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    itemOf.emplace(rows_[i].caption, topLevelItem(static_cast<int>(i)));
  }
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(rows.size()));
  for (const ListRow& row : rows) {
    const auto found = itemOf.find(row.caption);
    if (found == itemOf.end() || found->second == nullptr) break;
    items << found->second;
    found->second = nullptr;
  }
  if (items.size() != static_cast<qsizetype>(rows_.size()) || rows.size() != rows_.size()) {
    setRows(std::move(rows));  // not the same rows: they are shown afresh
    return;
  }
  std::unordered_set<const QTreeWidgetItem*> selected;
  // Kept as item pointers, because the positions are about to change.
  for (int position : selectedRows()) selected.insert(topLevelItem(position));
  const QTreeWidgetItem* current = currentItem();
  const int scrolled = verticalScrollBar()->value();

  // takeChildren gives the items up without deleting them, as clear() would, so the pointers
  // gathered above stay valid until the items are added again.
  setUpdatesEnabled(false);
  (void)invisibleRootItem()->takeChildren();
  rows_ = std::move(rows);
  addTopLevelItems(items);
  std::vector<int> positions;
  for (qsizetype i = 0; i < items.size(); ++i) {
    if (selected.contains(items[i])) positions.push_back(static_cast<int>(i));
    if (items[i] == current) {
      // NoUpdate moves the current row without touching the selection, which selectRows sets
      // afterwards.
      selectionModel()->setCurrentIndex(model()->index(static_cast<int>(i), 0),
                                        QItemSelectionModel::NoUpdate);
    }
  }
  selectRows(positions);
  // Comes last, since emptying the list and setting the current row can both move the scroll bar.
  verticalScrollBar()->setValue(scrolled);
  setUpdatesEnabled(true);
}

// Joins neighbouring positions into ranges: 2, 3, 4, 7 become 2 to 4 and 7 to 7. Ascending input
// gives the fewest ranges, and an empty one clears the selection.
void ReportListView::selectRows(std::span<const int> positions) {
  QItemSelection selection;
  const int count = static_cast<int>(rows_.size());
  const int lastColumn = columnCount() - 1;
  for (std::size_t i = 0; i < positions.size();) {
    const int first = positions[i];
    int last = first;
    while (++i < positions.size() && positions[i] == last + 1) ++last;
    if (first < 0 || last >= count) continue;
    selection.select(model()->index(first, 0), model()->index(last, lastColumn));
  }
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

std::vector<int> ReportListView::selectedRows() const {
  std::vector<int> positions;
  for (const QModelIndex& index : selectionModel()->selectedRows()) {
    positions.push_back(index.row());
  }
  // The selection model promises no order; sorted positions let selectRows join them.
  std::sort(positions.begin(), positions.end());
  return positions;
}

int ReportListView::rowAt(QPoint at) const {
  // A row is found by its height alone, wherever the pointer is across it.
  const QModelIndex index = indexAt(QPoint(columnViewportPosition(0), at.y()));
  // -1 means no row, as below the last one.
  return index.isValid() ? index.row() : -1;
}

void ReportListView::keyPressEvent(QKeyEvent* event) {
  if (ClosesReportList(*event)) {
    event->accept();
    emit characterTyped();
    return;
  }
  if (HasCommandModifier(*event) && !event->text().isEmpty()) {
    QKeyEvent plain = WithoutText(*event);
    QTreeWidget::keyPressEvent(&plain);
    // The base class worked on the copy, so its verdict is carried back; it decides whether the
    // parent gets the key.
    event->setAccepted(plain.isAccepted());
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

void ReportListView::mousePressEvent(QMouseEvent* event) {
  // The base class goes first, so the selection already reflects this press when the menu is
  // requested or a drag is armed.
  QTreeWidget::mousePressEvent(event);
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
    // A small tremor is no drag. With a start distance of 10, moving by 6 across and 3 down makes
    // 9 and waits; one more pixel starts it.
    if (!dragging_ && (at - dragFrom_).manhattanLength() >= QApplication::startDragDistance()) {
      dragging_ = true;
      viewport()->setCursor(Qt::DragMoveCursor);
    }
    event->accept();
    // The base class is left out here, as it would extend the selection over the rows passed.
    return;
  }
  // Armed with the left button no longer down means the release never arrived, so the drag is
  // given up.
  if (dragArmed_) endDrag();
  QTreeWidget::mouseMoveEvent(event);
}

void ReportListView::mouseReleaseEvent(QMouseEvent* event) {
  if (dragArmed_ && event->button() == Qt::LeftButton) {
    // Read before endDrag() resets it. A press without a real drag goes on to the base class as a
    // plain click.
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
  QTreeWidget::mouseReleaseEvent(event);
}

void ReportListView::endDrag() {
  if (dragging_) viewport()->unsetCursor();
  dragArmed_ = false;
  dragging_ = false;
}

bool ReportListView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Leave) emit pointerLeft();
  return QTreeWidget::viewportEvent(event);
}

}  // namespace quintrell::editor
