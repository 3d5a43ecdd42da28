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
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "fixture/snapshot_builder.h"
#include "form/tform1.h"

namespace quintrell::editor {
namespace {

// Runs `inspect` on the modal dialog that `open` shows, then closes it with `answer`.
template <typename Dialog>
void WhileShown(const std::function<void()>& open, const std::function<void(Dialog&)>& inspect,
                const std::function<void(Dialog&)>& answer) {
  bool seen = false;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog || seen) return;
    seen = true;
    inspect(*dialog);
    answer(*dialog);
  });
  poll.start();
  open();
  EXPECT_TRUE(seen);
}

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
  const std::array<FileDialogCase, 5> cases = {{
      {"Load 'The Quintrell' Snapshot",
       {"Spectrum Snapshots (*.sna *.z80 *.szx)", sna, z80, szx},
       QFileDialog::AcceptOpen,
       "",
       [](QtPrompts& p) { return p.openSnapshotPath(); },
       ""},
      {"Save 'The Quintrell' Snapshot",
       {sna, z80, szx},
       QFileDialog::AcceptSave,
       "sna",
       [](QtPrompts& p) { return p.saveSnapshotPath(SnapshotFormat::kSna); },
       "z80"},
      {"Save 'The Quintrell' Snapshot",
       {z80, sna, szx},
       QFileDialog::AcceptSave,
       "z80",
       [](QtPrompts& p) { return p.saveSnapshotPath(SnapshotFormat::kZ80); },
       "sna"},
      {"Save 'The Quintrell' Snapshot",
       {szx, sna, z80},
       QFileDialog::AcceptSave,
       "szx",
       [](QtPrompts& p) { return p.saveSnapshotPath(SnapshotFormat::kSzx); },
       "sna"},
      {"Save 'The Quintrell' data TAP File",
       {"ZX Spectrum Tapes (*.tap)", "TZX Tapes (*.tzx)"},
       QFileDialog::AcceptSave,
       "tap",
       [](QtPrompts& p) { return p.saveTapePath(); },
       "tzx"},
  }};
  QtPrompts prompts;
  for (const FileDialogCase& c : cases) {
    SCOPED_TRACE(c.filters.first().toStdString());
    std::optional<QString> chosen = QStringLiteral("not asked");
    WhileShown<QFileDialog>(
        [&] { chosen = c.open(prompts); },
        [&](QFileDialog& dialog) {
          EXPECT_EQ(dialog.windowTitle().toStdString(), c.title);
          EXPECT_EQ(dialog.nameFilters(), c.filters);
          EXPECT_EQ(dialog.selectedNameFilter(), c.filters.first());
          EXPECT_EQ(dialog.acceptMode(), c.mode);
          EXPECT_EQ(dialog.defaultSuffix().toStdString(), c.suffix);
          EXPECT_EQ(dialog.directory().absolutePath(), QDir::current().absolutePath());
          if (c.mode == QFileDialog::AcceptSave) {
            EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
          } else {
            EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
          }
          // The user picks the next kind in the list of kinds: a name typed without an
          // extension gets that kind's.
          auto* kinds = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
          ASSERT_NE(kinds, nullptr);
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
    EXPECT_EQ(text, accept ? std::optional<QString>("22/12/2026") : std::nullopt);
  }
}

TEST(QtPrompts, BoxesCarryTheirIconsAndButtons) {
  QtPrompts prompts;
  for (bool ok : {true, false}) {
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
         QTest::mouseClick(box.findChild<QPushButton*>("ShowChanges"), Qt::LeftButton);
       },
       SaveChangesAnswer::kShowChanges},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<SaveChangesAnswer> answer;
    WhileShown<QMessageBox>(
        [&] { answer = prompts.askSaveChanges(); },
        [](QMessageBox& box) {
          EXPECT_EQ(box.windowTitle(), "The Quintrell Editor");
          EXPECT_EQ(box.text(), "The game has changes that have not been saved. Save them?");
          EXPECT_EQ(box.icon(), QMessageBox::Question);
          EXPECT_EQ(box.standardButtons(),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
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
  const auto key = [](Qt::Key k) { return [k](QDialog& window) { QTest::keyClick(&window, k); }; };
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
         auto* buttons = window.findChild<QDialogButtonBox*>();
         QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
       },
       "team 1 ROVERS: balance: 5 -> 6\nrepair printing: off -> on", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool applied = !c.applied;
    WhileShown<QDialog>(
        [&] {
          if (c.offerApply) {
            applied = prompts.confirmChanges("Import Spreadsheet", c.lines, "Nothing.");
          } else {
            prompts.showChanges("Changes", c.lines, "Nothing.");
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
            captions << button->text().remove('&');
          }
          captions.sort();
          const QStringList expected =
              c.offerApply ? QStringList{"Apply", "Cancel"} : QStringList{"Close"};
          EXPECT_EQ(captions, expected);
        },
        c.answer);
    EXPECT_EQ(applied, c.applied);
  }
}

// On the real window: "Show Changes…" opens the list over it, and closing the list brings the
// question back, whose Escape leaves the window and the game as they were.
TEST(QtPrompts, ShowChangesOpensTheListAndAsksAgain) {
  QTemporaryDir folder;
  const QString game = folder.filePath("game.sna");
  {
    QFile file(game);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::vector<std::uint8_t> bytes = fixture::SnapshotBuilder().build();
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  }
  QtPrompts prompts;
  TForm1 form(prompts);
  prompts.setOwner(&form);
  form.loadSnapshotFile(game);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QLineEdit* club = form.findChild<QLineEdit*>("Edit1");
  QTest::mouseClick(club, Qt::LeftButton);
  QTest::keyClick(club, Qt::Key_End);
  QTest::keyClick(club, Qt::Key_S);
  ASSERT_EQ(club->text(), "CLUB AS");

  std::vector<std::string> seen;
  QString listed;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr || !dialog->isVisible() || dialog->property("handled").toBool()) return;
    dialog->setProperty("handled", true);
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
      seen.push_back("question");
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
  QTest::keyClick(club, Qt::Key_X, Qt::ControlModifier);
  poll.stop();
  EXPECT_EQ(seen, (std::vector<std::string>{"question", "list", "question"}));
  EXPECT_EQ(listed, "team 1 CLUB AS: name \"CLUB A\" -> \"CLUB AS\"");
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(club->text(), "CLUB AS");
  EXPECT_TRUE(form.hasUnsavedChanges());
}

