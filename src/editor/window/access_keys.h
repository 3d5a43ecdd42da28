// The Quintrell Editor — the underlined letters of the menus (Alt+letter).
#pragma once

#include <QSet>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace quintrell::editor {

/// `caption` with an access key: an "&" before its first letter that `taken` (lower case) does
/// not hold yet, which is then added to `taken`; a caption whose letters are all taken gets
/// none. An "&" already in the caption is doubled, so that it shows as itself.
[[nodiscard]] QString WithAccessKey(const QString& caption, QSet<QChar>& taken);

/// Marks an item that the program adds to one of the game editor's own menus: it takes its
/// access key after that menu's own items have taken theirs, so that theirs stay as they were.
void MarkAddedItem(QAction* item);

/// Gives every item of `menu` (a QMenuBar or a QMenu) and of its submenus an access key, no
/// two alike within one menu; the marked items choose last. `without` and everything inside it keep
/// their captions: the Teams menu's items carry the club names, which are read back from them.
void AssignAccessKeys(QWidget* menu, const QMenu* without);

}  // namespace quintrell::editor
