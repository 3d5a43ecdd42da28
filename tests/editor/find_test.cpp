// The Quintrell Editor — Edit › Find Player: a player's club found by part of his name.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "window_fixture.h"

namespace quintrell::editor {
namespace {

using fixture::PlayerSpec;

std::vector<std::optional<PlayerSpec>> Squad(int players, const std::string& prefix) {
  std::vector<std::optional<PlayerSpec>> squad;
  for (int i = 0; i < players; ++i) {
    squad.push_back(PlayerSpec{.name = prefix + char('A' + i), .position = 5, .strength = 85});
  }
  return squad;
}

// ASHFORD (club 1) lists ASHA.. at position 5 and SMITH, a goalkeeper, in its first row; club 5
// holds McSMITH in a squad of 13, club 40 the pound-signed £SMITHY.
fixture::SnapshotBuilder FindLeague() {
  fixture::SnapshotBuilder b;
  b.club(1).name = "ASHFORD";
  b.club(1).squad = Squad(14, "ASH");
  b.club(1).squad[3] = PlayerSpec{.name = "SMITH", .position = 1, .strength = 0x1B};
  b.club(5).name = "BRAXTON";
  b.club(5).squad = Squad(13, "BRX");
  b.club(5).squad[6] = PlayerSpec{.name = "McSMITH", .position = 9, .strength = 0xE4};
  b.club(40).name = "CASTLEFORD";
  b.club(40).squad = {PlayerSpec{.name = "\xA3SMITHY", .position = 2, .strength = 7}};
  return b;
}

class FindTest : public WindowTest {
 protected:
  void SetUp() override {
    load(FindLeague());
    activate();
  }
  [[nodiscard]] QWidget* findBox() const { return form->findChild<QWidget*>("FindBox"); }
  [[nodiscard]] QLineEdit* findText() const { return form->findChild<QLineEdit*>("FindText"); }
  [[nodiscard]] std::string status() const {
    return form->findChild<QLabel*>("FindStatus")->text().toStdString();
  }
  void openFind() {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : form.get(), Qt::Key_F, Qt::ControlModifier);
  }
  // What selecting a player shows: his element counts, SelectedSlot and the Transfer button.
  struct Selection {
    std::vector<std::string> counts;
    int slot;
    std::string button;
    bool enabled;
    bool operator==(const Selection&) const = default;
  };
  [[nodiscard]] Selection selection() const {
    Selection s{{}, form->state().SelectedSlot, "", false};
    for (int n = 7; n <= 10; ++n) s.counts.push_back(label(n));
    const auto* button = control<QPushButton>("Button2");
    s.button = button->text().toStdString();
    s.enabled = button->isEnabled();
    return s;
  }
};

// Return and then F3 go from club to club and round the league; each found player's row is
// selected exactly as a click on his name selects it.
TEST_F(FindTest, ReturnAndF3ShowEachMatchingPlayersClubWithHisRowSelected) {
  openFind();
  ASSERT_TRUE(findBox()->isVisible());
  ASSERT_EQ(QApplication::focusWidget(), findText());
  QTest::keyClicks(findText(), "smith");
  struct Step {
    Qt::Key key;
    const char* club;
    int row;
    const char* name;
    bool wrapped;
  };
  const Step steps[] = {{Qt::Key_Return, "ASHFORD", 0, "SMITH", false},
                        {Qt::Key_F3, "BRAXTON", 12, "McSMITH", false},
                        {Qt::Key_F3, "CASTLEFORD", 0, "\u00A3SMITHY", false},
                        {Qt::Key_F3, "ASHFORD", 0, "SMITH", true}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    QTest::keyClick(findText(), step.key);
    EXPECT_EQ(text(1), step.club);
    EXPECT_EQ(edit(2 + step.row)->text().toStdString(), step.name);
    EXPECT_EQ(form->state().CurrentTeam, upDown(1)->position());
    EXPECT_EQ(status().empty(), !step.wrapped) << status();
    EXPECT_TRUE(findBox()->isVisible());
    const Selection found = selection();
    EXPECT_EQ(found.slot, TagOf(edit(2 + step.row)));
    QTest::mouseClick(edit(2 + step.row), Qt::LeftButton);
    EXPECT_EQ(selection(), found) << "as a click on the row selects it";
  }
  EXPECT_EQ(selection().button, "Transfer SMITH");
  EXPECT_TRUE(selection().enabled);
  // With the box open, F3 searches on from a box of the window as well.
  QTest::keyClick(edit(2), Qt::Key_F3);
  EXPECT_EQ(text(1), "BRAXTON");
  EXPECT_EQ(text(2 + 12), "McSMITH");
  QTest::keyClick(findText(), Qt::Key_Escape);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
  EXPECT_EQ(text(1), "BRAXTON") << "not once the box is closed";
  EXPECT_FALSE(action("Undo1")->isEnabled()) << "finding changes nothing";
  EXPECT_FALSE(form->hasUnsavedChanges());
}

// The text is compared as the game stores names: any case, "]" for the pound sign; a text no
// listed name contains leaves the club on show and says so.
TEST_F(FindTest, TheTextIsComparedAsTheGameStoresIt) {
  struct Case {
    const char* typed;
    const char* club;
  };
  const Case cases[] = {{"MCSM", "BRAXTON"},
                        {"\u00A3s", "CASTLEFORD"},
                        {"]smi", "CASTLEFORD"},
                        {"brxm", "BRAXTON"},
                        {"zz", "ASHFORD"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    clickArrow(upDown(1), false);  // back to club 1 from wherever the last case went
    while (upDown(1)->position() != 1) clickArrow(upDown(1), false);
    openFind();
    QTest::keyClicks(findText(), QString::fromUtf8(c.typed));
    QTest::keyClick(findText(), Qt::Key_Return);
    EXPECT_EQ(text(1), c.club);
    EXPECT_EQ(status() == "No player's name contains this.", std::string(c.club) == "ASHFORD");
  }
}

// Escape closes the box and gives the keyboard back; the box and its item are kept from the
// user while a list lies over the window, which closes an open box.
TEST_F(FindTest, EscapeClosesItAndAListOverTheWindowKeepsItShut) {
  QTest::mouseClick(edit(21), Qt::LeftButton);
  openFind();
  ASSERT_TRUE(findBox()->isVisible());
  QTest::keyClick(findText(), Qt::Key_Escape);
  EXPECT_FALSE(findBox()->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), edit(21));

  openFind();
  QTest::mouseClick(control<QPushButton>("Button3"), Qt::LeftButton);
  QWidget* list = control<QWidget>("RankingsList");
  ASSERT_TRUE(list->isVisible());
  EXPECT_FALSE(findBox()->isVisible());
  EXPECT_FALSE(action("FindPlayer1")->isEnabled());
  QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier);
  EXPECT_FALSE(findBox()->isVisible());
  QTest::keyClick(list, Qt::Key_Escape);
  ASSERT_FALSE(list->isVisible());
  EXPECT_TRUE(action("FindPlayer1")->isEnabled());
  openFind();
  EXPECT_TRUE(findBox()->isVisible());
}

