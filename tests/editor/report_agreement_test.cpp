// The Quintrell Editor — the window's report lists and "quintrell list" give the same text.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTextStream>

#include "cli.h"
#include "report_window.h"

namespace quintrell::editor {
namespace {

// Takes each report list of the window as clipboard text and compares it with what the command
// line's list command writes for the same demo snapshot. The test opens a list by button or menu
// item, selects and copies everything through the pop-up menu, then runs the tool in the same
// process with strings in place of its output streams. Both sides read one file, so a difference
// comes from how each builds its text.
class ReportAgreementTest : public ReportWindowTest {
 protected:
  [[nodiscard]] static QString toolText(const QString& snapshot, const char* list) {
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int status =
        cli::RunCli({"list", snapshot, list, "--locale", "en_GB"}, outStream, errStream);
    outStream.flush();
    // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that
    // returns a value.
    EXPECT_EQ(status, cli::kSuccess) << err.toStdString();
    return out;
  }
};

TEST_F(ReportAgreementTest, SelectAllThenCopyIsWhatTheToolLists) {
  const QString demo = QStringLiteral(QUINTRELL_DEMO_LEAGUE);
  load(demo);
  activate();
  struct Case {
    const char* list;
    int button;          // 0 for a league table
    const char* action;  // the Leagues item
  };
  const Case cases[] = {{"players", 3, nullptr},       {"teams", 4, nullptr},
                        {"golden-boot", 5, nullptr},   {"division1", 0, "Division1"},
                        {"division2", 0, "Division2"}, {"division3", 0, "Division3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    ReportListView* list = nullptr;
    if (c.button != 0) {
      open(c.button);
      list = rankings();
    } else {
      action(c.action)->trigger();
      list = leagueTable();
    }
    ASSERT_TRUE(isOpen(list));
    // Emptied for each case, so a Copy that does nothing yields an empty text instead of the
    // previous case's list.
    QGuiApplication::clipboard()->clear();
    popupChoose(list, 0, "Select All");
    popupChoose(list, 0, "Copy");
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_FALSE(copied.isEmpty());
    EXPECT_EQ(copied, toolText(demo, c.list));
    QTest::keyClick(list, Qt::Key_Escape);
  }
}

}  // namespace
}  // namespace quintrell::editor
