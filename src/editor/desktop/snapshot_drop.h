// The Quintrell Editor — a snapshot file dropped onto the window.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QAction;
class QMimeData;
class QWidget;

namespace quintrell::editor {

/// Loads a snapshot dropped onto the window as if it had been chosen in the open dialog. A drag
/// that carries file names is taken from every widget of the window (so that no edit box ever
/// types a dropped path into the game) and is accepted exactly when "Load Snapshot" could be
/// chosen, its action enabled and visible (not while a list, a league table or the transfer
/// list is open), and it names one existing file with the extension ".sna", ".z80" or ".szx" in
/// any case, as the dialog's filters and its rule that the file must exist do. The file is loaded
/// once the drop has ended, so that a message box never keeps the program the drag came from
/// waiting.
class SnapshotDrop final : public QObject {
  Q_OBJECT

 public:
  using Load = std::function<void(const QString& path)>;

  /// Watches `window` and every widget in it; `loadAction` is "Load Snapshot"; `load` loads a
  /// file as the dialog's choice is loaded.
  SnapshotDrop(QWidget* window, QAction* loadAction, Load load);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  [[nodiscard]] bool belongsToWindow(QObject* watched) const;
  [[nodiscard]] bool canLoad() const;
  /// The file a drag names, when it is one the dialog would let the user choose.
  [[nodiscard]] static std::optional<QString> SnapshotNamed(const QMimeData* data);

  QPointer<QWidget> window_;
  QPointer<QAction> loadAction_;
  Load load_;
};

}  // namespace quintrell::editor
