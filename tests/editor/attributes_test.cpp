// The Quintrell Editor — a player's position and strength typed, pasted and stepped in his row.
#include <QTest>

#include "image/player_pool.h"
#include "window_fixture.h"

namespace quintrell::editor {
namespace {

using fixture::PlayerSpec;

// Division 1 elements: wages 1, 2, 3, 4 and valuations 5, 10, 15, 20.
//   team 1 rows: 0 BAKER (slot 1, position 1, strength `baker`, 1 by default: wage 5),
//     1 EVANS (slot 5, position 2, 27: wage 10), 2 ADAMS (slot 0, position 3, injured and in
//     reserve: status 0xC3, 216: wage 10), 3 CLARKE (slot 2, position 3, 255: wage 16); DOYLE
//     (slot 3, position 0, 100: wage 8) is in no row. Team total 599 + 49 = 648.
//   team 2: three players of strength 255, total 765 + 48 = 813, ranked above team 1.
// League: wages 97, strengths 1,364.
fixture::SnapshotBuilder AttributesLeague(std::uint8_t baker = 1) {
  fixture::SnapshotBuilder b;
  // A level L costs L + 1, so a wage is 4 plus the sum of the four levels: strength 27 has levels
  // 0, 1, 2, 3 and costs 10.
  b.wageElements(1, {1, 2, 3, 4}).valuationElements(1, {5, 10, 15, 20});
  auto& one = b.club(1);
  one.name = "ASHFORD";
  // Slots keep the builder's order, with slot 4 empty, while the rows are sorted by position; the
  // tests therefore need both a row and a slot number for one player.
  one.squad = {
      PlayerSpec{.name = "ADAMS", .position = 3, .reserve = true, .injured = true, .strength = 216},
      PlayerSpec{.name = "BAKER", .position = 1, .strength = baker},
      PlayerSpec{.name = "CLARKE", .position = 3, .strength = 255},
      PlayerSpec{.name = "DOYLE", .position = 0, .strength = 100},
      std::nullopt,
      PlayerSpec{.name = "EVANS", .position = 2, .strength = 27}};
  for (const char* name : {"STAR", "STRONG", "STEEL"}) {
    b.club(2).squad.push_back(PlayerSpec{.name = name, .position = 5, .strength = 255});
  }
  return b;
}

constexpr int kBaker = 0, kEvans = 1, kAdams = 2, kEmptyRow = 4;
constexpr int kBakerSlot = 1, kAdamsSlot = 0;

// The lines a strength change forms again: summary, league and ranks.
constexpr int kLines[] = {2, 11, 12, 15, 13, 14};

class AttributesTest : public WindowTest {
 protected:
  void SetUp() override {
    load(AttributesLeague());
    activate();
    prompts.clearRecord();
  }
  // Reads the image and not the boxes, which shows what was really stored. The slot must hold a
  // player of team 1, since the optional is read unchecked.
  [[nodiscard]] PlayerFields fields(int slot) const {
    const Game& game = *form->state().game;
    return ReadPlayerFields(game.image, *SquadPlayer(game.image, game.tables, 1, slot));
  }
  // A copy, so that it still shows the old bytes after an edit changes the image.
  [[nodiscard]] std::vector<std::uint8_t> imageBytes() const {
    return {image().bytes().begin(), image().bytes().end()};
  }
  [[nodiscard]] std::vector<std::string> lines() const {
    std::vector<std::string> texts;
    // Read in the order of kLines, which the expected list in the summary test follows: wages,
    // strength, both league lines, then the two ranks.
    for (int number : kLines) texts.push_back(label(number));
    return texts;
  }
  // How many of the four levels are 0, 1, 2 and 3, in that order: levels 0, 0, 0, 1 give 3, 1, 0,
  // 0.
  [[nodiscard]] std::vector<std::string> counts() const {
    return {label(7), label(8), label(9), label(10)};
  }
  // Every character deleted with Backspace.
  void clear(QLineEdit* box) {
    selectAll(box);
    QTest::keyClick(box, Qt::Key_Backspace);
  }
  void expectNotAnInteger(const char* text) {
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].kind, Kind::kError);
    EXPECT_EQ(prompts.asked()[0].caption, "The Quintrell Editor");
    EXPECT_EQ(prompts.asked()[0].text.toStdString(),
              std::string("'") + text + "' is not a valid integer value.");
  }
};

