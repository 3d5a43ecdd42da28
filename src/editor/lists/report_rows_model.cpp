// The Quintrell Editor — the rows of a report list as the list view reads them.
#include "lists/report_rows_model.h"

#include <string_view>
#include <unordered_map>

#include "text_codec.h"

namespace quintrell::editor {
namespace {

// Serves the rows and columns to the view as a flat table, converting text from Windows-1252 one
// cell at a time on request. Replacing columns or rows resets the model, which makes views forget
// selection and current row, whereas reordering is a layout change that carries persistent indexes
// along. Columns and rows are set separately, so a row may have fewer sub-items than there are
// columns; such cells read as empty text.
std::string_view CellOf(const ListRow& row, int column) {
  if (column == 0) return row.caption;
  // Column 0 is the caption, so column 3 reads subItems[2].
  const auto item = static_cast<std::size_t>(column - 1);
  return item < row.subItems.size() ? std::string_view(row.subItems[item]) : std::string_view();
}

}  // namespace

ReportRowsModel::ReportRowsModel(QObject* parent) : QAbstractTableModel(parent) {}

void ReportRowsModel::setColumns(std::vector<ListColumn> columns) {
  beginResetModel();
  columns_ = std::move(columns);
  rows_.clear();
  endResetModel();
}

void ReportRowsModel::setRows(std::vector<ListRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

// Matches old and new rows by caption, then moves every persistent index to its row's new
// position. With old rows A, B, C and new rows C, A, B, newRow becomes 1, 2, 0. All checks finish
// before the first signal, so a refusal changes nothing.
bool ReportRowsModel::reorderRows(std::vector<ListRow>& rows) {
  if (rows.size() != rows_.size()) return false;
  // The keys are views of the captions in `rows`, which must therefore not be moved from until the
  // lookups are done.
  std::unordered_map<std::string_view, int> newRowOf;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    newRowOf.emplace(rows[i].caption, static_cast<int>(i));
  }
  std::vector<int> newRow(rows_.size(), -1);
  std::vector<bool> taken(rows.size(), false);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const auto found = newRowOf.find(rows_[i].caption);
    // A position may be claimed only once. Repeated captions are thus refused, since emplace keeps
    // just the first: with A, A on both sides the second A finds position 0 taken.
    if (found == newRowOf.end() || taken[static_cast<std::size_t>(found->second)]) return false;
    newRow[i] = found->second;
    taken[static_cast<std::size_t>(found->second)] = true;
  }
  // This signal has to come before the persistent indexes are read, because selection models save
  // their selection as persistent indexes in answer to it.
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  after.reserve(before.size());
  for (const QModelIndex& index : before) {
    after << createIndex(newRow[static_cast<std::size_t>(index.row())], index.column());
  }
  changePersistentIndexList(before, after);
  rows_ = std::move(rows);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
  return true;
}

// Rows have no children, so a valid parent gives 0; otherwise the tree view would find the whole
// table again beneath each row.
int ReportRowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ReportRowsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ReportRowsModel::alignment(int column) const {
  // The negative test comes before the cast, which would turn -1 into a huge unsigned number.
  if (column < 0 || static_cast<std::size_t>(column) >= columns_.size()) return {};
  const Qt::Alignment horizontal =
      columns_[static_cast<std::size_t>(column)].alignment == ColumnAlignment::kCentre
          ? Qt::AlignHCenter
          : Qt::AlignLeft;
  return QVariant::fromValue(Qt::Alignment(horizontal | Qt::AlignVCenter));
}

QVariant ReportRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || static_cast<std::size_t>(index.row()) >= rows_.size()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return FromCp1252(CellOf(rows_[static_cast<std::size_t>(index.row())], index.column()));
    case Qt::TextAlignmentRole:
      return alignment(index.column());
    default:
      return {};
  }
}

QVariant ReportRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 ||
      static_cast<std::size_t>(section) >= columns_.size()) {
    return {};
  }
  switch (role) {
    case Qt::DisplayRole:
      return FromCp1252(columns_[static_cast<std::size_t>(section)].caption);
    case Qt::TextAlignmentRole:
      return alignment(section);
    default:
      return {};
  }
}

Qt::ItemFlags ReportRowsModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // ItemNeverHasChildren spares the tree view from asking each row about children.
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace quintrell::editor
