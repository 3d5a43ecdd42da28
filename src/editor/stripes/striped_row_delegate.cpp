// The Quintrell Editor — the cells of a report list, drawn in their stripe's colours.
#include "stripes/striped_row_delegate.h"

#include "stripes/stripe_menus.h"

namespace quintrell::editor {
namespace {

QColor ColourOf(const Rgb& rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace

StripedRowDelegate::StripedRowDelegate(const StripeMenus& stripes, QObject* parent)
    : QStyledItemDelegate(parent), stripes_(stripes) {}

void StripedRowDelegate::initStyleOption(QStyleOptionViewItem* option,
                                         const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  // The rows of a report list are flat and kept in display order, so a row's model row is its
  // display position.
  const RowColours colours = stripes_.DrawStripedRow(index.row());
  if (colours.paper) option->backgroundBrush = ColourOf(*colours.paper);
  if (colours.ink) {
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      option->palette.setColor(group, QPalette::Text, ColourOf(*colours.ink));
    }
  }
}

}  // namespace quintrell::editor
