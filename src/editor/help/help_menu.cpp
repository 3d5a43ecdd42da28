// The Quintrell Editor — the Help menu: the list of keys and the about box.
#include "help/help_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "library_version.h"
#include "window/main_menu.h"
#include "window/window_lock.h"

namespace quintrell::editor {
namespace {

// Adds the Help menu to the window's menu bar and builds the texts its two items show. The key
// list is made afresh at each request: a recursive walk starts at the bar's actions and gathers
// shortcuts and access keys into two separate lists, which are then joined around fixed lines for
// keys no menu item carries. Captions are read in their marked form, so one helper finds the
// access letter and another yields the readable name. The finished texts go to the prompts object
// for display, and the window lock's signals switch the whole menu off and on.
constexpr const char* kKeysCaption = "Keyboard Shortcuts";
constexpr const char* kAboutCaption = "About The Quintrell Editor";

// The letter after a caption's "&", upper case; none when it has no access key.
QString AccessLetter(const QString& caption) {
  // The bound leaves out the last character, so a lone "&" at the end is no access key. In "Save
  // && E&xit" the pair is stepped over as a whole and the result is "X".
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption.at(i) != QLatin1Char('&')) continue;
    if (caption.at(i + 1) == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return caption.at(i + 1).toUpper();
  }
  return {};
}

// A caption as it reads: the access key's "&" dropped, "&&" shown as "&".
QString Readable(const QString& caption) {
  QString text;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // Stepping past the first "&" appends whatever follows it, so "A && B" gives "A & B"; an "&"
    // that ends the caption is kept.
    if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    text.append(caption.at(i));
  }
  return text;
}

// One pass over the menus fills both lists, each in menu order with an item ahead of its submenu's
// items. It only refers to the menu structure, which must outlive it.
struct Walk {
  const MainMenu& menu;
  std::vector<KeyLine> shortcuts;
  std::vector<KeyLine> accessKeys;

  // Undo and Redo carry the step they would take; the list names the items themselves.
  [[nodiscard]] QString nameOf(const QAction* item) const {
    if (item == menu.undo1) return QStringLiteral("Undo");
    if (item == menu.redo1) return QStringLiteral("Redo");
    return Readable(item->text());
  }

  // `keys` reach the menu holding `items` ("Alt+O, C"); empty for the bar itself, and for a
  // menu that no access key reaches.
  void visit(const QList<QAction*>& items, const QString& keys, const QString& path, bool bar) {
    for (QAction* item : items) {
      const QMenu* submenu = item->menu();
      const QString id = submenu != nullptr ? submenu->objectName() : item->objectName();
      // An item without an object name is left out together with everything below it. For a
      // submenu the name is that of the QMenu, not of its action.
      if (item->isSeparator() || id.isEmpty()) continue;
      const QString name = nameOf(item);
      if (name.isEmpty()) continue;
      const QString place = path.isEmpty() ? name : path + QStringLiteral(" \u203A ") + name;
      for (const QKeySequence& shortcut : item->shortcuts()) {
        shortcuts.emplace_back(shortcut.toString(QKeySequence::NativeText), place);
      }
      const QString letter = AccessLetter(item->text());
      QString reached;
      if (!letter.isEmpty() && bar) reached = QStringLiteral("Alt+") + letter;
      // On the bar `keys` is empty, so only one of these two cases can apply: "&File" gives
      // "Alt+F", and "&Load" inside it "Alt+F, L".
      if (!letter.isEmpty() && !keys.isEmpty()) reached = keys + QStringLiteral(", ") + letter;
      if (!reached.isEmpty()) accessKeys.emplace_back(reached, place);
      // An empty `reached` passes down too: the items below get no access key line, but their
      // shortcuts are still listed.
      if (submenu != nullptr) visit(submenu->actions(), reached, place, false);
    }
  }
};

