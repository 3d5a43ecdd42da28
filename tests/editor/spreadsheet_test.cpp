// The Quintrell Editor — File › Export Spreadsheet… and Import Spreadsheet… on the real window.
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTest>

#include "commands/change_lines.h"
#include "spreadsheet_file.h"
#include "window_fixture.h"

namespace quintrell::editor {
namespace {

using fixture::PlayerSpec;

// Two clubs with players and money; club 1 ROVERS is the managed one.
fixture::SnapshotBuilder SpreadsheetLeague() {
  fixture::SnapshotBuilder b = Named("ROVERS");
  b.club(1).squad = {PlayerSpec{.name = "ADAMS", .position = 1, .strength = 0x1B},
                     PlayerSpec{.name = "BAKER", .position = 4, .strength = 0x55}};
  b.club(1).balance = 50000;
  b.club(1).averageGate = 3000;
  b.club(2).name = "CITY";
  b.club(2).squad = {PlayerSpec{.name = "COLE", .position = 9, .strength = 0x40}};
  b.club(2).balance = 1200;
  b.wageElements(1, {10, 20, 30, 40}).valuationElements(1, {100, 200, 300, 400});
  b.managedTeam(1).managerRating(40 * 655);
  return b;
}

class SpreadsheetTest : public WindowTest {
 protected:
  void SetUp() override {
    load(SpreadsheetLeague());
    activate();
    prompts.clearRecord();
  }
  [[nodiscard]] std::vector<std::uint8_t> bytes() const {
    return {image().bytes().begin(), image().bytes().end()};
  }
  [[nodiscard]] std::vector<Kind> askedKinds() const {
    std::vector<Kind> kinds;
    for (const ScriptedPrompts::Asked& asked : prompts.asked()) kinds.push_back(asked.kind);
    return kinds;
  }
  [[nodiscard]] static QWidget* focus() { return QApplication::focusWidget(); }
  // Alt+F, then the item's access key: X for Export, I for Import.
  void chooseFromFile(Qt::Key key) {
    QTest::keyClick(focus() ? focus() : form.get(), Qt::Key_F, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->objectName(), "File1");
    QTest::keyClick(menu, key);
  }
  void exportTo(const QString& path) {
    prompts.choosePath(Kind::kSaveSpreadsheet, path);
    chooseFromFile(Qt::Key_X);
  }
  void importFrom(const QString& path, bool apply) {
    prompts.choosePath(Kind::kOpenSpreadsheet, path);
    prompts.answerChanges(apply);
    chooseFromFile(Qt::Key_I);
  }
  // Club 1's name gets an S, its first player's strength becomes 99, club 2's balance 777:
  // all typed, three steps.
  void edit() {
    QTest::mouseClick(WindowTest::edit(1), Qt::LeftButton);
    QTest::keyClick(WindowTest::edit(1), Qt::Key_End);
    QTest::keyClick(WindowTest::edit(1), Qt::Key_S);
    selectAll(WindowTest::edit(65));
    QTest::keyClicks(WindowTest::edit(65), "99");
    clickArrow(upDown(1), true);
    selectAll(WindowTest::edit(83));
    QTest::keyClicks(WindowTest::edit(83), "777");
    clickArrow(upDown(1), false);
    ASSERT_EQ(text(1), "ROVERSS");
  }
  void undo() { QTest::keyClick(focus(), Qt::Key_Z, Qt::ControlModifier); }
  void redo() { QTest::keyClick(focus(), Qt::Key_Y, Qt::ControlModifier); }
  // Every box as showing the club on show afresh (the arrows away and back) fills it.
  [[nodiscard]] std::vector<std::string> freshTexts() {
    const int team = form->state().CurrentTeam;
    clickArrow(upDown(1), team == 1);
    clickArrow(upDown(1), team != 1);
    EXPECT_EQ(form->state().CurrentTeam, team);
    return allTexts();
  }
};

TEST_F(SpreadsheetTest, TheItemsStandBeforeExitWithTheirOwnAccessKeys) {
  const QList<QAction*> items = control<QMenu>("File1")->actions();
  QStringList names;
  for (QAction* item : items) {
    if (!item->isSeparator())
      names << (item->menu() ? item->menu()->objectName() : item->objectName());
  }
  EXPECT_EQ(names,
            (QStringList{"LoadSnapshot1", "RecentSnapshots1", "SaveSnapshot1", "SaveDataTape1",
                         "ExportSpreadsheet1", "ImportSpreadsheet1", "Exit1"}));
  EXPECT_EQ(action("ExportSpreadsheet1")->text(), QString::fromUtf8("E&xport Spreadsheet\u2026"));
  EXPECT_EQ(action("ImportSpreadsheet1")->text(), QString::fromUtf8("&Import Spreadsheet\u2026"));
  EXPECT_EQ(action("Exit1")->text(), "&Exit");
  EXPECT_TRUE(action("ExportSpreadsheet1")->shortcut().isEmpty());

  // Before a load there is no game to export or import into.
  form = std::make_unique<TForm1>(prompts);
  form->show();
  EXPECT_FALSE(action("ExportSpreadsheet1")->isVisible());
  EXPECT_FALSE(action("ImportSpreadsheet1")->isVisible());
  // "Recent Snapshots" is there wherever "Load Snapshot" is.
  const QAction* recent = control<QMenu>("RecentSnapshots1")->menuAction();
  for (QAction* item : control<QMenu>("File1")->actions()) {
    EXPECT_EQ(item->isVisible(),
              item == action("LoadSnapshot1") || item == recent || item == action("Exit1"))
        << item->objectName().toStdString();
  }
}

TEST_F(SpreadsheetTest, AnExportWritesTheFileTheSpreadsheetGives) {
  edit();
  const QByteArray expected = ExportSpreadsheet(*form->state().game);
  ASSERT_FALSE(expected.isEmpty());
  const std::vector<std::uint8_t> before = bytes();
  exportTo(pathOf("league.csv"));
  ASSERT_EQ(askedKinds(), std::vector<Kind>{Kind::kSaveSpreadsheet});
  EXPECT_EQ(prompts.asked()[0].caption, "Export Spreadsheet");
  EXPECT_EQ(prompts.asked()[0].text, "Spreadsheet (*.csv)");
  const std::vector<std::uint8_t> written = readFile(pathOf("league.csv"));
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(written.data()),
                       static_cast<qsizetype>(written.size())),
            expected);
  EXPECT_EQ(bytes(), before) << "an export leaves the game alone";
  EXPECT_TRUE(form->hasUnsavedChanges());

