// The Quintrell Editor — the cells of a report list, drawn in their stripe's colours.
#include "stripes/striped_row_delegate.h"

#include <algorithm>
#include <cmath>

#include "stripes/stripe_menus.h"

namespace quintrell::editor {
namespace {

QColor ColourOf(const Rgb& rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

// The relative luminance of a colour, and the contrast ratio of two, as the accessibility
// guidelines measure them; 4.5 is the least they ask of ordinary text.
double Luminance(const QColor& colour) {
  const auto linear = [](double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kReadableContrast = 4.5;

// The list's own text colour where it can be read on `paper`, else black or white, whichever
// stands out more: a dark palette's white text is lost on bright cyan.
QColor ReadableInk(const QColor& text, const QColor& paper) {
  if (Contrast(text, paper) >= kReadableContrast) return text;
  const QColor black(0, 0, 0);
  const QColor white(255, 255, 255);
  return Contrast(black, paper) >= Contrast(white, paper) ? black : white;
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
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    if (colours.ink) {
      option->palette.setColor(group, QPalette::Text, ColourOf(*colours.ink));
    } else if (colours.paper) {
      const QColor text = option->palette.color(group, QPalette::Text);
      option->palette.setColor(group, QPalette::Text, ReadableInk(text, ColourOf(*colours.paper)));
    }
  }
}

}  // namespace quintrell::editor
