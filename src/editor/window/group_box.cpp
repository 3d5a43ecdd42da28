// The Quintrell Editor — a group box whose frame is drawn without worker threads.
#include "window/group_box.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <algorithm>

namespace quintrell::editor {
namespace {

// The raster engine shares out a blend of 96 lines or more; a band stays well below that.
constexpr int kBandLines = 64;

}  // namespace

GroupBox::GroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void GroupBox::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  // The frame band by band over the whole box, then the title and the rest over it, in the
  // style's own order.
  QStyleOptionGroupBox frame = option;
  frame.subControls = option.subControls & QStyle::SC_GroupBoxFrame;
  if (frame.subControls != QStyle::SC_None) {
    const QRect area = rect();
    const int band = std::max(1, static_cast<int>(kBandLines / std::max(1.0, devicePixelRatioF())));
    for (int top = area.top(); top <= area.bottom(); top += band) {
      painter.setClipRect(
          QRect(area.left(), top, area.width(), std::min(band, area.bottom() + 1 - top)));
      painter.drawComplexControl(QStyle::CC_GroupBox, frame);
    }
    painter.setClipping(false);
  }
  option.subControls &= ~QStyle::SC_GroupBoxFrame;
  painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

}  // namespace quintrell::editor
