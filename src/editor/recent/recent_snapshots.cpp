// The Quintrell Editor — File › Recent Snapshots, and where the file dialogs open.
#include "recent/recent_snapshots.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <utility>

#include "commands/failure_text.h"
#include "commands/save_target.h"
#include "files/save_names.h"
#include "prompts/prompts.h"

namespace quintrell::editor {
namespace {

// Keeps one list of absolute snapshot paths in step across the user settings, the submenu and this
// run's memory. A path given to remember() goes to the head, and the list is then tidied and
// stored or redrawn only if needed; clicks and "Clear List" change it too, and store() always ends
// in rebuild(). The path last remembered is held apart from the list, so neither restoring nor
// clearing the list alters what the dialogs propose.
QString Absolute(const QString& path) {
  return QFileInfo(path).absoluteFilePath();
}

QSettings UserSettings() {
  return QSettings(QSettings::UserScope, QString::fromLatin1(kSettingsOrganization));
}

// The list as stored: absolute paths, newest first, no two alike, at most eight.
QStringList Tidied(const QStringList& stored) {
  QStringList paths;
  for (const QString& path : stored) {
    if (path.isEmpty()) continue;
    const QString absolute = Absolute(path);
    // The first of two equal paths wins, which keeps the newer position. Duplicates and empty
    // entries do not count towards the limit.
    if (!paths.contains(absolute)) paths.append(absolute);
    if (paths.size() == kRecentSnapshots) break;
  }
  return paths;
}

}  // namespace

RecentSnapshots::RecentSnapshots(QMenu* file, QAction* before, QAction* loadSnapshot,
                                 Prompts& prompts, Load load, QObject* parent)
    : QObject(parent),
      prompts_(prompts),
      load_(std::move(load)),
      menu_(new QMenu(QStringLiteral("Recent Snapshots"), file)) {
  menu_->setObjectName(QStringLiteral("RecentSnapshots1"));
  file->insertMenu(before, menu_);
  separator_ = menu_->addSeparator();
  clearList_ = menu_->addAction(QStringLiteral("Clear List"));
  clearList_->setObjectName(QStringLiteral("ClearList1"));
  connect(clearList_, &QAction::triggered, this, &RecentSnapshots::ClearListClick);
  // Available wherever "Load Snapshot" is.
  QAction* submenu = menu_->menuAction();
  const auto follow = [submenu, loadSnapshot] {
    submenu->setEnabled(loadSnapshot->isEnabled());
    submenu->setVisible(loadSnapshot->isVisible());
  };
  connect(loadSnapshot, &QAction::changed, this, follow);
  // The signal reports later changes only, so the present state has to be copied once by hand.
  follow();
  rebuild();
}

void RecentSnapshots::restore() {
  paths_ = Tidied(UserSettings().value(QString::fromLatin1(kRecentSnapshotsKey)).toStringList());
  rebuild();
}

void RecentSnapshots::remember(const QString& path) {
  last_ = Absolute(path);
  // Another run of the editor may have changed the list meanwhile.
  const QStringList stored =
      UserSettings().value(QString::fromLatin1(kRecentSnapshotsKey)).toStringList();
  QStringList paths = Tidied(stored);
  // Removing before prepending moves a known path instead of doubling it: A, B, C with C
  // remembered becomes C, A, B. A new path on a full list makes nine, and Tidied() drops the
  // oldest.
  paths.removeAll(last_);
  paths.prepend(last_);
  const QStringList shown = std::exchange(paths_, Tidied(paths));
  // Opened again while it heads the list as kept: the settings already say so, and writing
  // them (a locked, synced replacement of the file) would only cost the load its time.
  if (paths_ != stored) {
    store();
  } else if (paths_ != shown) {
    // The settings already hold this list but the submenu showed another, as when a second run
    // stored it; only the menu needs redrawing.
    rebuild();
  }
}

QString RecentSnapshots::dialogFolder() const {
  return last_.isEmpty() ? QString() : QFileInfo(last_).absolutePath();
}

QString RecentSnapshots::proposedTape() const {
  if (last_.isEmpty()) return {};
  const SaveName name = TapeSaveName(ChosenPathForRule(last_));
  // Any outcome of the name rule other than a usable name means no proposal.
  if (name.kind != SaveName::Kind::kUse) return {};
  return QDir::fromNativeSeparators(QString::fromStdString(name.path));
}

void RecentSnapshots::RecentSnapshotClick(const QString& path) {
  if (!QFileInfo::exists(path)) {
    paths_.removeAll(path);
    store();
    prompts_.error(PlatformFailureCaption(),
                   QStringLiteral("The snapshot \"%1\" no longer exists. It has been taken off "
                                  "the list of recent snapshots.")
                       .arg(QDir::toNativeSeparators(path)));
    return;
  }
  load_(path);
}

void RecentSnapshots::ClearListClick() {
  paths_.clear();
  store();
}

void RecentSnapshots::store() {
  QSettings settings = UserSettings();
  if (paths_.isEmpty()) {
    settings.remove(QString::fromLatin1(kRecentSnapshotsKey));
  } else {
    settings.setValue(QString::fromLatin1(kRecentSnapshotsKey), paths_);
  }
  rebuild();
}

void RecentSnapshots::rebuild() {
  for (QAction* item : items_) {
    menu_->removeAction(item);
    // Deletion is put off because a rebuild can run inside this item's own triggered signal.
    // RecentSnapshotClick() still reads the path held by that connection after store() has rebuilt
    // the menu.
    item->deleteLater();
  }
  items_.clear();
  for (int i = 0; i < paths_.size(); ++i) {
    const QString& path = paths_.at(i);
    QString shown = QDir::toNativeSeparators(path);
    // A single "&" in menu text marks an access key, so a folder named "R&D" has to be written
    // "R&&D" to show as it is.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The path goes in last, so a "%1" within a file name is not taken for a placeholder. The
    // first item reads "&1" and the path.
    auto* item = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown), menu_);
    item->setData(path);
    connect(item, &QAction::triggered, this, [this, path] { RecentSnapshotClick(path); });
    // Inserting each item before the separator keeps the newest on top and "Clear List" below them
    // all.
    menu_->insertAction(separator_, item);
    items_.push_back(item);
  }
  separator_->setVisible(!paths_.isEmpty());
  clearList_->setEnabled(!paths_.isEmpty());
}

}  // namespace quintrell::editor
