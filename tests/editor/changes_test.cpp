// The Quintrell Editor — Edit › Changes… and "Show Changes…" in the question about unsaved
// changes, on the real window.
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <functional>

#include "window_fixture.h"

namespace quintrell::editor {
namespace {

using fixture::PlayerSpec;

// Club 1 ROVERS with two players and money; the rest as the builder makes them.
fixture::SnapshotBuilder ChangesLeague() {
  fixture::SnapshotBuilder b = Named("ROVERS");
  b.club(1).squad = {PlayerSpec{.name = "ADAMS", .position = 1, .strength = 0x1B},
                     PlayerSpec{.name = "BAKER", .position = 4, .strength = 0x55}};
  b.club(1).balance = 50000;
  return b;
}

class ChangesTest : public WindowTest {
 protected:
  void SetUp() override {
    load(ChangesLeague());
    activate();
    prompts.clearRecord();
  }
  // The club's name gets an S, the first player's strength becomes 99 and the balance 777, all
  // typed.
  void edit() {
    QTest::mouseClick(WindowTest::edit(1), Qt::LeftButton);
    QTest::keyClick(WindowTest::edit(1), Qt::Key_End);
    QTest::keyClick(WindowTest::edit(1), Qt::Key_S);
    selectAll(WindowTest::edit(65));
    QTest::keyClicks(WindowTest::edit(65), "99");
    selectAll(WindowTest::edit(83));
    QTest::keyClicks(WindowTest::edit(83), "777");
    ASSERT_EQ(text(1), "ROVERSS");
    ASSERT_EQ(text(65), "99");
  }
  // Alt+E, then the item's access key.
  void chooseChanges() {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : form.get(), Qt::Key_E, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->objectName(), "EditMenu1");
    QTest::keyClick(menu, Qt::Key_C);
  }
  [[nodiscard]] std::vector<Kind> askedKinds() const {
    std::vector<Kind> kinds;
    for (const ScriptedPrompts::Asked& asked : prompts.asked()) kinds.push_back(asked.kind);
    return kinds;
  }
  [[nodiscard]] std::vector<std::uint8_t> bytes() const {
    return {image().bytes().begin(), image().bytes().end()};
  }
};

TEST_F(ChangesTest, TheItemIsInTheEditMenuAfterFindPlayer) {
  QAction* item = action("Changes1");
  EXPECT_EQ(item->text(), QString::fromUtf8("&Changes\u2026"));
  const QList<QAction*> items = control<QMenu>("EditMenu1")->actions();
  ASSERT_FALSE(items.isEmpty());
  EXPECT_EQ(items.back(), item);
  EXPECT_TRUE(item->isVisible());
}

// With nothing changed, and again once the changes are saved, the window says so in a line.
TEST_F(ChangesTest, NothingChangedSaysSo) {
  chooseChanges();
  ASSERT_EQ(askedKinds(), std::vector<Kind>{Kind::kChanges});
  EXPECT_EQ(prompts.asked()[0].caption, "Changes");
  EXPECT_EQ(prompts.asked()[0].text,
            "The game is the same as the snapshot file last loaded or saved.");

  edit();
  prompts.choosePath(Kind::kSaveSnapshot, pathOf("saved.sna"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_FALSE(form->hasUnsavedChanges());
  prompts.clearRecord();
  chooseChanges();
  ASSERT_EQ(askedKinds(), std::vector<Kind>{Kind::kChanges});
  EXPECT_EQ(prompts.asked()[0].text,
            "The game is the same as the snapshot file last loaded or saved.");
  EXPECT_TRUE(prompts.unexpected().empty());
}

// An edit undone is no change, and the list follows the game, not the history.
TEST_F(ChangesTest, TheListFollowsUndo) {
  edit();
  chooseChanges();
  const QString edited = prompts.asked().back().text;
  EXPECT_TRUE(edited.contains("team 1 ROVERSS: name \"ROVERS\" -> \"ROVERSS\""))
      << edited.toStdString();
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  }
  ASSERT_EQ(text(1), "ROVERS");
  chooseChanges();
  EXPECT_EQ(prompts.asked().back().text,
            "The game is the same as the snapshot file last loaded or saved.");
}

struct Answer {
  const char* what;
  SaveChangesAnswer second;  // the answer once the changes have been shown
  bool goesOn;
  bool writesFile;
};

class ShowChangesTest : public ChangesTest, public testing::WithParamInterface<Answer> {};

// "Show Changes…" shows the list and asks again; the second answer is followed as the first
// would have been.
TEST_P(ShowChangesTest, ShowsTheListThenAsksAgain) {
  const Answer& answer = GetParam();
  edit();
  const std::vector<std::uint8_t> edited = bytes();
  chooseChanges();
  const QString listed = prompts.asked().back().text;
  prompts.clearRecord();

  prompts.answerSaveChanges(SaveChangesAnswer::kShowChanges).answerSaveChanges(answer.second);
  if (answer.second == SaveChangesAnswer::kSave) {
    prompts.choosePath(Kind::kSaveSnapshot, pathOf("saved.sna"));
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
  QCoreApplication::processEvents();

  std::vector<Kind> expected = {Kind::kSaveChanges, Kind::kChanges, Kind::kSaveChanges};
  if (answer.second == SaveChangesAnswer::kSave) expected.push_back(Kind::kSaveSnapshot);
  EXPECT_EQ(askedKinds(), expected);
  EXPECT_EQ(prompts.asked()[1].caption, "Changes");
  EXPECT_EQ(prompts.asked()[1].text, listed);
  EXPECT_TRUE(prompts.unexpected().empty());
  EXPECT_EQ(prompts.unanswered(), 0u);
  EXPECT_EQ(form->isVisible(), !answer.goesOn);
  EXPECT_EQ(readFile(pathOf("saved.sna")),
            answer.writesFile ? edited : std::vector<std::uint8_t>{});
  if (!answer.goesOn) {
    EXPECT_EQ(bytes(), edited);
    EXPECT_TRUE(form->hasUnsavedChanges());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ShowChangesTest,
    testing::Values(Answer{"Save", SaveChangesAnswer::kSave, true, true},
                    Answer{"Discard", SaveChangesAnswer::kDiscard, true, false},
                    Answer{"Cancel", SaveChangesAnswer::kCancel, false, false}),
    [](const testing::TestParamInfo<Answer>& param) { return std::string(param.param.what); });

}  // namespace
}  // namespace quintrell::editor