  // An existing file is replaced only when the user says so.
  writeFile("old.csv", {'o', 'l', 'd'});
  prompts.clearRecord();
  prompts.choosePath(Kind::kSaveSpreadsheet, pathOf("old.csv")).answerConfirm(false);
  chooseFromFile(Qt::Key_X);
  EXPECT_EQ(askedKinds(), (std::vector<Kind>{Kind::kSaveSpreadsheet, Kind::kConfirm}));
  EXPECT_EQ(prompts.asked()[1].text, "Spreadsheet already exists. Overwrite?");
  EXPECT_EQ(readFile(pathOf("old.csv")), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  prompts.choosePath(Kind::kSaveSpreadsheet, pathOf("old.csv")).answerConfirm(true);
  chooseFromFile(Qt::Key_X);
  EXPECT_EQ(readFile(pathOf("old.csv")), written);

  // A folder that does not exist: the system's reason, and no file.
  prompts.clearRecord();
  exportTo(pathOf("none/league.csv"));
  EXPECT_EQ(askedKinds(), (std::vector<Kind>{Kind::kSaveSpreadsheet, Kind::kError}));
  EXPECT_TRUE(prompts.unexpected().empty());
}

// The edits exported, then undone: the import lists them as Changes… would, and brings them
// back as one step that Undo takes back whole and Redo makes again.
TEST_F(SpreadsheetTest, AnImportIsOneStepOfUndoAndRedo) {
  const std::vector<std::uint8_t> original = bytes();
  const std::vector<std::string> originalTexts = allTexts();
  edit();
  const std::vector<std::uint8_t> edited = bytes();
  const std::vector<std::string> editedTexts = allTexts();
  const GameImage editedImage = image();
  exportTo(pathOf("edited.csv"));
  for (int i = 0; i < 3; ++i) undo();
  ASSERT_EQ(bytes(), original);
  ASSERT_EQ(WithoutAccessKey(action("Undo1")->text()), "Undo");

  prompts.clearRecord();
  importFrom(pathOf("edited.csv"), true);
  ASSERT_EQ(askedKinds(), (std::vector<Kind>{Kind::kOpenSpreadsheet, Kind::kConfirmChanges}));
  EXPECT_EQ(prompts.asked()[0].caption, "Import Spreadsheet");
  EXPECT_EQ(prompts.asked()[1].caption, "Import Spreadsheet");
  const QStringList lines = ChangeLinesText(*GameImage::FromBytes(original), editedImage);
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(prompts.asked()[1].text, lines.join('\n'));
  EXPECT_EQ(bytes(), edited);
  EXPECT_EQ(allTexts(), editedTexts);
  EXPECT_EQ(WithoutAccessKey(action("Undo1")->text()), "Undo Import Spreadsheet");

  // The list Changes… shows now is the one the import showed.
  prompts.clearRecord();
  QTest::keyClick(focus(), Qt::Key_E, Qt::AltModifier);
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_C);
  ASSERT_EQ(askedKinds(), std::vector<Kind>{Kind::kChanges});
  EXPECT_EQ(prompts.asked()[0].text, lines.join('\n'));

