// The Quintrell Editor — the rows of a report list as the list view reads them.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "reports/report_list.h"

namespace quintrell::editor {

/// The core's columns and rows (Windows-1252 texts) of a report list, in display order: the
/// caption in column 0, the sub-items after it. Cells are converted only when the view asks for
/// them, so that only the rows on show cost anything.
class ReportRowsModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ReportRowsModel(QObject* parent);

  /// New columns, and no rows.
  void setColumns(std::vector<ListColumn> columns);
  void setRows(std::vector<ListRow> rows);
  /// The same rows in another order, each known by its caption, taken from `rows`: selections,
  /// the current row and every other persistent index follow their rows. False, with nothing
  /// changed and `rows` left as they were, when they are not the same rows.
  bool reorderRows(std::vector<ListRow>& rows);
  [[nodiscard]] const std::vector<ListRow>& rows() const { return rows_; }

 public:  // QAbstractTableModel
  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                    int role) const override;
  [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  [[nodiscard]] QVariant alignment(int column) const;

  std::vector<ListColumn> columns_;
  std::vector<ListRow> rows_;
};

}  // namespace quintrell::editor
