// The Quintrell Editor — the real window with scripted prompts, and snapshots in a folder.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QUrl>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fixture/snapshot_builder.h"
#include "form/tform1.h"
#include "prompts/scripted_prompts.h"
#include "window/up_down.h"

namespace quintrell::editor {

/// A league whose club 1 is named `club`, to tell one loaded game from another.
inline fixture::SnapshotBuilder Named(const char* club) {
  fixture::SnapshotBuilder builder;
  builder.club(1).name = club;
  return builder;
}

using Kind = ScriptedPrompts::Kind;

/// Empties the list of recent snapshots kept in the settings (the tests' scratch settings), so
/// that each window starts without the snapshots of the tests before.
struct NoRecentSnapshots {
  NoRecentSnapshots();
};

/// Writes `bytes` to the file at `path` and returns the path.
QString WriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes);

/// A menu caption as the user reads it: the access key's "&" dropped, "&&" shown as "&".
[[nodiscard]] QString WithoutAccessKey(const QString& caption);

class WindowTest : public testing::Test {
 protected:
  WindowTest() { form->show(); }

  /// Writes `bytes` to `name` in the test's folder and returns the path.
  QString writeFile(const QString& name, const std::vector<std::uint8_t>& bytes) const;
  [[nodiscard]] QString pathOf(const QString& name) const { return folder.filePath(name); }
  [[nodiscard]] static std::vector<std::uint8_t> readFile(const QString& path);

  /// "Load Snapshot" from the menu, the dialog answered with `path`; changes to the game
  /// loaded before are discarded.
  void load(const QString& path);
  /// Writes the builder's snapshot and loads it.
  void load(const fixture::SnapshotBuilder& builder, const QString& name = "game.sna");

  template <typename T>
  [[nodiscard]] T* control(const QString& name) const {
    T* found = form->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  [[nodiscard]] QLineEdit* edit(int number) const;
  [[nodiscard]] std::string text(int number) const;  // UTF-8
  [[nodiscard]] std::string label(int number) const;
  [[nodiscard]] UpDown* upDown(int number) const;
  /// A left click in the middle of one of the control's two arrows.
  static void clickArrow(UpDown* arrows, bool up);
  [[nodiscard]] QAction* action(const char* name) const;
  [[nodiscard]] const GameImage& image() const { return form->state().game->image; }
  /// The texts of Edit1..Edit87 (index 0 empty).
  [[nodiscard]] std::vector<std::string> allTexts() const;
  /// Every control a list that takes the window keeps from the user (the edit boxes, up-downs,
  /// buttons, the swatch and the check box; the File and Options menus and their items), with
  /// whether it can be used.
  [[nodiscard]] std::map<std::string, bool> lockedSet() const;

  /// Makes the window the active one, so that shortcuts and access keys reach it.
  void activate();
  /// A click into `box`, then Ctrl+A.
  void selectAll(QLineEdit* box);
  /// The clipboard gets `text`; then Ctrl+V into `box` over all of its text.
  void pasteOver(QLineEdit* box, const QString& text);
  /// A double click as the platform delivers it: press, release, the second press as a double
  /// click, release.
  static void doubleClick(QWidget* widget, Qt::MouseButton button, QPoint at);
  /// A drag of `urls` entering `target` (the widget under the pointer, as Qt delivers it), then
  /// dropped there when the drag was accepted. True when the drop was accepted; the load that
  /// follows the drop has run by then.
  static bool dropFiles(QWidget* target, const QList<QUrl>& urls);

  NoRecentSnapshots noRecentSnapshots;
  QTemporaryDir folder;
  ScriptedPrompts prompts;
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>(prompts);
};

}  // namespace quintrell::editor
