// The Quintrell Editor — the real dialogs and boxes: their titles, filters, folders and buttons.
#include "prompts/qt_prompts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "fixture/snapshot_builder.h"
#include "form/tform1.h"
#include "window_fixture.h"

namespace quintrell::editor {
namespace {

// Runs `inspect` on the modal dialog that `open` shows, then closes it with `answer`.
template <typename Dialog>
void WhileShown(const std::function<void()>& open, const std::function<void(Dialog&)>& inspect,
                const std::function<void(Dialog&)>& answer) {
  // The modal dialog runs its own event loop inside open(), so nothing after that call runs until
  // the dialog closes. The timer fires in that inner loop and works the dialog from there. `seen`
  // and the callbacks are captured by reference, which holds because the timer is destroyed before
  // them.
  bool seen = false;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // A modal widget of another type gives null here and is left unanswered, and open() then does
    // not return. A base class such as QDialog matches any dialog derived from it.
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog || seen) return;
    // Set before the callbacks run, so later ticks leave alone a dialog that is still closing or
    // one that follows it.
    seen = true;
    // A failed ASSERT in `inspect` leaves just that callback. The answer is still given, so the
    // dialog closes and the test can go on to report the failure.
    inspect(*dialog);
    answer(*dialog);
  });
  poll.start();
  open();
  // Fails when open() came back without having shown a dialog of this type.
  EXPECT_TRUE(seen);
}

// The first filter is the one expected to be preselected. The suffix is what a typed name without
// an extension receives; it is empty for opening, where nothing is added.
struct FileDialogCase {
  const char* title;
  QStringList filters;
  QFileDialog::AcceptMode mode;
  const char* suffix;
  std::function<std::optional<QString>(QtPrompts&)> open;
  const char* nextSuffix;  // after the next filter is chosen
};

