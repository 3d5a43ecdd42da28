// The Quintrell Editor — the cells of a report list, drawn in their stripe's colours.
#pragma once

#include <QStyledItemDelegate>

namespace quintrell::editor {

class StripeMenus;

/// Draws every cell of a report list in the colours the Colours menu gives its row's display
/// position: the paper behind the text and the ink of the text, for the caption and the
/// sub-items alike. A colour that is "Off" leaves the list's own. A selected row shows the
/// selection's colours, as in any list.
class StripedRowDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  StripedRowDelegate(const StripeMenus& stripes, QObject* parent);

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  const StripeMenus& stripes_;
};

}  // namespace quintrell::editor
