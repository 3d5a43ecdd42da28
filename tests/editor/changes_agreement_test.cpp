// The Quintrell Editor — Edit › Changes… lists what "quintrell diff" prints for the two files.
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTextStream>

#include "cli.h"
#include "window_fixture.h"

namespace quintrell::editor {
namespace {

using fixture::PlayerSpec;

class ChangesAgreementTest : public WindowTest {
 protected:
  [[nodiscard]] static QString diffText(const QString& a, const QString& b) {
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int status = cli::RunCli({"diff", a, b}, outStream, errStream);
    outStream.flush();
    EXPECT_EQ(status, cli::kSuccess) << err.toStdString();
    return out;
  }
  void chooseChanges() {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : form.get(), Qt::Key_E, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_C);
  }
};

// A few edits of several kinds (a name, a strength by its arrows, a balance, a transfer-free
// reprice of the league through a wage element, a repair): the window's list is, line for
// line, what the tool prints for the loaded file and the game saved after them.
TEST_F(ChangesAgreementTest, AfterAFewEditsTheListIsWhatDiffPrints) {
  fixture::SnapshotBuilder b = Named("ROVERS");
  b.club(1).squad = {PlayerSpec{.name = "ADAMS", .position = 1, .strength = 0x1B},
                     PlayerSpec{.name = "BAKER", .position = 4, .strength = 0x55}};
  b.club(1).balance = 50000;
  b.club(2).name = "CITY";
  b.wageElements(1, {10, 20, 30, 40});
  load(b, "game.sna");
  activate();

  QTest::mouseClick(edit(1), Qt::LeftButton);
  QTest::keyClick(edit(1), Qt::Key_End);
  QTest::keyClicks(edit(1), "`");  // stored as the game's pound sign, shown as "£"
  QTest::mouseClick(edit(3), Qt::LeftButton);
  QTest::keyClick(edit(3), Qt::Key_End);
  QTest::keyClick(edit(3), Qt::Key_Backspace);
  clickArrow(upDown(22), true);
  selectAll(edit(83));
  QTest::keyClicks(edit(83), "777");
  clickArrow(upDown(40), true);
  action("RepairPrinting1")->trigger();
  clickArrow(upDown(1), true);  // another club on show changes nothing
  ASSERT_TRUE(form->hasUnsavedChanges());

  prompts.clearRecord();
  chooseChanges();
  ASSERT_EQ(prompts.asked().size(), 1u);
  ASSERT_EQ(prompts.asked()[0].kind, Kind::kChanges);
  const QString listed = prompts.asked()[0].text;

  prompts.choosePath(Kind::kSaveSnapshot, pathOf("edited.sna"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_FALSE(form->hasUnsavedChanges());
  const QString printed = diffText(pathOf("game.sna"), pathOf("edited.sna"));
  EXPECT_GE(printed.count('\n'), 6) << printed.toStdString();
  EXPECT_TRUE(printed.contains(QStringLiteral("ROVERS\u00A3"))) << printed.toStdString();
  EXPECT_EQ(listed + '\n', printed);
}

}  // namespace
}  // namespace quintrell::editor
