// The Quintrell Editor — the current club's ground capacity, average gate and balance.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "window_fixture.h"

namespace quintrell::editor {
namespace {

// Club 1, managed: capacity 2, gate 900, balance 5000. Club 2: capacity 249, and a gate and a
// balance of 0, which the editor never writes. Club 3: the largest gate and balance, and a
// capacity of 0 that only a damaged snapshot holds.
fixture::SnapshotBuilder GroundLeague(std::uint8_t managed = 1) {
  fixture::SnapshotBuilder b;
  b.managedTeam(managed);
  auto& one = b.club(1);
  one.capacity = 2;
  one.averageGate = 900;
  one.balance = 5000;
  auto& two = b.club(2);
  // One step below the top, so the first of three clicks must count and the other two must not.
  two.capacity = 249;
  two.averageGate = 0;
  two.balance = 0;
  auto& three = b.club(3);
  three.capacity = 0;
  three.averageGate = 65535;
  three.balance = 0xFFFFFF;
  return b;
}

// Record fields are offsets, so the same field constant serves for each club once its record's
// address is added.
Address FieldOf(int team, Address field) {
  return fixture::SnapshotBuilder::teamRecordAddress(team) + field;
}

class GroundTest : public WindowTest {
 protected:
  void SetUp() override {
    // Loading comes first and the record is cleared last, so a test counts just the prompts its
    // own input raises.
    load(GroundLeague());
    activate();
    prompts.clearRecord();
  }
  [[nodiscard]] std::vector<std::uint8_t> imageBytes() const {
    // Copies the bytes, so a snapshot taken before an action does not change along with the image.
    return {image().bytes().begin(), image().bytes().end()};
  }
  // `text` pasted over the box, or typed into it when `typed`; "" empties it with Backspace.
  void enter(int box, const char* text, bool typed) {
    // The selection makes the new text replace the old one. Typing then changes the box once per
    // key, so "77" passes through "7", while a paste delivers the whole text in one change and can
    // bring in characters such as the "x" of "6x".
    selectAll(edit(box));
    if (typed) {
      QTest::keyClicks(edit(box), text);
    } else if (*text == '\0') {
      QTest::keyClick(edit(box), Qt::Key_Backspace);
    } else {
      QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
      QTest::keyClick(edit(box), Qt::Key_V, Qt::ControlModifier);
    }
  }
  void expectReported(const char* text) {
    // Exactly one prompt is expected, so the record must be cleared before the input. The ASSERT
    // also keeps the lines below from indexing an empty list.
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].kind, Kind::kError);
    EXPECT_EQ(prompts.asked()[0].caption, "The Quintrell Editor");
    EXPECT_EQ(prompts.asked()[0].text.toStdString(),
              std::string("'") + text + "' is not a valid integer value.");
  }
};

TEST_F(GroundTest, CapacityArrowsStopAtOneAndTwoHundredAndFifty) {
  using enum UpDown::Direction;
  struct Case {
    int team;
    UpDown::Direction direction;
    int clicks;
    std::uint8_t stored;
    const char* shown;
  };
  // The byte counts thousands. Club 1 goes from 2 to 1 and stays there for two more clicks,
  // showing "1000"; club 2 goes from 249 to 250 and stays. One load serves for all three cases, as
  // each has a club of its own.
  const Case cases[] = {{1, kDown, 3, 1, "1000"},
                        {2, kUp, 3, 250, "250000"},
                        {3, kUp, 1, 2, "2000"}};  // a stored 0 puts the arrows at 1
  for (const Case& c : cases) {
    SCOPED_TRACE(c.team);
    action(QStringLiteral("team%1").arg(c.team).toLatin1())->trigger();
    UpDown* arrows = upDown(20);
    for (int i = 0; i < c.clicks; ++i) {
      clickArrow(arrows, c.direction == kUp);
    }
    EXPECT_EQ(image().byteOr0(FieldOf(c.team, team_record::kCapacity)), c.stored);
    EXPECT_EQ(text(20), c.shown);
  }
}