// The box that had the keyboard before the search may now show another club's player: after
// Escape the keyboard is in the found player's name instead, caret at its end and nothing
// selected, so that typing goes to his name and to nobody else's. The first row of ASHFORD
// shows SMITH; BRAXTON's first row shows BRXA.
TEST_F(FindTest, EscapeGivesTheKeyboardToTheFoundPlayersName) {
  QTest::mouseClick(edit(2), Qt::LeftButton);
  ASSERT_EQ(text(2), "SMITH");
  openFind();
  QTest::keyClicks(findText(), "mcsm");
  QTest::keyClick(findText(), Qt::Key_Return);
  ASSERT_EQ(text(1), "BRAXTON");
  ASSERT_EQ(text(2 + 12), "McSMITH");
  const std::string firstRow = text(2);
  QTest::keyClick(findText(), Qt::Key_Escape);
  ASSERT_FALSE(findBox()->isVisible());
  QLineEdit* found = edit(2 + 12);
  EXPECT_EQ(QApplication::focusWidget(), found);
  EXPECT_EQ(found->cursorPosition(), found->text().size());
  EXPECT_FALSE(found->hasSelectedText());
  QTest::keyClicks(QApplication::focusWidget(), "Q");
  EXPECT_EQ(text(2 + 12), "McSMITHQ");
  EXPECT_EQ(text(2), firstRow);

  // A search that found nobody gives the keyboard back where it was.
  QTest::mouseClick(edit(21), Qt::LeftButton);
  openFind();
  QTest::keyClicks(findText(), "zz");
  QTest::keyClick(findText(), Qt::Key_Return);
  QTest::keyClick(findText(), Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), edit(21));
}

}  // namespace
}  // namespace quintrell::editor
