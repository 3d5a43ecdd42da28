// The Quintrell Editor — the underlined letters of the menus (Alt+letter).
#include "window/access_keys.h"

#include <QAction>
#include <QMenu>
#include <QVariant>

namespace quintrell::editor {

QString WithAccessKey(const QString& caption, QSet<QChar>& taken) {
  QString escaped = caption;
  escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
  // The scan runs over the escaped text, where a doubled "&" is no letter and is passed over.
  // "R&D" with "r" taken becomes "R&&D", then "R&&&D": a literal "&" followed by the key D.
  for (qsizetype i = 0; i < escaped.size(); ++i) {
    const QChar letter = escaped.at(i).toLower();
    if (!escaped.at(i).isLetter() || taken.contains(letter)) continue;
    taken.insert(letter);
    return escaped.insert(i, QLatin1Char('&'));
  }
  return escaped;
}

namespace {

constexpr const char* kAddedItem = "addedItem";

}  // namespace

void MarkAddedItem(QAction* item) {
  item->setProperty(kAddedItem, true);
}

void AssignAccessKeys(QWidget* menu, const QMenu* without) {
  QSet<QChar> taken;
  // Two passes over one `taken` set: unmarked items choose first, marked ones from what is left.
  // Each submenu starts its own set in the recursive call.
  for (const bool added : {false, true}) {
    for (QAction* item : menu->actions()) {
      if (item->isSeparator() || item->property(kAddedItem).toBool() != added) continue;
      QMenu* submenu = item->menu();
      if (submenu && submenu == without) continue;
      item->setText(WithAccessKey(item->text(), taken));
      if (submenu) AssignAccessKeys(submenu, without);
    }
  }
}

}  // namespace quintrell::editor