  undo();
  EXPECT_EQ(bytes(), original);
  EXPECT_EQ(allTexts(), originalTexts);
  EXPECT_FALSE(form->hasUnsavedChanges());
  EXPECT_FALSE(action("Undo1")->isEnabled()) << "the import was one step";
  redo();
  EXPECT_EQ(bytes(), edited);
  EXPECT_EQ(allTexts(), editedTexts);
  EXPECT_TRUE(prompts.unexpected().empty());
}

// Imported while another club is on show: the view shows it as choosing it afresh would,
// and the Teams menu has the club's new name.
TEST_F(SpreadsheetTest, TheClubOnShowIsShownAfresh) {
  edit();
  exportTo(pathOf("edited.csv"));
  for (int i = 0; i < 3; ++i) undo();
  clickArrow(upDown(1), true);
  ASSERT_EQ(form->state().CurrentTeam, 2);
  importFrom(pathOf("edited.csv"), true);
  EXPECT_EQ(form->state().CurrentTeam, 2);
  EXPECT_EQ(text(83), "777");
  const std::vector<std::string> shown = allTexts();
  EXPECT_EQ(freshTexts(), shown);
  EXPECT_EQ(WithoutAccessKey(action("team1")->text()), "ROVERSS");
}

// Cancel in the list, and a file that changes nothing, leave the game and the history alone.
TEST_F(SpreadsheetTest, CancelOrNothingToChangeMakesNoStep) {
  const std::vector<std::uint8_t> original = bytes();
  exportTo(pathOf("same.csv"));
  prompts.clearRecord();
  importFrom(pathOf("same.csv"), true);
  ASSERT_EQ(askedKinds(), (std::vector<Kind>{Kind::kOpenSpreadsheet, Kind::kConfirmChanges}));
  EXPECT_EQ(prompts.asked()[1].text, "The spreadsheet changes nothing.");
  EXPECT_EQ(bytes(), original);
  EXPECT_FALSE(action("Undo1")->isEnabled());

  edit();
  exportTo(pathOf("edited.csv"));
  for (int i = 0; i < 3; ++i) undo();
  importFrom(pathOf("edited.csv"), false);
  EXPECT_EQ(bytes(), original);
  EXPECT_FALSE(action("Undo1")->isEnabled());
  EXPECT_FALSE(form->hasUnsavedChanges());
  EXPECT_TRUE(prompts.unexpected().empty());
}

