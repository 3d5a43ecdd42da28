// The Quintrell Editor — the real window with scripted prompts, and snapshots in a folder.
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "recent/recent_snapshots.h"

namespace quintrell::editor {

// Drives the real editor window the way a user would: it writes snapshots to disk, scripts the
// answers to prompts, triggers menu actions and sends mouse, key and drop events. Controls are
// looked up by object name, often built from a number, so those names must match the form's. A
// test that reads the game first calls load, which leaves it in the form's state; activate comes
// before input that needs the active window.
QString WithoutAccessKey(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // The inner ++i steps onto the character after the "&", which is then copied as it stands:
    // "&File" gives "File" and "A && B" gives "A & B". A single "&" at the very end is dropped.
    if (caption.at(i) == QLatin1Char('&') && ++i == caption.size()) break;
    shown += caption.at(i);
  }
  return shown;
}

// The fixture declares this member ahead of the form, so the list is emptied before the window is
// constructed.
NoRecentSnapshots::NoRecentSnapshots() {
  QSettings(QSettings::UserScope, QString::fromLatin1(kSettingsOrganization))
      .remove(QString::fromLatin1(kRecentSnapshotsKey));
}

QString WriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes) {
  QFile file(path);
  // An EXPECT, since an ASSERT cannot be used in a function that returns a value. The file closes
  // when the function returns, so the caller can open the path at once.
  EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  return path;
}

QString WindowTest::writeFile(const QString& name, const std::vector<std::uint8_t>& bytes) const {
  return WriteBytes(pathOf(name), bytes);
}

std::vector<std::uint8_t> WindowTest::readFile(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads the same as an empty one.
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = file.readAll();
  return {data.begin(), data.end()};
}

void WindowTest::load(const QString& path) {
  // Another game loaded over this one's changes gives them up.
  if (form->hasUnsavedChanges()) prompts.answerSaveChanges(SaveChangesAnswer::kDiscard);
  // The answers are scripted before the trigger, because trigger() runs directly connected slots
  // before it returns.
  prompts.choosePath(Kind::kOpenSnapshot, path);
  action("LoadSnapshot1")->trigger();
}

void WindowTest::load(const fixture::SnapshotBuilder& builder, const QString& name) {
  load(writeFile(name, builder.build()));
  // A failed ASSERT leaves only this function; the calling test goes on.
  ASSERT_TRUE(form->state().game.has_value());
}

QLineEdit* WindowTest::edit(int number) const {
  return control<QLineEdit>(QStringLiteral("Edit%1").arg(number));
}

std::string WindowTest::text(int number) const {
  return edit(number)->text().toStdString();
}

std::string WindowTest::label(int number) const {
  return control<QLabel>(QStringLiteral("Label%1").arg(number))->text().toStdString();
}

UpDown* WindowTest::upDown(int number) const {
  return control<UpDown>(QStringLiteral("UpDown%1").arg(number));
}

void WindowTest::clickArrow(UpDown* arrows, bool up) {
  const QRect arrow = arrows->arrowRect(up ? UpDown::Direction::kUp : UpDown::Direction::kDown);
  QTest::mouseClick(arrows, Qt::LeftButton, {}, arrow.center());
}

std::map<std::string, bool> WindowTest::lockedSet() const {
  std::map<std::string, bool> enabled;
  for (QWidget* w : form->centralWidget()->findChildren<QWidget*>()) {
    const QString name = w->objectName();
    // Most controls are picked by type, the swatch and the check box by name. isEnabled() is also
    // false when a parent widget is disabled.
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<UpDown*>(w) || qobject_cast<QPushButton*>(w) ||
        name == "Shape1" || name == "CheckBox1") {
      enabled[name.toStdString()] = w->isEnabled();
    }
  }
  for (const char* menu : {"File1", "Options1"}) {
    enabled[menu] = control<QMenu>(menu)->menuAction()->isEnabled();
    for (QAction* item : control<QMenu>(menu)->findChildren<QAction*>()) {
      // Actions without an object name have no key of their own in the map.
      if (!item->objectName().isEmpty())
        enabled[item->objectName().toStdString()] = item->isEnabled();
    }
  }
  return enabled;
}

QAction* WindowTest::action(const char* name) const {
  return control<QAction>(QString::fromLatin1(name));
}

std::vector<std::string> WindowTest::allTexts() const {
  // One entry more than there are boxes, so that the index is the box's number.
  std::vector<std::string> texts(88);
  for (int number = 1; number <= 87; ++number) texts[number] = text(number);
  return texts;
}

void WindowTest::activate() {
  // activateWindow() only asks the window system; the window becomes active later, hence the wait.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void WindowTest::selectAll(QLineEdit* box) {
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
}

void WindowTest::pasteOver(QLineEdit* box, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  selectAll(box);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void WindowTest::doubleClick(QWidget* widget, Qt::MouseButton button, QPoint at) {
  QTest::mouseClick(widget, button, {}, at);
  QTest::mouseDClick(widget, button, {}, at);
  QTest::mouseRelease(widget, button, {}, at);
}

bool WindowTest::dropFiles(QWidget* target, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  // The URL also goes in as text, so a target that takes plain text, as a line edit does, has
  // something to accept. The check keeps first() off an empty list.
  data.setText(urls.isEmpty() ? QString() : urls.first().toString());
  const QPointF at = QRectF(target->rect()).center();
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  // As in a real drag, a target that refuses the enter event never gets the drop.
  if (!enter.isAccepted()) return false;
  QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &dropped);
  // Runs what the drop handler has queued before the caller looks at the result.
  QCoreApplication::processEvents();
  return dropped.isAccepted();
}

}  // namespace quintrell::editor
