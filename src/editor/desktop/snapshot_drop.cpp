// The Quintrell Editor — a snapshot file dropped onto the window.
#include "desktop/snapshot_drop.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace quintrell::editor {

// Watches the whole application's events so that a file dragged over the window is dealt with
// before the widget under the pointer sees it. eventFilter lets other events pass, asks canLoad
// and SnapshotNamed whether the drag will do, and on a drop queues the load for the event loop.
SnapshotDrop::SnapshotDrop(QWidget* window, QAction* loadAction, Load load)
    : QObject(window), window_(window), loadAction_(loadAction), load_(std::move(load)) {
  window->setAcceptDrops(true);
  // The widget under the pointer gets the drag, an edit box as much as the window itself.
  qApp->installEventFilter(this);
}

bool SnapshotDrop::belongsToWindow(QObject* watched) const {
  // The filter also sees objects that are not widgets, for which the cast gives null.
  const auto* widget = qobject_cast<QWidget*>(watched);
  return widget != nullptr && window_ != nullptr && widget->window() == window_;
}

bool SnapshotDrop::canLoad() const {
  return loadAction_ != nullptr && loadAction_->isEnabled() && loadAction_->isVisible();
}

std::optional<QString> SnapshotDrop::SnapshotNamed(const QMimeData* data) {
  if (data == nullptr || data->urls().size() != 1) return std::nullopt;
  const QUrl url = data->urls().first();
  if (!url.isLocalFile()) return std::nullopt;
  const QFileInfo file(url.toLocalFile());
  if (!file.isFile()) return std::nullopt;
  for (const char* suffix : {"sna", "z80", "szx"}) {
    // suffix() is what follows the last dot, so "cup.old.Z80" is taken as a .z80.
    if (file.suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0) {
      return file.filePath();
    }
  }
  return std::nullopt;
}

bool SnapshotDrop::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* drag = static_cast<QDropEvent*>(event);
  if (!drag->mimeData()->hasUrls() || !belongsToWindow(watched)) return false;
  const std::optional<QString> path = canLoad() ? SnapshotNamed(drag->mimeData()) : std::nullopt;
  if (!path) {
    // Refused, yet reported as handled: returning false would let an edit box take the drop as
    // text.
    drag->ignore();
    return true;
  }
  drag->acceptProposedAction();
  if (type == QEvent::Drop) {
    // canLoad is asked again because the action may have been disabled before the timer fires.
    QTimer::singleShot(0, this, [this, file = *path] {
      if (canLoad()) load_(file);
    });
  }
  return true;
}

}  // namespace quintrell::editor
