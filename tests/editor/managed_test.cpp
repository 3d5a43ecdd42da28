// The Quintrell Editor — the managed-club panel: the club, its balance, the rating, injuries.
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "window_fixture.h"

namespace quintrell::editor {
namespace {

// The byte here names the managed club, and the rating is the 16-bit word that follows it. A club
// number of 0 means that no club is managed.
constexpr Address kManagedTeam = 0x62F3;
// Stored as the percentage times 655: 75 % is 49125 and 100 % is 65500, which still fits a 16-bit
// word.
constexpr Address kRating = 0x62F4;
constexpr Address kInjuries = 0x61D8;  // 24 bytes

// Club 2 is managed, with a rating of 75 %; club 3 is the next one up.
fixture::SnapshotBuilder ManagedLeague(std::uint8_t managed = 2, std::uint16_t rating = 75 * 655) {
  fixture::SnapshotBuilder b;
  b.managedTeam(managed).managerRating(rating);
  b.club(1).balance = 100;
  b.club(2).name = "BRAXBY";
  b.club(2).balance = 4321;
  auto& three = b.club(3);
  // The two leading spaces belong to the stored name; the panel is expected to show it without
  // them.
  three.name = "  CASTLEFORD";
  three.balance = 777;
  three.capacity = 30;
  three.averageGate = 1234;
  three.leaguePosition = 9;
  // A pattern other than zero, so that the clearing can be seen byte by byte. The byte on either
  // side gets a different value and must survive, which catches a clear that starts early or runs
  // long.
  for (int i = 0; i < 24; ++i) b.poke(kInjuries + static_cast<Address>(i), 0xAA);
  b.poke(kInjuries - 1, 0x55).poke(kInjuries + 24, 0x55);
  return b;
}

// Every test begins with club 2 managed, a balance of 4321 and a rating of 75 %. Tests that run
// through several cases load the league again for each, so that no case starts from what the one
// before it stored.
class ManagedTest : public WindowTest {
 protected:
  void SetUp() override {
    load(ManagedLeague());
    activate();
  }
  // Reads the club's record in the image and not the box, so a test can tell what was stored from
  // what is merely shown.
  [[nodiscard]] std::uint32_t balanceOf(int team) const {
    return image().tripleOr0(fixture::SnapshotBuilder::teamRecordAddress(team) +
                             team_record::kBalance);
  }
};

TEST_F(ManagedTest, ArrowsChooseTheManagedClubAndShowItsNameAndBalance) {
  clickArrow(upDown(44), true);
  EXPECT_EQ(image().byteAt(kManagedTeam), 3);
  EXPECT_EQ(text(62), "CASTLEFORD");
  EXPECT_EQ(text(63), "777");
  // The new club's capacity and gate are expected at fixed addresses outside its record, so
  // choosing a club has to copy them there as well as change the club number.
  EXPECT_EQ(image().byteAt(0x6146), 30);
  EXPECT_EQ(image().wordAt(0x6140), 1234);
  EXPECT_EQ(image().byteAt(0x62F2), image().byteAt(fixture::SnapshotBuilder::teamRecordAddress(3)));
  EXPECT_EQ(text(64), "75");
  EXPECT_EQ(image().wordAt(kRating), 75 * 655) << "one rating, whichever club is managed";
  EXPECT_EQ(balanceOf(3), 777u);

  // Two steps down from club 3 pass club 2 and end at club 1, whose balance is 100.
  clickArrow(upDown(44), false);
  clickArrow(upDown(44), false);
  EXPECT_EQ(image().byteAt(kManagedTeam), 1);
  EXPECT_EQ(text(63), "100");
}

// A whole text pasted over the balance: in range it is stored and shown as stored, out of range
// the stored balance comes back; a text that is no number changes nothing.
TEST_F(ManagedTest, BalanceIsStoredWithinItsRange) {
  struct Case {
    const char* pasted;
    std::uint32_t stored;
    const char* shown;
  };
  // The largest value three bytes hold is 16777215, so one more is refused and 4321 returns. Zero
  // is refused too, which makes 1 the smallest balance. "0050" is read as decimal 50 and shown
  // again without its zeros.
  const Case cases[] = {{"16777215", 0xFFFFFF, "16777215"},
                        {"16777216", 4321, "4321"},
                        {"0", 4321, "4321"},
                        {"0050", 50, "50"},
                        {"1", 1, "1"},
                        {"n/a", 4321, "n/a"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    // Without this the refused cases would fall back to the balance of the case before, not to
    // 4321.
    load(ManagedLeague());
    pasteOver(edit(63), QString::fromLatin1(c.pasted));
    EXPECT_EQ(balanceOf(2), c.stored);
    EXPECT_EQ(text(63), c.shown);
  }
  selectAll(edit(63));
  // Typed key by key, the box goes through 9, 98 and 987. Each is in range and is stored, and the
  // last one stands.
  QTest::keyClicks(edit(63), "987");
  EXPECT_EQ(balanceOf(2), 987u);
}

TEST_F(ManagedTest, RatingIsStoredWithinItsRange) {
  struct Case {
    const char* typed;
    std::uint16_t stored;
    const char* shown;
  };
  // The stored word is the percentage times 655, so 50 gives 32750. A refused entry brings back
  // the last rating stored: 75 for "0", but 10 for "101", because its first two digits had already
  // been accepted.
  const Case cases[] = {{"1", 655, "1"},
                        {"50", 32750, "50"},
                        {"100", 65500, "100"},
                        {"0", 75 * 655, "75"},
                        {"101", 10 * 655, "10"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    load(ManagedLeague());
    selectAll(edit(64));
    QTest::keyClicks(edit(64), c.typed);  // "101": 1, 10, then 101 is refused
    EXPECT_EQ(image().wordAt(kRating), c.stored);
    EXPECT_EQ(text(64), c.shown);
  }
}

// The managed club's balance shows in the club's own box while it is on show, and only then.
TEST_F(ManagedTest, BalanceShowsInTheCurrentClubsBoxWhenItIsTheManagedClub) {
  // The 9 goes after 4321 and makes 43219. Box 83 belongs to the club on show, club 1, so it has
  // to stay at 100.
  QTest::mouseClick(edit(63), Qt::LeftButton);
  QTest::keyClick(edit(63), Qt::Key_End);
  QTest::keyClick(edit(63), '9');
  EXPECT_EQ(balanceOf(2), 43219u);
  EXPECT_EQ(text(83), "100") << "club 1 is on show";

  action("team2")->trigger();
  EXPECT_EQ(text(83), "43219");
  // Club 2 is now both managed and on show, so one edit has to reach both boxes.
  QTest::keyClick(edit(63), Qt::Key_End);
  QTest::keyClick(edit(63), Qt::Key_Backspace);
  EXPECT_EQ(text(63), "4321");
  EXPECT_EQ(text(83), "4321");
  EXPECT_EQ(balanceOf(1), 100u);
}

TEST_F(ManagedTest, WithoutAManagedClubTheBalanceIsLeftAloneButTheRatingIsStored) {
  load(ManagedLeague(0));
  ASSERT_EQ(text(63), "n/a");
  // A copy, because the image itself may change while typing. The whole image is compared, so a
  // balance stored at any wrong place would be noticed.
  const std::vector<std::uint8_t> before(image().bytes().begin(), image().bytes().end());
  selectAll(edit(63));
  QTest::keyClicks(edit(63), "50");
  EXPECT_EQ(text(63), "50");
  EXPECT_TRUE(std::equal(before.begin(), before.end(), image().bytes().begin()));
  selectAll(edit(64));
  QTest::keyClicks(edit(64), "50");
  EXPECT_EQ(image().wordAt(kRating), 32750);
  EXPECT_EQ(image().byteAt(kManagedTeam), 0);
}

// Filling the rating box stores the rating rounded down to a whole percentage, when a club is
// managed (without one the box shows "n/a").
TEST_F(ManagedTest, TheDisplayRoundsTheStoredRatingDown) {
  struct Case {
    std::uint8_t managed;
    std::uint16_t stored;
    const char* shown;
    std::uint16_t after;
  };
  // 65535 / 655 is just over 100, so 100 is shown and 65500 is written back. 654 / 655 rounds down
  // to 0, which is below the smallest rating stored, so the word stays 654. 32760 becomes 50 and
  // then 32750.
  const Case cases[] = {{2, 65535, "100", 65500},
                        {2, 654, "0", 654},
                        {2, 32760, "50", 32750},
                        {0, 65535, "n/a", 65535}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    load(ManagedLeague(c.managed, c.stored));
    EXPECT_EQ(text(64), c.shown);
    EXPECT_EQ(image().wordAt(kRating), c.after);
  }
}

TEST_F(ManagedTest, ClearInjuriesShowsDoneForHalfASecondWithoutRestarting) {
  auto* button = control<QPushButton>("Button1");
  auto* timer = control<QTimer>("Timer1");
  EXPECT_EQ(timer->interval(), 500);
  EXPECT_FALSE(timer->isActive());
  QTest::mouseClick(button, Qt::LeftButton);
  for (int i = 0; i < 24; ++i) EXPECT_EQ(image().byteAt(kInjuries + static_cast<Address>(i)), 0);
  // The bytes just before and just after the 24 keep their 0x55, so exactly the range was cleared.
  EXPECT_EQ(image().byteAt(kInjuries - 1), 0x55);
  EXPECT_EQ(image().byteAt(kInjuries + 24), 0x55);
  EXPECT_EQ(button->text(), "Done!");

  QTest::qWait(250);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(button->text(), "Done!");
  // About 250 of the 500 ms are left at this point. A restarted timer would have close to 500
  // left, so a limit of 400 tells the two apart with room for delays.
  EXPECT_LT(timer->remainingTime(), 400) << "the second press does not restart the timer";
  EXPECT_TRUE(QTest::qWaitFor([&] { return button->text() == "Clear Injuries"; }, 2000));
  // The timer must stop after firing once, or it would go on resetting the caption every half
  // second.
  EXPECT_FALSE(timer->isActive());
}

}  // namespace
}  // namespace quintrell::editor
