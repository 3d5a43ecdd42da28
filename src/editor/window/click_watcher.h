// The Quintrell Editor — the click event of controls that have none of their own.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace quintrell::editor {

/// Reports a click on a watched control as the platform's click event comes: the left button
/// pressed and released inside the same control. A double click's second press is no click.
class ClickWatcher final : public QObject {
  Q_OBJECT

 public:
  explicit ClickWatcher(QObject* parent);

  void watch(QWidget* control);

 signals:
  void clicked(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> pressed_;
};

}  // namespace quintrell::editor
