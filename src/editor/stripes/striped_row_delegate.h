// The Quintrell Editor — the cells of a report list, drawn in their stripe's colours.
#pragma once

#include <QStyledItemDelegate>
#include <vector>

namespace quintrell::editor {

class StripeMenus;

/// Draws every cell of a report list with its column's alignment and, before the row is drawn,
/// the colours the Colours menu gives its row's display position: the paper behind the text and
/// the ink of the text, for the caption and the sub-items alike. A colour that is "Off" leaves
/// the list's own. A selected row shows the selection's colours, as in any list.
class StripedRowDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  StripedRowDelegate(const StripeMenus& stripes, QObject* parent);

  /// The alignment of each column's cells, by column.
  void setAlignments(std::vector<Qt::Alignment> alignments) { alignments_ = std::move(alignments); }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  const StripeMenus& stripes_;
  std::vector<Qt::Alignment> alignments_;
};

}  // namespace quintrell::editor