TEST_F(GroundTest, GateIsStoredWithinOneTo65535) {
  struct Case {
    const char* text;
    bool typed;
    std::uint16_t stored;
    const char* shown;
    bool reported;
  };
  // Three ways of not storing differ in what the box shows: a number out of range (0 or 65536)
  // brings back the stored 900, an empty box stays empty without a report, and "6x" stays as it is
  // and is reported.
  const Case cases[] = {
      {"77", true, 77, "77", false},       {"65535", false, 0xFFFF, "65535", false},
      {"65536", false, 900, "900", false}, {"0", false, 900, "900", false},
      {"", false, 900, "", false},         {"6x", false, 900, "6x", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case starts again from 900, so a refused text is measured against the fixture's gate
    // and not the last case's.
    load(GroundLeague());
    prompts.clearRecord();
    enter(21, c.text, c.typed);
    EXPECT_EQ(image().wordOr0(FieldOf(1, team_record::kAverageGate)), c.stored);
    EXPECT_EQ(text(21), c.shown);
    if (c.reported) {
      expectReported(c.text);
    } else {
      EXPECT_TRUE(prompts.asked().empty());
    }
  }
}

// Club 1 is the managed club: the panel's balance box follows the stored balance.
TEST_F(GroundTest, BalanceIsStoredAndTheManagedPanelFollows) {
  struct Case {
    const char* text;
    bool typed;
    std::array<std::uint8_t, 3> stored;
    const char* shown;
    const char* panel;
    bool reported;
  };
  // The balance takes three bytes, lowest first: 1234567 is 0x12D687 and is stored as 87 D6 12,
  // and the starting 5000 is 0x1388, stored as 88 13 00. 16777215 is the largest that fits; one
  // more is refused. "1e5" is reported because it is not read as a number with an exponent.
  const Case cases[] = {{"1234567", false, {0x87, 0xD6, 0x12}, "1234567", "1234567", false},
                        {"16777215", false, {0xFF, 0xFF, 0xFF}, "16777215", "16777215", false},
                        {"16777216", false, {0x88, 0x13, 0x00}, "5000", "5000", false},
                        {"0", false, {0x88, 0x13, 0x00}, "5000", "5000", false},
                        {"42", true, {42, 0, 0}, "42", "42", false},
                        {"", false, {0x88, 0x13, 0x00}, "", "5000", false},
                        {"1e5", false, {0x88, 0x13, 0x00}, "1e5", "5000", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    load(GroundLeague());
    prompts.clearRecord();
    enter(83, c.text, c.typed);
    const Address balance = FieldOf(1, team_record::kBalance);
    // Read byte by byte, so the order of the bytes is checked as well as the value.
    EXPECT_EQ((std::array{image().byteOr0(balance), image().byteOr0(balance + 1),
                          image().byteOr0(balance + 2)}),
              c.stored);
    EXPECT_EQ(text(83), c.shown);
    // The panel shows what is stored, not what is in the box: after "" or "1e5" it still reads
    // 5000.
    EXPECT_EQ(text(63), c.panel);
    if (c.reported) {
      expectReported(c.text);
    } else {
      EXPECT_TRUE(prompts.asked().empty());
    }
  }
}

TEST_F(GroundTest, ThePanelShowsTheManagedClubsBalanceOnly) {
  struct Case {
    std::uint8_t managed;
    const char* panel;
  };
  // With club 2 managed, the panel shows that club's balance of 0 while club 1 is edited; a
  // managed number of 0 means no club, shown as "n/a". The paste must reach club 1's record alone.
  for (const Case& c : {Case{2, "0"}, Case{0, "n/a"}}) {
    SCOPED_TRACE(int{c.managed});
    load(GroundLeague(c.managed));
    pasteOver(edit(83), QStringLiteral("777"));
    EXPECT_EQ(image().tripleOr0(FieldOf(1, team_record::kBalance)), 777u);
    EXPECT_EQ(text(63), c.panel);
    EXPECT_EQ(image().tripleOr0(FieldOf(2, team_record::kBalance)), 0u);
  }
}

// The gate and balance handlers also run while the team view fills their boxes: they then
// store what is shown, and a stored 0 stays 0.
TEST_F(GroundTest, ShowingAClubChangesNothing) {
  const auto before = imageBytes();
  // Club 1 is on show at the start, so it comes last to be filled in again. The capacity box is
  // the stored byte followed by "000", which turns club 3's 0 into "0000"; the byte itself must
  // stay 0, although the arrows start from 1.
  const std::pair<const char*, std::array<const char*, 3>> shown[] = {
      {"team2", {"249000", "0", "0"}},
      {"team3", {"0000", "65535", "16777215"}},
      {"team1", {"2000", "900", "5000"}}};
  for (const auto& [team, boxes] : shown) {
    action(team)->trigger();
    EXPECT_EQ((std::array{text(20), text(21), text(83)}),
              (std::array<std::string, 3>{boxes[0], boxes[1], boxes[2]}))
        << team;
  }
  EXPECT_EQ(imageBytes(), before);
  EXPECT_TRUE(prompts.asked().empty());
}

}  // namespace
}  // namespace quintrell::editor
