// The Quintrell Editor — a group box whose frame is drawn without worker threads.
#pragma once

#include <QGroupBox>

namespace quintrell::editor {

/// A QGroupBox drawn as the style draws one, in horizontal bands. The raster engine hands a
/// blend of many lines to worker threads, and the style stretches the frame's sides over the
/// box's whole height, so that the first paint of a tall box would start the threads; band by
/// band the same pixels come out on the painting thread alone.
class GroupBox final : public QGroupBox {
  Q_OBJECT

 public:
  GroupBox(const QString& title, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quintrell::editor