// A file the import refuses is named in a box with the import's own sentence; the game, the
// view and the history stay exactly as they were. So does a file that cannot be read.
TEST_F(SpreadsheetTest, ARefusedImportChangesNothing) {
  edit();
  exportTo(pathOf("edited.csv"));
  undo();
  const std::vector<std::uint8_t> before = bytes();
  const std::vector<std::string> texts = allTexts();
  const QString undoCaption = action("Undo1")->text();

  const std::vector<std::uint8_t> exported = readFile(pathOf("edited.csv"));
  const QByteArray good(reinterpret_cast<const char*>(exported.data()),
                        static_cast<qsizetype>(exported.size()));
  // The first player's strength (the seventh column) made 300; a row of no kind the file has.
  QList<QByteArray> lines = good.split('\n');
  for (QByteArray& line : lines) {
    if (!line.startsWith("player,1,0,")) continue;
    QList<QByteArray> cells = line.split(',');
    ASSERT_GT(cells.size(), 6);
    cells[6] = "300";
    line = cells.join(',');
  }
  const QByteArray badFiles[] = {lines.join('\n'), good + "not,a,row,of,the,league\r\n"};
  ASSERT_NE(badFiles[0], good);
  for (const QByteArray& bad : badFiles) {
    writeFile("bad.csv", {bad.begin(), bad.end()});
    const std::variant<Game, QString> refused = ImportSpreadsheet(*form->state().game, bad);
    ASSERT_TRUE(std::holds_alternative<QString>(refused));
    SCOPED_TRACE(std::get<QString>(refused).toStdString());
    EXPECT_TRUE(std::get<QString>(refused).startsWith("line ")) << "it names the line";
    if (&bad == &badFiles[0]) {
      EXPECT_TRUE(std::get<QString>(refused).contains("strength: 300"));
    }

    prompts.clearRecord();
    prompts.choosePath(Kind::kOpenSpreadsheet, pathOf("bad.csv"));
    chooseFromFile(Qt::Key_I);
    ASSERT_EQ(askedKinds(), (std::vector<Kind>{Kind::kOpenSpreadsheet, Kind::kError}));
    EXPECT_EQ(prompts.asked()[1].caption, "Import Spreadsheet");
    EXPECT_EQ(prompts.asked()[1].text, std::get<QString>(refused));
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(allTexts(), texts);
    EXPECT_EQ(action("Undo1")->text(), undoCaption);
  }

  prompts.clearRecord();
  prompts.choosePath(Kind::kOpenSpreadsheet, pathOf("missing.csv"));
  chooseFromFile(Qt::Key_I);
  ASSERT_EQ(askedKinds(), (std::vector<Kind>{Kind::kOpenSpreadsheet, Kind::kError}));
  EXPECT_TRUE(prompts.asked()[1].text.startsWith("Cannot open file"))
      << prompts.asked()[1].text.toStdString();
  EXPECT_EQ(bytes(), before);
  EXPECT_TRUE(prompts.unexpected().empty());
}

// A file larger than any spreadsheet of a league is refused whole, never read in part: the
// rows cut off would otherwise be left out without a word.
TEST_F(SpreadsheetTest, AFileTooLargeIsRefusedNotReadInPart) {
  exportTo(pathOf("league.csv"));
  std::vector<std::uint8_t> file = readFile(pathOf("league.csv"));
  file.resize((std::size_t{16} << 20) + 1, '\n');
  writeFile("large.csv", file);
  const std::vector<std::uint8_t> before = bytes();
  prompts.clearRecord();
  prompts.choosePath(Kind::kOpenSpreadsheet, pathOf("large.csv"));
  chooseFromFile(Qt::Key_I);
  ASSERT_EQ(askedKinds(), (std::vector<Kind>{Kind::kOpenSpreadsheet, Kind::kError}));
  EXPECT_EQ(prompts.asked()[1].text,
            "Cannot open file \"" + pathOf("large.csv") +
                "\". The file is too large to be a spreadsheet of the league.");
  EXPECT_EQ(bytes(), before);
  EXPECT_FALSE(action("Undo1")->isEnabled());
}

}  // namespace
}  // namespace quintrell::editor