TEST(QtPrompts, FileDialogsHaveTheirTitlesFiltersFolderAndSuffix) {
  const QString sna = "Spectrum Snapshots (*.sna)";
  const QString z80 = "Z80 Snapshots (*.z80)";
  const QString szx = "SZX Snapshots (*.szx)";
  // The format handed to saveSnapshotPath() moves its own filter to the front and leaves the
  // others in their order. For Z80 the list is z80, sna, szx, so one step down reaches sna and the
  // suffix must change from "z80" to "sna".
  const std::array<FileDialogCase, 5> cases = {{
      {"Load 'The Quintrell' Snapshot",
       {"Spectrum Snapshots (*.sna *.z80 *.szx)", sna, z80, szx},
       QFileDialog::AcceptOpen,
       "",
       [](QtPrompts& p) { return p.openSnapshotPath({}); },
       ""},
      {"Save 'The Quintrell' Snapshot",
       {sna, z80, szx},
       QFileDialog::AcceptSave,
       "sna",
       [](QtPrompts& p) { return p.saveSnapshotPath(SnapshotFormat::kSna, {}); },
       "z80"},
      {"Save 'The Quintrell' Snapshot",
       {z80, sna, szx},
       QFileDialog::AcceptSave,
       "z80",
       [](QtPrompts& p) { return p.saveSnapshotPath(SnapshotFormat::kZ80, {}); },
       "sna"},
      {"Save 'The Quintrell' Snapshot",
       {szx, sna, z80},
       QFileDialog::AcceptSave,
       "szx",
       [](QtPrompts& p) { return p.saveSnapshotPath(SnapshotFormat::kSzx, {}); },
       "sna"},
      {"Save 'The Quintrell' data TAP File",
       {"ZX Spectrum Tapes (*.tap)", "TZX Tapes (*.tzx)"},
       QFileDialog::AcceptSave,
       "tap",
       [](QtPrompts& p) { return p.saveTapePath({}); },
       "tzx"},
  }};
  QtPrompts prompts;
  for (const FileDialogCase& c : cases) {
    SCOPED_TRACE(c.filters.first().toStdString());
    // Starts with a value, so finding it empty at the end proves that the cancelled dialog
    // returned nothing, and not that the result was left unassigned.
    std::optional<QString> chosen = QStringLiteral("not asked");
    WhileShown<QFileDialog>(
        [&] { chosen = c.open(prompts); },
        [&](QFileDialog& dialog) {
          EXPECT_EQ(dialog.windowTitle().toStdString(), c.title);
          EXPECT_EQ(dialog.nameFilters(), c.filters);
          EXPECT_EQ(dialog.selectedNameFilter(), c.filters.first());
          EXPECT_EQ(dialog.acceptMode(), c.mode);
          EXPECT_EQ(dialog.defaultSuffix().toStdString(), c.suffix);
          // The cases pass an empty path, for which the dialog is to open in the current folder.
          EXPECT_EQ(dialog.directory().absolutePath(), QDir::current().absolutePath());
          if (c.mode == QFileDialog::AcceptSave) {
            // The file dialog must not ask about an existing file itself, because the editor puts
            // its own "Overwrite?" question; otherwise the user would be asked twice.
            EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
          } else {
            EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
          }
          // The user picks the next kind in the list of kinds: a name typed without an
          // extension gets that kind's.
          auto* kinds = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
          // The combo box is found by the object name it has inside Qt's own file dialog. A dialog
          // drawn by the platform has no such child, so the search would give null.
          ASSERT_NE(kinds, nullptr);
          // The first filter is selected, so one Down chooses the second, index 1 in the case's
          // list.
          QTest::keyClick(kinds, Qt::Key_Down);
          EXPECT_EQ(dialog.selectedNameFilter(), c.filters.at(1));
          if (c.mode == QFileDialog::AcceptSave) {
            EXPECT_EQ(dialog.defaultSuffix().toStdString(), c.nextSuffix);
          }
        },
        [](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(chosen.has_value());
  }
}

TEST(QtPrompts, SpreadsheetDialogsOfferCsvFiles) {
  QtPrompts prompts;
  // One loop covers export and import. A default suffix is checked for the export, while the
  // import must insist on a file that exists.
  for (const bool save : {true, false}) {
    std::optional<QString> chosen = QStringLiteral("not asked");
    WhileShown<QFileDialog>(
        [&] { chosen = save ? prompts.saveSpreadsheetPath() : prompts.openSpreadsheetPath(); },
        [&](QFileDialog& dialog) {
          EXPECT_EQ(dialog.windowTitle(), save ? "Export Spreadsheet" : "Import Spreadsheet");
          EXPECT_EQ(dialog.nameFilters(), QStringList{"Spreadsheet (*.csv)"});
          EXPECT_EQ(dialog.acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
          EXPECT_EQ(dialog.directory().absolutePath(), QDir::current().absolutePath());
          if (save) {
            EXPECT_EQ(dialog.defaultSuffix(), "csv");
          } else {
            EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
          }
        },
        [](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(chosen.has_value());
  }
}

// Given a folder, the open dialog opens there; given a proposed file, a save dialog opens in its
// folder with its name in the name box, selected: Return takes it, typing replaces it.
TEST(QtPrompts, FileDialogsOpenInTheFolderGivenWithTheProposedNameSelected) {
  // The folder and what is in it are removed when this object goes out of scope, so it has to
  // outlive every dialog opened below.
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkpath("saves"));
  const QString saves = QDir(folder.filePath("saves")).absolutePath();
  QtPrompts prompts;
  std::optional<QString> chosen;
  // Here the argument is a folder with no file name, unlike the save cases below, which pass a
  // full path.
  WhileShown<QFileDialog>(
      [&] { chosen = prompts.openSnapshotPath(saves); },
      [&](QFileDialog& dialog) { EXPECT_EQ(dialog.directory().absolutePath(), saves); },
      [](QFileDialog& dialog) { dialog.reject(); });

  struct Case {
    const char* what;
    std::function<std::optional<QString>(const QString&)> open;
    const char* proposed;
    const char* typed;  // nullptr: Return over the proposed name
    const char* expected;
  };
  // In the second case "cup" replaces the selected "league.sna", extension included, and the
  // default suffix then makes it "cup.sna". The Return cases keep the proposed name whole.
  const Case cases[] = {
      {"Save Snapshot, Return",
       [&](const QString& p) { return prompts.saveSnapshotPath(SnapshotFormat::kZ80, p); },
       "league.z80", nullptr, "league.z80"},
      {"Save Snapshot, typed over",
       [&](const QString& p) { return prompts.saveSnapshotPath(SnapshotFormat::kSna, p); },
       "league.sna", "cup", "cup.sna"},
      {"Save Data Tape, Return", [&](const QString& p) { return prompts.saveTapePath(p); },
       "league.tap", nullptr, "league.tap"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the path of the case before, which could otherwise pass for this one's result.
    chosen.reset();
    WhileShown<QFileDialog>(
        [&] { chosen = c.open(saves + "/" + c.proposed); },
        [&](QFileDialog& dialog) {
          // Lets events still waiting from the dialog's opening run first, so the checks on focus
          // and selection see it settled.
          QCoreApplication::processEvents();
          EXPECT_EQ(dialog.directory().absolutePath(), saves);
          auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          ASSERT_NE(name, nullptr);
          EXPECT_EQ(name->text(), c.proposed);
          EXPECT_EQ(name->selectedText(), c.proposed);
          EXPECT_EQ(QApplication::focusWidget(), name);
        },
        [&](QFileDialog& dialog) {
          // Looked up again because the pointer found during the inspection is local to that
          // callback.
          auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          if (c.typed != nullptr) QTest::keyClicks(name, c.typed);
          QTest::keyClick(name, Qt::Key_Return);
        });
    ASSERT_TRUE(chosen.has_value());
    // Compared as absolute paths, so the result does not depend on how the dialog writes the path
    // it returns.
    EXPECT_EQ(QFileInfo(*chosen).absoluteFilePath(), saves + "/" + c.expected);
  }
}

// The list of keys is a small dialog of two columns, closed by Escape; the about box shows its
// text beside the program's icon, with OK.
TEST(QtPrompts, TheListOfKeysAndTheAboutBox) {
  QtPrompts prompts;
  // Two ways to reach one item: the text repeats and the keys differ, so the second row shows that
  // lines are kept apart by their keys and stay in the order given.
  const std::vector<KeyLine> lines = {{"Ctrl+J", "File \u203A Load Snapshot"},
                                      {"Alt+F, L", "File \u203A Load Snapshot"}};
  WhileShown<QDialog>([&] { prompts.showKeys("Keyboard Shortcuts", lines); },
                      [](QDialog& dialog) {
                        EXPECT_EQ(dialog.windowTitle(), "Keyboard Shortcuts");
                        auto* table = dialog.findChild<QTableWidget*>();
                        ASSERT_NE(table, nullptr);
                        // These sizes are checked with ASSERT because item() gives null for a cell
                        // outside the table, and the lines below use it without a test.
                        ASSERT_EQ(table->rowCount(), 2);
                        ASSERT_EQ(table->columnCount(), 2);
                        EXPECT_EQ(table->item(1, 0)->text(), "Alt+F, L");
                        EXPECT_EQ(table->item(1, 1)->text(), "File \u203A Load Snapshot");
                        EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
                      },
                      [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
  // OK is the box's one button, so Return is enough to close it.
  WhileShown<QMessageBox>(
      [&] { prompts.about("About The Quintrell Editor", "The Quintrell Editor 1.0"); },
      [](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "About The Quintrell Editor");
        EXPECT_EQ(box.text(), "The Quintrell Editor 1.0");
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
      },
      [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
}

TEST(QtPrompts, TextBoxProposesItsTextAndCancelGivesNothing) {
  QtPrompts prompts;
  for (bool accept : {true, false}) {
    std::optional<QString> text;
    WhileShown<QInputDialog>(
        [&] { text = prompts.askText("Save Data Tape", "Enter a name", "22/12/2026"); },
        [](QInputDialog& dialog) {
          EXPECT_EQ(dialog.windowTitle(), "Save Data Tape");
          EXPECT_EQ(dialog.labelText(), "Enter a name");
          EXPECT_EQ(dialog.textValue(), "22/12/2026");
        },
        [accept](QInputDialog& dialog) { accept ? dialog.accept() : dialog.reject(); });
    // An empty optional stands for Cancel, which keeps it distinct from an accepted text, even an
    // empty one.
    EXPECT_EQ(text, accept ? std::optional<QString>("22/12/2026") : std::nullopt);
  }
}

TEST(QtPrompts, BoxesCarryTheirIconsAndButtons) {
  QtPrompts prompts;
  for (bool ok : {true, false}) {
    // Starts as the opposite of the expected answer, so a result that was not passed on cannot
    // match by chance.
    bool answer = !ok;
    WhileShown<QMessageBox>(
        [&] { answer = prompts.confirm("Overwrite?", "Snapshot already exists. Overwrite?"); },
        [](QMessageBox& box) {
          EXPECT_EQ(box.windowTitle(), "Overwrite?");
          EXPECT_EQ(box.text(), "Snapshot already exists. Overwrite?");
          EXPECT_EQ(box.icon(), QMessageBox::Information);
          EXPECT_EQ(box.standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
        },
        [ok](QMessageBox& box) {
          box.button(ok ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        });
    EXPECT_EQ(answer, ok);
  }
  // An error box reports and asks nothing, so there is no answer to collect, just the one button
  // to press.
  WhileShown<QMessageBox>(
      [&] { prompts.error("Invalid Quintrell Snapshot", "Not a Quintrell Snapshot!"); },
      [](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Invalid Quintrell Snapshot");
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
      },
      [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
}

// The question about unsaved changes is the standard question box with a fourth button, "Show
// Changes…"; Return takes its default, Save, and Escape its Cancel.
TEST(QtPrompts, TheUnsavedChangesQuestionOffersSaveDiscardAndCancel) {
  QtPrompts prompts;
  struct Case {
    const char* what;
    std::function<void(QMessageBox&)> answer;
    SaveChangesAnswer expected;
  };
  const Case cases[] = {
      {"Return", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); },
       SaveChangesAnswer::kSave},
      {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
       SaveChangesAnswer::kCancel},
      {"Discard clicked",
       [](QMessageBox& box) {
         QTest::mouseClick(box.button(QMessageBox::Discard), Qt::LeftButton);
       },
       SaveChangesAnswer::kDiscard},
      {"Show Changes clicked",
       [](QMessageBox& box) {
         // The extra button is not a standard one and has no code to ask for, so it is found by
         // its object name.
         QTest::mouseClick(box.findChild<QPushButton*>("ShowChanges"), Qt::LeftButton);
       },
       SaveChangesAnswer::kShowChanges},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Empty until the call returns, so it cannot equal an expected answer before then.
    std::optional<SaveChangesAnswer> answer;
    WhileShown<QMessageBox>(
        [&] { answer = prompts.askSaveChanges(); },
        [](QMessageBox& box) {
          EXPECT_EQ(box.windowTitle(), "The Quintrell Editor");
          EXPECT_EQ(box.text(), "The game has changes that have not been saved. Save them?");
          EXPECT_EQ(box.icon(), QMessageBox::Question);
          // standardButtons() covers the three standard buttons and leaves out the added one. That
          // one is checked by name below, and the count of four shows that there are no others.
          EXPECT_EQ(box.standardButtons(),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
          // defaultButton() gives the button itself; standardButton() turns it back into its code
          // for the comparison.
          EXPECT_EQ(box.standardButton(box.defaultButton()), QMessageBox::Save);
          const auto* show = box.findChild<QPushButton*>("ShowChanges");
          ASSERT_NE(show, nullptr);
          EXPECT_EQ(show->text(), QString::fromUtf8("Show Changes\u2026"));
          EXPECT_EQ(box.buttons().size(), 4);
        },
        c.answer);
    EXPECT_EQ(answer, c.expected);
  }
}

// A list of changes is a window of its own with one line a change, or the empty list's line;
// shown alone it has Close, before an import Apply (the default) and Cancel (also Escape).
TEST(QtPrompts, TheListOfChangesShowsItsLinesAndAnswersApplyOrCancel) {
  QtPrompts prompts;
  const QStringList lines = {"team 1 ROVERS: balance: 5 -> 6", "repair printing: off -> on"};
  struct Case {
    const char* what;
    QStringList lines;
    bool offerApply;
    std::function<void(QDialog&)> answer;
    const char* shown;
    bool applied;
  };
  // Makes a callback that presses one key. The key is captured by value because the callback
  // outlives the call that made it.
  const auto key = [](Qt::Key k) { return [k](QDialog& window) { QTest::keyClick(&window, k); }; };
  // `applied` is true in one case alone, Return with Apply on offer. Return in the plain list just
  // closes it, and an empty list shows the "Nothing." line passed in.
  const Case cases[] = {
      {"shown, closed with Return", lines, false, key(Qt::Key_Return),
       "team 1 ROVERS: balance: 5 -> 6\nrepair printing: off -> on", false},
      {"nothing to show", {}, false, key(Qt::Key_Escape), "Nothing.", false},
      {"Return applies", lines, true, key(Qt::Key_Return),
       "team 1 ROVERS: balance: 5 -> 6\nrepair printing: off -> on", true},
      {"Escape cancels", lines, true, key(Qt::Key_Escape),
       "team 1 ROVERS: balance: 5 -> 6\nrepair printing: off -> on", false},
      {"Cancel clicked", lines, true,
       [](QDialog& window) {
         // Clicking Cancel has to give the same result as Escape in the case before it.
         auto* buttons = window.findChild<QDialogButtonBox*>();
         QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
       },
       "team 1 ROVERS: balance: 5 -> 6\nrepair printing: off -> on", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Begins with the wrong value on purpose: only a call that has returned can make it right.
    bool applied = !c.applied;
    WhileShown<QDialog>(
        [&] {
          if (c.offerApply) {
            applied = prompts.confirmChanges("Import Spreadsheet", c.lines, "Nothing.");
          } else {
            prompts.showChanges("Changes", c.lines, "Nothing.");
            // showChanges() has no answer to give, so the expected false is set by hand once it
            // has returned.
            applied = false;
          }
        },
        [&](QDialog& window) {
          EXPECT_EQ(window.windowTitle(), c.offerApply ? "Import Spreadsheet" : "Changes");
          auto* list = window.findChild<QPlainTextEdit*>("ChangesList");
          ASSERT_NE(list, nullptr);
          EXPECT_TRUE(list->isReadOnly());
          EXPECT_EQ(list->toPlainText().toStdString(), c.shown);
          QStringList captions;
          for (QAbstractButton* button : window.findChild<QDialogButtonBox*>()->buttons()) {
            // Access-key marks are taken out because the style or platform may add them. text()
            // returns a copy, so the button keeps its caption.
            captions << button->text().remove('&');
          }
          // The order of the buttons in a QDialogButtonBox depends on the platform, so the
          // captions are sorted before they are compared.
          captions.sort();
          const QStringList expected =
              c.offerApply ? QStringList{"Apply", "Cancel"} : QStringList{"Close"};
          EXPECT_EQ(captions, expected);
        },
        c.answer);
    EXPECT_EQ(applied, c.applied);
  }
}

// The window with the real dialogs over a snapshot it has loaded, shown and active.
struct RealDialogsWindow {
  // The owner is set here because the prompts are built before the form exists. The snapshot is
  // loaded before the window is shown, so the tests begin with a game on the screen.
  RealDialogsWindow() {
    prompts.setOwner(&form);
    form.loadSnapshotFile(game);
    form.show();
    form.activateWindow();
  }
  // Waits for the window system to activate the window and gives false if this does not happen in
  // time. Tests check it with ASSERT, which cannot be used in a constructor, before they send any
  // keys.
  [[nodiscard]] bool shown() { return QTest::qWaitForWindowActive(&form); }

  // The order of these members matters, as they are built from top to bottom: the folder must
  // exist before `game` writes a file into it, and the prompts before the form that is given them.
  // They are destroyed in reverse, so the form goes before its prompts.
  NoRecentSnapshots noRecentSnapshots;
  QTemporaryDir folder;
  QString game = WriteBytes(folder.filePath("game.sna"), fixture::SnapshotBuilder().build());
  QtPrompts prompts;
  TForm1 form{prompts};
};

// On the real window: "Show Changes…" opens the list over it, and closing the list brings the
// question back, whose Escape leaves the window and the game as they were.
TEST(QtPrompts, ShowChangesOpensTheListAndAsksAgain) {
  RealDialogsWindow window;
  ASSERT_TRUE(window.shown());
  TForm1& form = window.form;
  QLineEdit* club = form.findChild<QLineEdit*>("Edit1");
  QTest::mouseClick(club, Qt::LeftButton);
  QTest::keyClick(club, Qt::Key_End);
  QTest::keyClick(club, Qt::Key_S);
  // The S goes after the name the builder gives club 1, "CLUB A". The list of changes checked
  // below quotes both names.
  ASSERT_EQ(club->text(), "CLUB AS");

  std::vector<std::string> seen;
  QString listed;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    // The mark is kept on the dialog itself, so each is worked once and a new one starts without
    // it, even at an address used before. An unset property reads as false.
    if (dialog == nullptr || !dialog->isVisible() || dialog->property("handled").toBool()) return;
    dialog->setProperty("handled", true);
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
      seen.push_back("question");
      // The same question comes twice: the first time it leads to the list, the second time Escape
      // ends the round.
      if (seen.size() == 1) {
        QTest::mouseClick(box->findChild<QPushButton*>("ShowChanges"), Qt::LeftButton);
      } else {
        QTest::keyClick(box, Qt::Key_Escape);
      }
    } else if (dialog->objectName() == "ChangesWindow") {
      seen.push_back("list");
      listed = dialog->findChild<QPlainTextEdit*>("ChangesList")->toPlainText();
      QTest::keyClick(dialog, Qt::Key_Escape);
    }
  });
  poll.start();
  // The caret stands in an editable box with nothing selected, so Ctrl+X means "Exit". The call
  // returns when the whole chain of dialogs has been worked through.
  QTest::keyClick(club, Qt::Key_X, Qt::ControlModifier);
  poll.stop();
  // The exact sequence also shows that closing the list asks again and does not leave the editor.
  EXPECT_EQ(seen, (std::vector<std::string>{"question", "list", "question"}));
  EXPECT_EQ(listed, "team 1 CLUB AS: name \"CLUB A\" -> \"CLUB AS\"");
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(club->text(), "CLUB AS");
  EXPECT_TRUE(form.hasUnsavedChanges());
}

// Answers the modal dialogs that `act` opens, one after another, each with the next of
// `answers`; true when every answer was used.
bool AnswerInTurn(const std::function<void()>& act,
                  std::deque<std::function<void(QWidget&)>> answers) {
  // A QPointer becomes null when its dialog is deleted, so a new dialog at the same address is not
  // taken for the one already answered.
  QPointer<QWidget> last;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    // Skips the dialog answered last until another takes its place. Once the answers have run out,
    // a further dialog is left standing and act() does not return.
    if (dialog == nullptr || !dialog->isVisible() || dialog == last || answers.empty()) return;
    last = dialog;
    // Copied before it is removed, since front() is a reference that pop_front() makes invalid.
    const std::function<void(QWidget&)> answer = answers.front();
    answers.pop_front();
    answer(*dialog);
  });
  poll.start();
  act();
  // An answer left over means that fewer dialogs came than expected.
  return answers.empty();
}

// With the real dialogs: after a load, Ctrl+S and Return, then OK in "Overwrite?", save over
// the loaded file; the tape's name written before the tape's file dialog was cancelled is the
// step "Undo Tape Name", whatever keys were pressed in the dialogs.
TEST(QtPrompts, TheRealDialogsSaveOverTheLoadedFileAndTheTapeNameIsAStep) {
  RealDialogsWindow window;
  ASSERT_TRUE(window.shown());
  QtPrompts& prompts = window.prompts;
  TForm1& form = window.form;
  const QString& game = window.game;
  auto* club = form.findChild<QLineEdit*>("Edit1");
  QTest::keyClick(club, Qt::Key_End);
  QTest::keyClick(club, Qt::Key_S);
  const QString typed = club->text();
  ASSERT_TRUE(form.hasUnsavedChanges());
  // The key goes to the focused widget inside the dialog, as a real one would; Return in a file
  // dialog belongs to its name box. If the focus is still elsewhere, such as in the window behind,
  // the dialog itself receives the key.
  const auto press = [](Qt::Key key) {
    return [key](QWidget& dialog) {
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus != nullptr && dialog.isAncestorOf(focus) ? focus : &dialog, key);
    };
  };
  // The first Return accepts the proposed name, that of the loaded file; the second presses OK in
  // "Overwrite?".
  EXPECT_TRUE(AnswerInTurn([&] { QTest::keyClick(club, Qt::Key_S, Qt::ControlModifier); },
                           {press(Qt::Key_Return), press(Qt::Key_Return)}));
  EXPECT_FALSE(form.hasUnsavedChanges());
  // A second form reads the file from disk, so the name it shows can come only from what was
  // saved. It is not shown, which leaves the first window active.
  TForm1 again(prompts);
  again.loadSnapshotFile(game);
  EXPECT_EQ(again.findChild<QLineEdit*>("Edit1")->text(), typed) << "saved over game.sna";

  const auto name = [](QWidget& dialog) {
    QTest::keyClicks(QApplication::focusWidget(), "SEASON");
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog,
                    Qt::Key_Return);
  };
  // The changes of activation from the dialogs just closed are handled first, because the next
  // shortcut needs the window to be active.
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &form);
  // The name box is accepted and the file dialog after it is cancelled: no tape is written, yet
  // the name is already in the game and counts as a change.
  EXPECT_TRUE(AnswerInTurn([&] { QTest::keyClick(club, Qt::Key_D, Qt::ControlModifier); },
                           {name, press(Qt::Key_Escape)}));
  auto* undo = form.findChild<QAction*>("Undo1");
  EXPECT_EQ(undo->text().remove('&'), "Undo Tape Name");
  EXPECT_TRUE(form.hasUnsavedChanges());
  // The snapshot was saved before the tape's name was written, so undoing this one step returns
  // the game to its saved state.
  undo->trigger();
  EXPECT_FALSE(form.hasUnsavedChanges());
}

// A box about a snapshot named on the command line comes before the window has been shown: the
// window shows first, and the box stands over it.
TEST(QtPrompts, AWindowNotShownYetShowsUnderItsBox) {
  QWidget window;
  QtPrompts prompts(&window);
  // The test has a point only if the window is still hidden when the error comes.
  ASSERT_FALSE(window.isVisible());
  WhileShown<QMessageBox>(
      [&] { prompts.error("Invalid Quintrell Snapshot", "Not a Quintrell Snapshot!"); },
      [&window](QMessageBox& box) {
        EXPECT_TRUE(window.isVisible());
        // Having the window as its parent is what keeps the box above it.
        EXPECT_EQ(box.parentWidget(), &window);
      },
      [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
}

// Once a dialog or a box has closed, the window is the active window again and its shortcuts
// answer at once: each shortcut below is pressed right after the dialog before it was closed
// by a key.
TEST(QtPrompts, AfterEveryDialogTheWindowIsActiveAndItsShortcutsAnswer) {
  RealDialogsWindow window;
  ASSERT_TRUE(window.shown());
  TForm1& form = window.form;
  QLineEdit* club = form.findChild<QLineEdit*>("Edit1");
  QTest::mouseClick(club, Qt::LeftButton);
  QTest::keyClick(club, Qt::Key_End);
  QTest::keyClick(club, Qt::Key_S);  // a change, so that leaving asks

  // `close` handles the first dialog the shortcut brings up; any that follows in the same step
  // gets Escape from the loop below.
  struct Step {
    const char* what;
    QKeyCombination shortcut;
    std::function<void(QWidget&)> close;
  };
  const auto escape = [](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };
  // The steps share one window and run in this order for a reason. Escape leaves the typed change
  // unsaved, so Ctrl+J and Ctrl+X still have something to ask about; the step that discards it
  // comes last.
  const Step steps[] = {
      {"Load Snapshot's question", Qt::CTRL | Qt::Key_J, escape},
      {"Save Snapshot's dialog", Qt::CTRL | Qt::Key_S, escape},
      {"Save Data Tape's name box", Qt::CTRL | Qt::Key_D, escape},
      {"Exit's question", Qt::CTRL | Qt::Key_X, escape},
      {"the open dialog", Qt::CTRL | Qt::Key_J,
       [](QWidget& box) {
         // The question first: its changes are discarded, then the dialog opens.
         QTest::mouseClick(static_cast<QMessageBox&>(box).button(QMessageBox::Discard),
                           Qt::LeftButton);
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // Counts per step, so each shortcut has to bring up a dialog of its own.
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (dialog == nullptr || !dialog->isVisible()) return;
      if (seen) {
        escape(*dialog);  // the open dialog that follows a discarded question
        return;
      }
      seen = true;
      step.close(*dialog);
    });
    poll.start();
    // The key is sent to whatever has the focus after the dialog before it, not to a chosen box,
    // so a focus that was not given back would show here. The form is used if nothing has the
    // focus.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
    QTest::keyClick(focus, step.shortcut.key(), step.shortcut.keyboardModifiers());
    // Stopped before the remaining events run, so the timer cannot act on anything after the
    // shortcut has finished.
    poll.stop();
    // What the platform reports of the dialog's closing arrives before the user's next key.
    QCoreApplication::processEvents();
    EXPECT_TRUE(seen) << "the shortcut answered";
    // An active window is what lets the next step's shortcut work, so a failure here explains
    // failures in the steps after it.
    EXPECT_EQ(QApplication::activeWindow(), &form);
    EXPECT_TRUE(form.isVisible());
  }
}

}  // namespace
}  // namespace quintrell::editor