// The keys that no menu item carries: the boxes', the lists' and the Find Player box's.
std::vector<KeyLine> WindowKeys() {
  // These lines are fixed text, not read from the controls, so a change to such a key must be
  // repeated here.
  return {
      {QStringLiteral("F3"), QStringLiteral("Find Player: the next player, while its box is open")},
      {QStringLiteral("Return"), QStringLiteral("In the Find Player box: the next player")},
      {QStringLiteral("Esc"), QStringLiteral("In the Find Player box: closes it")},
      {QStringLiteral("Up, Down"),
       QStringLiteral("In the club's name, a squad row's strength or wage, the ground capacity, "
                      "an element or the managed club: its upper or lower arrow")},
      {QStringLiteral("Ctrl+X"),
       QStringLiteral("In a box with selected text: Cut (nothing in a box that cannot be "
                      "edited)")},
      {QStringLiteral("Ctrl+C, Ctrl+V"), QStringLiteral("In a box: Copy, Paste")},
      {QStringLiteral("A typed key"),
       QStringLiteral("In a rankings list or a league table: closes it")},
  };
}

}  // namespace

HelpMenu::HelpMenu(QMenuBar* bar, const MainMenu& menu, WindowLock& lock, Prompts& prompts,
                   QObject* parent)
    : QObject(parent),
      bar_(bar),
      mainMenu_(menu),
      prompts_(prompts),
      help1_(new QMenu(QStringLiteral("Help"), bar)) {
  // The object names are needed for the key list, whose walk skips nameless items.
  help1_->setObjectName(QStringLiteral("Help1"));
  bar->addMenu(help1_);
  QAction* keys = help1_->addAction(QString::fromLatin1(kKeysCaption));
  keys->setObjectName(QStringLiteral("KeyboardShortcuts1"));
  QAction* about = help1_->addAction(QString::fromLatin1(kAboutCaption));
  about->setObjectName(QStringLiteral("About1"));
  connect(keys, &QAction::triggered, this, &HelpMenu::KeyboardShortcuts1Click);
  connect(about, &QAction::triggered, this, &HelpMenu::About1Click);
  connect(&lock, &WindowLock::lockedNow, this, [this] { help1_->menuAction()->setEnabled(false); });
  connect(&lock, &WindowLock::unlocked, this, [this] { help1_->menuAction()->setEnabled(true); });
}

void HelpMenu::KeyboardShortcuts1Click() {
  prompts_.showKeys(QString::fromLatin1(kKeysCaption), KeyLines(bar_, mainMenu_));
}

void HelpMenu::About1Click() {
  prompts_.about(QString::fromLatin1(kAboutCaption), AboutText());
}

std::vector<KeyLine> KeyLines(const QMenuBar* bar, const MainMenu& menu) {
  Walk walk{menu, {}, {}};
  walk.visit(bar->actions(), {}, {}, true);
  std::vector<KeyLine> lines = std::move(walk.shortcuts);
  // The temporary vector lives until the loop ends, so its lines can be moved out.
  for (KeyLine& line : WindowKeys()) lines.push_back(std::move(line));
  lines.emplace_back(
      QStringLiteral("1 to 8"),
      QStringLiteral("In File \u203A Recent Snapshots: the snapshot of that number"));
  for (KeyLine& line : walk.accessKeys) lines.push_back(std::move(line));
  return lines;
}

QString AboutText() {
  // The three values are filled in by one call, so a "%" in one of them is not taken for a
  // placeholder. qVersion() names the Qt library loaded at run time, not the one compiled against.
  return QStringLiteral(
             "The Quintrell Editor %1\n\n"
             "An editor for saved games of \"The Quintrell\".\n\n"
             "Licence: GPL-3.0-or-later (the GNU General Public License, version 3 or any "
             "later version).\n\n"
             "Running with Qt %2 and libspectrum %3.")
      .arg(QStringLiteral(QUINTRELL_VERSION), QString::fromLatin1(qVersion()),
           QString::fromStdString(FormatLibraryVersion()));
}

}  // namespace quintrell::editor