// ADAMS is injured and in reserve at position 3 (0xC3). A refused number writes nothing, the
// injured bit included, when the stored position comes back into the box.
TEST_F(AttributesTest, PositionReplacesTheCodeKeepsTheReserveBitAndClearsInjured) {
  // 0xC3 is 0x80 for injured, 0x40 for reserve and position 3. Storing 7 clears the top bit and
  // keeps 0x40, giving 0x47. The numbers 0, 12 and -4 put the 3 back without a message, an empty
  // box stays empty, and text that is no number stays in the box and is reported.
  struct Case {
    const char* text;
    bool typed;  // else pasted over the box
    std::uint8_t status;
    const char* shown;
    bool reported;
  };
  const Case cases[] = {{"7", true, 0x47, "7", false},   {"11", false, 0x4B, "11", false},
                        {"05", false, 0x45, "5", false}, {"0", false, 0xC3, "3", false},
                        {"12", false, 0xC3, "3", false}, {"", false, 0xC3, "", false},
                        {"1a", false, 0xC3, "1a", true}, {"-4", false, 0xC3, "3", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    load(AttributesLeague());
    prompts.clearRecord();
    QLineEdit* box = edit(22 + kAdams);
    if (c.typed) {
      selectAll(box);
      QTest::keyClicks(box, c.text);
    } else if (*c.text == '\0') {
      clear(box);
    } else {
      pasteOver(box, QString::fromLatin1(c.text));
    }
    EXPECT_EQ(fields(kAdamsSlot).status, c.status);
    EXPECT_EQ(text(22 + kAdams), c.shown);
    if (c.reported) {
      expectNotAnInteger(c.text);
    } else {
      EXPECT_TRUE(prompts.asked().empty());
    }
  }
}

// Only the status byte changes: the rows keep their order and no line is formed again until
// the team is shown again.
TEST_F(AttributesTest, APositionChangeRecomputesNothing) {
  const auto before = imageBytes();
  const auto linesBefore = lines();
  pasteOver(edit(22 + kBaker), QStringLiteral("9"));
  const Address status = SquadPlayer(image(), form->state().game->tables, 1, kBakerSlot)
                             ->fieldAddress(player_record::kStatus);
  auto expected = before;
  // An address less kOffsetBase is the index into the image bytes. BAKER has no status flags, so
  // his whole status byte becomes 9.
  expected[status - map::kOffsetBase] = 9;
  EXPECT_EQ(imageBytes(), expected);
  EXPECT_EQ(text(2 + kBaker), "BAKER");
  EXPECT_EQ(lines(), linesBefore);

  // Going to another team and back forms the rows anew, and BAKER moves from row 0 to row 3.
  action("team2")->trigger();
  action("team1")->trigger();
  EXPECT_EQ(text(2), "EVANS");
  EXPECT_EQ(text(2 + 3), "BAKER") << "position 9 comes after the 3s";
  EXPECT_EQ(text(22 + 3), "9");
}

// The click that selects the box shows BAKER's counts (levels 0, 0, 0, 1); a number, stored or
// refused, shows the counts of the stored strength.
TEST_F(AttributesTest, StrengthIsStoredAndItsRowShownAgain) {
  // Strength 200 is 3, 0, 2, 0 in levels: their sum 5 is the arrows' position, 4 + 5 the wage, and
  // the counts are 2, 0, 1, 1. 300 is over the byte's 255, so the stored 1 comes back; an empty or
  // unreadable text stays in the box while wage, arrows and counts still follow the stored 1.
  struct Case {
    const char* text;
    std::uint8_t stored;
    const char* shown;
    const char* wage;
    int levels;
    std::vector<std::string> counts;
    bool reported;
  };
  const Case cases[] = {{"200", 200, "200", "9", 5, {"2", "0", "1", "1"}, false},
                        {"255", 255, "255", "16", 12, {"0", "0", "0", "4"}, false},
                        {"0", 0, "0", "4", 0, {"4", "0", "0", "0"}, false},
                        {"300", 1, "1", "5", 1, {"3", "1", "0", "0"}, false},
                        {"", 1, "", "5", 1, {"3", "1", "0", "0"}, false},
                        {"2x", 1, "2x", "5", 1, {"3", "1", "0", "0"}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    load(AttributesLeague());
    prompts.clearRecord();
    if (*c.text == '\0') {
      clear(edit(65 + kBaker));
    } else {
      pasteOver(edit(65 + kBaker), QString::fromLatin1(c.text));
    }
    EXPECT_EQ(fields(kBakerSlot).strength, c.stored);
    EXPECT_EQ(text(65 + kBaker), c.shown);
    EXPECT_EQ(text(40 + kBaker), c.wage);
    EXPECT_EQ(upDown(22 + kBaker)->position(), c.levels);
    EXPECT_EQ(counts(), c.counts);
    if (c.reported) {
      expectNotAnInteger(c.text);
    } else {
      EXPECT_TRUE(prompts.asked().empty());
    }
  }
}

// EVANS's box is cleared first: his stored 27 still counts in the summary.
TEST_F(AttributesTest, AStrengthChangeFormsTheSummaryLeagueLinesAndRanksAgain) {
  ASSERT_EQ(label(13), "Overall Rank: 2");
  clear(edit(65 + kEvans));
  EXPECT_EQ(fields(5).strength, 27);
  selectAll(edit(65 + kBaker));
  // BAKER goes from 1 to 202, so the team's strengths rise by 201 and its wages by 6: 648 becomes
  // 855, which passes team 2's 813 and gives rank 1.
  QTest::keyClicks(edit(65 + kBaker), "202");  // levels 3, 0, 2, 2: wage 11
  EXPECT_EQ(fields(kBakerSlot).strength, 202);
  EXPECT_EQ(text(40 + kBaker), "11");
  EXPECT_EQ(upDown(22 + kBaker)->position(), 7);
  // The summary leaves out DOYLE, who has no row: 202 + 27 + 216 + 255 = 700, an average of 175
  // and 68.6% of 4 x 255. The league lines set the new total against the loaded one: 103 / 97 is
  // 106.19%.
  EXPECT_EQ(lines(),
            (std::vector<std::string>{"Wages: 47 (73.4%) Av: 12", "Strength: 700 (68.6%) Av: 175",
                                      "All Wages: 103 (106.19%)", "All Strengths: 1565 (114.74%)",
                                      "Overall Rank: 1", "Div 1 Rank: 1"}));
  EXPECT_EQ(text(65 + kEvans), "") << "the cleared box stays empty";
}

TEST_F(AttributesTest, LevelArrowsRaiseTheLowestLevelOrLowerTheHighest) {
  struct Case {
    std::uint8_t strength;
    UpDown::Direction direction;
    std::uint8_t stored;
    const char* wage;
    int levels;
    std::vector<std::string> counts;
  };
  using enum UpDown::Direction;
  // Among equal levels the leftmost is stepped: 151 has two lowest levels of 1 and raises the
  // first, adding 16; 220 has two 3s and lowers the first, taking away 64. At 255 and 0 nothing is
  // left to step.
  const Case cases[] = {{151, kUp, 167, "12", 8, {"0", "1", "2", "1"}},    // 2,1,1,3 → 2,2,1,3
                        {220, kDown, 156, "10", 6, {"1", "1", "1", "1"}},  // 3,1,3,0 → 2,1,3,0
                        {255, kUp, 255, "16", 12, {"0", "0", "0", "4"}},
                        {0, kDown, 0, "4", 0, {"4", "0", "0", "0"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.strength} << (c.direction == kUp ? " up" : " down"));
    load(AttributesLeague(c.strength));
    UpDown* arrows = upDown(22 + kBaker);
    clickArrow(arrows, c.direction == kUp);
    EXPECT_EQ(fields(kBakerSlot).strength, c.stored);
    EXPECT_EQ(text(65 + kBaker), std::to_string(c.stored));
    EXPECT_EQ(text(40 + kBaker), c.wage);
    EXPECT_EQ(arrows->position(), c.levels);
    EXPECT_EQ(counts(), c.counts);
    const auto stepped = lines();

    load(AttributesLeague(c.strength));
    pasteOver(edit(65 + kBaker), QString::number(c.stored));
    EXPECT_EQ(stepped, lines()) << "a step recomputes as the typed strength does";
  }
}

TEST_F(AttributesTest, ARowWithoutAPlayerIgnoresTypingAndClicks) {
  const auto before = imageBytes();
  const auto linesBefore = lines();
  // Fills the count labels first; otherwise finding them blank after the click into the empty row
  // would prove nothing.
  QTest::mouseClick(edit(65 + kBaker), Qt::LeftButton);
  ASSERT_EQ(counts(), (std::vector<std::string>{"3", "1", "0", "0"}));
  for (int first : {22, 65}) {
    QTest::mouseClick(edit(first + kEmptyRow), Qt::LeftButton);
    // 5 would be accepted in either box of a player's row, so it is the missing player that makes
    // it vanish.
    QTest::keyClicks(edit(first + kEmptyRow), "5");
    EXPECT_EQ(text(first + kEmptyRow), "") << "Edit" << first + kEmptyRow;
  }
  EXPECT_EQ(counts(), (std::vector<std::string>{"", "", "", ""}))
      << "the click into the empty strength box";
  clickArrow(upDown(22 + kEmptyRow), true);
  clickArrow(upDown(22 + kEmptyRow), false);
  EXPECT_EQ(imageBytes(), before);
  EXPECT_EQ(lines(), linesBefore);
  EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(AttributesTest, AClickIntoAStrengthBoxShowsThePlayersCounts) {
  struct Case {
    int row;
    std::vector<std::string> counts;
  };
  // The empty row comes between players, so the labels are seen to go blank and then to fill
  // again. ADAMS's 216 is 3, 1, 2, 0, one of each level.
  const Case cases[] = {{3, {"0", "0", "0", "4"}},  // CLARKE 255
                        {kAdams, {"1", "1", "1", "1"}},
                        {kEmptyRow, {"", "", "", ""}},
                        {kBaker, {"3", "1", "0", "0"}}};
  const auto before = imageBytes();
  for (const Case& c : cases) {
    QTest::mouseClick(edit(65 + c.row), Qt::LeftButton);
    EXPECT_EQ(counts(), c.counts) << "row " << c.row;
  }
  EXPECT_EQ(imageBytes(), before);
}

}  // namespace
}  // namespace quintrell::editor
