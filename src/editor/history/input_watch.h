// The Quintrell Editor — the user's inputs to the window, as they arrive.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace quintrell::editor {

/// Watches every event of the application for the user's inputs to one window, its menus and
/// pop-up menus included: a key, a shortcut key, a mouse button, the wheel, a drop. It reports
/// each once, before the control it is meant for has seen it (not again as the platform passes
/// an input that a control left alone on to the widgets around it), and reports when the
/// keyboard leaves a control of the window (a menu taking it for a moment aside).
class InputWatch final : public QObject {
  Q_OBJECT

 public:
  /// Watches for inputs to `window`; `parent` owns the watch.
  InputWatch(QWidget* window, QObject* parent);
  ~InputWatch() override;

  /// True when `widget` is `window` or lies in it, a pop-up opened from it included.
  [[nodiscard]] static bool BelongsTo(const QWidget* window, const QWidget* widget);

 signals:
  /// `mouse`: a mouse button, as opposed to a key.
  void inputArriving(QWidget* receiver, bool mouse);
  void focusLeft();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> window_;
  // The input reported last, to know it again when it is passed on.
  const QEvent* lastEvent_ = nullptr;
  QPointer<QWidget> lastReceiver_;
};

}  // namespace quintrell::editor
