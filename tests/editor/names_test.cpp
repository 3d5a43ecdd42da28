// The Quintrell Editor — typing club and player names, the player pool, the colour swatch.
#include <QTest>

#include "image/packed_text.h"
#include "image/player_pool.h"
#include "reports/team_view.h"
#include "window/shape.h"
#include "window_fixture.h"

namespace quintrell::editor {
namespace {

using fixture::PlayerSpec;

// Club 1's rows: SMIT (slot 0, 3 bytes of name), ABC (slot 1, 2 bytes), JONES (slot 3, 4 bytes),
// then empty rows. Club 2's LATER lies above them all in the pool, with `bytesFree` above it.
fixture::SnapshotBuilder NamesLeague(int bytesFree = 1) {
  fixture::SnapshotBuilder b;
  b.bytesFree(bytesFree);
  auto& one = b.club(1);
  one.name = "OLDTOWN";
  one.colour = 0x47;
  one.squad = {PlayerSpec{.name = "SMIT"}, PlayerSpec{.name = "ABC"}, std::nullopt,
               PlayerSpec{.name = "JONES"}};
  b.club(2).name = "LATERBY";
  b.club(2).squad = {PlayerSpec{.name = "LATER"}};
  return b;
}

class NamesTest : public WindowTest {
 protected:
  void SetUp() override {
    load(NamesLeague());
    activate();
  }

