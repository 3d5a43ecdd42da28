// The Quintrell Editor — File › Recent Snapshots, and where the file dialogs open.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace quintrell::editor {

class Prompts;

/// Where the editor keeps the list between runs: the user's settings in the platform's standard
/// place (on Linux ~/.config/quintrell-editor.conf), under one key. Nothing else is stored.
inline constexpr const char* kSettingsOrganization = "quintrell-editor";
inline constexpr const char* kRecentSnapshotsKey = "RecentSnapshots";
/// How many snapshots the list holds.
inline constexpr int kRecentSnapshots = 8;

/// The snapshot files last loaded or saved. The "Recent Snapshots" submenu of File lists them
/// newest first, numbered 1 to 8 as their access keys, above "Clear List"; it is available
/// wherever "Load Snapshot" is. Choosing one loads it as "Load Snapshot" does, through `load`;
/// one that no longer exists is named in a message and taken off the list. The list is kept
/// between runs; the last file of this run decides where the file dialogs open and what the
/// save dialogs propose.
class RecentSnapshots final : public QObject {
  Q_OBJECT

 public:
  using Load = std::function<void(const QString& path)>;

  /// Adds the submenu to `file`, before `before`; its items are added by restore().
  RecentSnapshots(QMenu* file, QAction* before, QAction* loadSnapshot, Prompts& prompts, Load load,
                  QObject* parent);

  /// Reads the list kept from earlier runs into the submenu.
  void restore();
  /// A snapshot was loaded from or saved to `path`: it heads the list, and the dialogs open in
  /// its folder.
  void remember(const QString& path);

 public:  // reading
  [[nodiscard]] const QStringList& paths() const { return paths_; }
  [[nodiscard]] QMenu* menu() const { return menu_; }
  /// The folder of the snapshot last loaded or saved in this run; empty before any.
  [[nodiscard]] QString dialogFolder() const;
  /// The snapshot last loaded or saved in this run, for "Save Snapshot"; empty before any.
  [[nodiscard]] QString proposedSnapshot() const { return last_; }
  /// Its name with ".tap", by the tape name rule, for "Save Data Tape"; empty before any.
  [[nodiscard]] QString proposedTape() const;

 public:  // handlers
  void RecentSnapshotClick(const QString& path);
  void ClearListClick();

 private:
  void store();
  void rebuild();

  Prompts& prompts_;
  Load load_;
  QMenu* menu_;
  QAction* separator_;
  QAction* clearList_;
  std::vector<QAction*> items_;
  QStringList paths_;
  QString last_;
};

}  // namespace quintrell::editor