// A box about a snapshot named on the command line comes before the window has been shown: the
// window shows first, and the box stands over it.
TEST(QtPrompts, AWindowNotShownYetShowsUnderItsBox) {
  QWidget window;
  QtPrompts prompts(&window);
  ASSERT_FALSE(window.isVisible());
  WhileShown<QMessageBox>(
      [&] { prompts.error("Invalid Quintrell Snapshot", "Not a Quintrell Snapshot!"); },
      [&window](QMessageBox& box) {
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(box.parentWidget(), &window);
      },
      [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
}

// Once a dialog or a box has closed, the window is the active window again and its shortcuts
// answer at once: each shortcut below is pressed right after the dialog before it was closed
// by a key.
TEST(QtPrompts, AfterEveryDialogTheWindowIsActiveAndItsShortcutsAnswer) {
  QTemporaryDir folder;
  const QString game = folder.filePath("game.sna");
  {
    QFile file(game);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::vector<std::uint8_t> bytes = fixture::SnapshotBuilder().build();
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  }
  QtPrompts prompts;
  TForm1 form(prompts);
  prompts.setOwner(&form);
  form.loadSnapshotFile(game);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QLineEdit* club = form.findChild<QLineEdit*>("Edit1");
  QTest::mouseClick(club, Qt::LeftButton);
  QTest::keyClick(club, Qt::Key_End);
  QTest::keyClick(club, Qt::Key_S);  // a change, so that leaving asks

  struct Step {
    const char* what;
    QKeyCombination shortcut;
    std::function<void(QWidget&)> close;
  };
  const auto escape = [](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };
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
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
    QTest::keyClick(focus, step.shortcut.key(), step.shortcut.keyboardModifiers());
    poll.stop();
    // What the platform reports of the dialog's closing arrives before the user's next key.
    QCoreApplication::processEvents();
    EXPECT_TRUE(seen) << "the shortcut answered";
    EXPECT_EQ(QApplication::activeWindow(), &form);
    EXPECT_TRUE(form.isVisible());
  }
}

}  // namespace
}  // namespace quintrell::editor