  [[nodiscard]] std::string storedPlayer(int team, int slot) const {
    const Game& game = *form->state().game;
    const auto record = SquadPlayer(game.image, game.tables, team, slot);
    if (!record) return "(none)";
    return TrimRight(DecodePlayerName(game.image, record->address, record->nameLength, false));
  }
  [[nodiscard]] std::string storedClub(int team) const {
    const Game& game = *form->state().game;
    return Trim(ProcessTeamName(game.image, game.tables.teamRecordAddress[team]));
  }
  [[nodiscard]] std::vector<std::uint8_t> imageBytes() const {
    return {image().bytes().begin(), image().bytes().end()};
  }
  void showAgain() {
    action("team2")->trigger();
    action("team1")->trigger();
  }
};

TEST_F(NamesTest, ClubNameTypedIsStoredAndShownNormalisedWithItsMenuItem) {
  struct Case {
    const char* typed;
    const char* normalised;
    const char* stored;
  };
  const Case cases[] = {{"town", "TOWN", "TOWN"},
                        {"city", "cITY", "cITY"},
                        // "]" is the key for the pound sign, which shows at once
                        {"Mc'D-x. ]", "Mc'D-X. \xC2\xA3", "Mc'D-X. \xA3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    selectAll(edit(1));
    QTest::keyClicks(edit(1), c.typed);
    EXPECT_EQ(text(1), c.normalised);
    EXPECT_EQ(storedClub(1), c.stored);
    EXPECT_EQ(action("team1")->text().toStdString(), c.normalised);
    EXPECT_EQ(edit(1)->cursorPosition(), static_cast<int>(std::strlen(c.typed)));
    showAgain();
    EXPECT_EQ(text(1), c.normalised) << "the club line shows the menu item's caption";
  }
}

TEST_F(NamesTest, ClubNameKeepsTheCaretWhereTheLetterWasTyped) {
  QTest::mouseClick(edit(1), Qt::LeftButton);
  QTest::keyClick(edit(1), Qt::Key_Home);
  for (int i = 0; i < 3; ++i) QTest::keyClick(edit(1), Qt::Key_Right);
  QTest::keyClick(edit(1), 'x');
  EXPECT_EQ(text(1), "OLDXTOWN");
  EXPECT_EQ(edit(1)->cursorPosition(), 4);
  EXPECT_EQ(storedClub(1), "OLDXTOWN");
}

// Nothing of these reaches the image, the menu or the labels; the box shows what was done.
TEST_F(NamesTest, RejectedOrEmptiedNamesChangeNothing) {
  struct Case {
    int box;
    const char* pasted;  // nullptr: every character deleted with Backspace
    const char* shown;
  };
  const Case cases[] = {{1, "ROVERS 2", "ROVERS 2"}, {1, nullptr, ""}, {2, "ROVERS 2", "ROVERS 2"},
                        {2, "A&B", "A&B"},           {2, nullptr, ""}, {3, "ABCDEF", "ABCDEF"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Edit" << c.box << " " << (c.pasted ? c.pasted : "empty"));
    load(NamesLeague());
    const auto before = imageBytes();
    if (c.pasted) {
      pasteOver(edit(c.box), QString::fromLatin1(c.pasted));
    } else {
      selectAll(edit(c.box));
      QTest::keyClick(edit(c.box), Qt::Key_Backspace);
    }
    EXPECT_EQ(text(c.box), c.shown);
    EXPECT_EQ(imageBytes(), before);
    EXPECT_EQ(action("team1")->text(), "OLDTOWN");
    EXPECT_EQ(label(1), "Bytes Free: 1");
  }
}

// One byte free: a name grows into it, cannot grow further, and gives it back on shrinking;
// the record above (club 2's) moves with it and keeps its name.
TEST_F(NamesTest, PlayerNameGrowsShrinksAndStopsWhenThePoolIsFull) {
  struct Step {
    QString keys;  // "<" is Backspace
    const char* box;
    const char* stored;
    const char* bytesFree;
  };
  const Step steps[] = {{"H", "SMITH", "SMITH", "Bytes Free: 0"},
                        {"Y", "SMITHY", "SMITHY", "Bytes Free: 0"},
                        {"S", "SMITHYS", "SMITHY", "Bytes Free: 0"},
                        {"<", "SMITHY", "SMITHY", "Bytes Free: 0"},
                        {"<<", "SMIT", "SMIT", "Bytes Free: 1"}};
  QTest::mouseClick(edit(2), Qt::LeftButton);
  QTest::keyClick(edit(2), Qt::Key_End);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.box);
    for (const QChar key : step.keys) {
      if (key == QLatin1Char('<')) {
        QTest::keyClick(edit(2), Qt::Key_Backspace);
      } else {
        QTest::keyClick(edit(2), key.toLatin1());
      }
    }
    EXPECT_EQ(text(2), step.box);
    EXPECT_EQ(storedPlayer(1, 0), step.stored);
    EXPECT_EQ(label(1), step.bytesFree);
    EXPECT_EQ(storedPlayer(1, 1), "ABC");
    EXPECT_EQ(storedPlayer(2, 0), "LATER");
  }
}

// Club 2's record runs past the pool's end: there is no count of bytes free to show, before or
// after a name is typed longer, and the name stays as stored.
TEST_F(NamesTest, ADamagedPoolShowsNoBytesFree) {
  load(NamesLeague(-214));
  EXPECT_EQ(label(1), "Bytes Free: n/a");
  QTest::mouseClick(edit(2), Qt::LeftButton);
  QTest::keyClick(edit(2), Qt::Key_End);
  QTest::keyClick(edit(2), 'H');
  EXPECT_EQ(text(2), "SMITH");
  EXPECT_EQ(storedPlayer(1, 0), "SMIT");
  EXPECT_EQ(label(1), "Bytes Free: n/a");
}

TEST_F(NamesTest, PlayerNameShowsAsTypedAndIsStoredInUpperCase) {
  selectAll(edit(4));  // JONES
  QTest::keyClicks(edit(4), "mcdonald");
  EXPECT_EQ(text(4), "mcdonald");
  EXPECT_EQ(storedPlayer(1, 3), "McDONALD");
  EXPECT_EQ(label(1), "Bytes Free: 0");
  showAgain();
  EXPECT_EQ(text(4), "McDONALD");
}

TEST_F(NamesTest, TextTypedIntoARowWithoutAPlayerIsErased) {
  const auto before = imageBytes();
  QTest::mouseClick(edit(5), Qt::LeftButton);
  QTest::keyClicks(edit(5), "AB");
  EXPECT_EQ(text(5), "");
  EXPECT_EQ(imageBytes(), before);
  EXPECT_EQ(label(1), "Bytes Free: 1");
}

TEST_F(NamesTest, EveryMouseButtonOnTheSwatchStepsTheInk) {
  struct Case {
    Qt::MouseButton button;
    std::uint8_t attribute;
  };
  const Address colour = fixture::SnapshotBuilder::teamRecordAddress(1) + team_record::kColour;
  auto* swatch = control<Shape>("Shape1");
  for (const Case& c :
       {Case{Qt::LeftButton, 0x40}, Case{Qt::RightButton, 0x41}, Case{Qt::MiddleButton, 0x42}}) {
    QTest::mouseClick(swatch, c.button);
    EXPECT_EQ(image().byteAt(colour), c.attribute) << c.button;
    const Rgb rgb = ZxPalette(c.attribute & 7);
    EXPECT_EQ(swatch->brushColour(), QColor(rgb.red, rgb.green, rgb.blue)) << c.button;
  }
}

}  // namespace
}  // namespace quintrell::editor
