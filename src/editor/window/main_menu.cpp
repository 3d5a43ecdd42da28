// The Quintrell Editor — the main menu.
#include "window/main_menu.h"

#include <QMenu>
#include <QMenuBar>

#include "image/memory_map.h"
#include "window/access_keys.h"
#include "window/form_controls.h"

namespace quintrell::editor {
namespace {

// Builds the menu tree from the top down, keeping each menu and command in MainMenu so that other
// code can reach it by field or number. AddMenu hangs a menu under the bar or under another menu,
// and the AddItem overloads and AddCheckItem fill it with named actions. The order of the calls is
// the order on screen. BuildMainMenu must create Options before the builders for teams, leagues,
// fixes and colours, which attach their menus to it.
QMenu* AddMenu(QWidget* parent, const char* name, const char* caption) {
  auto* menu = new QMenu(QString::fromLatin1(caption), parent);
  menu->setObjectName(QString::fromLatin1(name));
  if (auto* bar = qobject_cast<QMenuBar*>(parent)) {
    bar->addMenu(menu);
  } else if (auto* above = qobject_cast<QMenu*>(parent)) {
    above->addMenu(menu);
  }
  return menu;
}

// The menu owns the action it creates. An empty key sequence, the default, leaves the item without
// a shortcut.
QAction* AddItem(QMenu* menu, const QString& name, const QString& caption,
                 const QKeySequence& shortcut = {}) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  item->setShortcut(shortcut);
  return item;
}

QAction* AddItem(QMenu* menu, const char* name, const char* caption, QKeyCombination shortcut) {
  return AddItem(menu, QString::fromLatin1(name), QString::fromLatin1(caption),
                 QKeySequence(shortcut));
}

// The item starts unchecked, as a new action does.
QAction* AddCheckItem(QMenu* menu, const char* name, const char* caption) {
  QAction* item = AddItem(menu, QString::fromLatin1(name), QString::fromLatin1(caption));
  item->setCheckable(true);
  return item;
}

// The round trip through a spreadsheet, in a group of its own before "Exit"; the items take
// their access keys after the game's own items, whose keys stay as they were.
void AddSpreadsheetItems(MainMenu& m) {
  m.file1->addSeparator();
  m.exportSpreadsheet1 = AddItem(m.file1, QStringLiteral("ExportSpreadsheet1"),
                                 QStringLiteral("Export Spreadsheet\u2026"));
  m.importSpreadsheet1 = AddItem(m.file1, QStringLiteral("ImportSpreadsheet1"),
                                 QStringLiteral("Import Spreadsheet\u2026"));
  MarkAddedItem(m.exportSpreadsheet1);
  MarkAddedItem(m.importSpreadsheet1);
  m.file1->addSeparator();
}

void BuildFileMenu(MainMenu& m, QMenuBar* bar) {
  m.file1 = AddMenu(bar, "File1", "File");
  m.loadSnapshot1 = AddItem(m.file1, "LoadSnapshot1", "Load Snapshot", Qt::CTRL | Qt::Key_J);
  m.saveSnapshot1 = AddItem(m.file1, "SaveSnapshot1", "Save Snapshot", Qt::CTRL | Qt::Key_S);
  m.saveDataTape1 = AddItem(m.file1, "SaveDataTape1", "Save Data Tape", Qt::CTRL | Qt::Key_D);
  AddSpreadsheetItems(m);
  m.exit1 = AddItem(m.file1, "Exit1", "Exit", Qt::CTRL | Qt::Key_X);
}

void BuildEditMenu(MainMenu& m, QMenuBar* bar) {
  m.editMenu1 = AddMenu(bar, "EditMenu1", "Edit");
  m.undo1 = AddItem(m.editMenu1, "Undo1", "Undo", Qt::CTRL | Qt::Key_Z);
  m.redo1 = AddItem(m.editMenu1, "Redo1", "Redo", Qt::CTRL | Qt::Key_Y);
  // setShortcuts replaces the whole list, so Ctrl+Y from the line above is repeated. It stays
  // first, which makes it the primary shortcut, the one the menu shows.
  m.redo1->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  m.editMenu1->addSeparator();
  m.findPlayer1 = AddItem(m.editMenu1, QStringLiteral("FindPlayer1"),
                          QStringLiteral("Find Player\u2026"), QKeySequence(Qt::CTRL | Qt::Key_F));
  m.changes1 = AddItem(m.editMenu1, QStringLiteral("Changes1"), QStringLiteral("Changes\u2026"));
}

// Divisions and teams count from 1, so index 0 of both arrays stays null.
void BuildTeamsMenu(MainMenu& m) {
  m.eams1 = AddMenu(m.options1, "eams1", "Teams");
  for (int division = 1; division <= map::kDivisions; ++division) {
    // The closing "1" is appended separately because "%11" would be read as place marker 11.
    // Division 2 gives "Division21", distinct from the Leagues item "Division2".
    const QByteArray name =
        (QStringLiteral("Division%1").arg(division) + QLatin1Char('1')).toLatin1();
    const QByteArray caption = QStringLiteral("Division %1").arg(division).toLatin1();
    QMenu* menu = AddMenu(m.eams1, name.constData(), caption.constData());
    m.teamDivision[division] = menu;
    for (int i = 1; i <= map::kTeamsPerDivision; ++i) {
      // Teams are numbered straight through the divisions: with 22 to a division, the first team
      // of division 2 is 1 * 22 + 1 = 23.
      const int team = (division - 1) * map::kTeamsPerDivision + i;
      m.team[team] = AddItem(menu, QStringLiteral("team%1").arg(team), QString());
      // The tag gives a handler the team number from the action alone, whatever its caption says.
      SetTag(m.team[team], team);
    }
  }
}

void BuildLeaguesMenu(MainMenu& m) {
  m.view1 = AddMenu(m.options1, "View1", "Leagues");
  // Here a division is a command, not a submenu as under Teams.
  for (int division = 1; division <= map::kDivisions; ++division) {
    m.leagueDivision[division] = AddItem(m.view1, QStringLiteral("Division%1").arg(division),
                                         QStringLiteral("Division %1").arg(division));
  }
}

void BuildFixesMenu(MainMenu& m) {
  m.fixes1 = AddMenu(m.options1, "Fixes1", "Fixes");
  m.repairPrinting1 = AddCheckItem(m.fixes1, "RepairPrinting1", "Repair Printing");
  m.repairJobOffer1 = AddCheckItem(m.fixes1, "RepairJobOffer1", "Repair Job Offer");
  m.spellingmistakes1 = AddCheckItem(m.fixes1, "Spellingmistakes1", "Repair Spelling mistakes");
}

void BuildColoursMenu(MainMenu& m) {
  m.colours1 = AddMenu(m.options1, "Colours1", "Colours");
  m.stripe11 = AddMenu(m.colours1, "Stripe11", "Stripe 1");
  m.stripe21 = AddMenu(m.colours1, "Stripe21", "Stripe 2");
  // Indexed by n, so the unused entry 0 is null.
  const std::array<QMenu*, 5> above = {nullptr, m.stripe11, m.stripe11, m.stripe21, m.stripe21};
  for (int n = 1; n <= 4; ++n) {
    // Odd n is ink and even n is paper, two to a stripe: n = 3 gives stripe (3 + 1) / 2 = 2 and
    // "Ink2", n = 4 gives 5 / 2 = 2 and "Paper2".
    const bool ink = n % 2 == 1;
    const int stripe = (n + 1) / 2;
    const QByteArray name =
        (ink ? QStringLiteral("Ink%1") : QStringLiteral("Paper%1")).arg(stripe).toLatin1();
    QMenu* menu = AddMenu(above[n], name.constData(), ink ? "Ink" : "Paper");
    m.stripeColourMenu[n] = menu;
    for (std::size_t i = 0; i < kStripeColourCaptions.size(); ++i) {
      const QString caption = QString::fromLatin1(kStripeColourCaptions[i]);
      // The name ends in n, not in the stripe: "Green" under Paper of stripe 2 is "Green4". This
      // keeps the names of the four menus' items apart.
      m.stripeColour[n][i] = AddItem(menu, caption + QString::number(n), caption);
    }
  }
}

}  // namespace

MainMenu BuildMainMenu(QMenuBar* bar) {
  MainMenu m;
  BuildFileMenu(m, bar);
  BuildEditMenu(m, bar);
  m.options1 = AddMenu(bar, "Options1", "Options");
  BuildTeamsMenu(m);
  BuildLeaguesMenu(m);
  BuildFixesMenu(m);
  BuildColoursMenu(m);
  return m;
}

}  // namespace quintrell::editor
