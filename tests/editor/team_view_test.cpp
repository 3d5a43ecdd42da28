// The Quintrell Editor — the team view: rows, club line, panels, summary, ranks, team choice.
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "window/shape.h"
#include "window_fixture.h"

namespace quintrell::editor {
namespace {

using fixture::PlayerSpec;

// A league small enough to work out by hand. Division 1 elements: wages 1, 2, 3, 4 and
// valuations 5, 10, 15, 20; division 3: wages 100..250 and valuations 1000..2500.
//   team 1: BAKER (pos 1, strength 1: levels 0,0,0,1, wage 5), EVANS (pos 2, 27: 0,1,2,3, 10),
//           ADAMS (pos 3, 216: 3,1,2,0, 10), CLARKE (pos 3, 255, 16) and DOYLE (pos 0,
//           strength 100: 1,2,1,0, wage 8, not listed) in slots 1, 5, 0, 2 and 3.
//           Team total 599 + 49 = 648.
//   team 2: 13 players of strength 0 (wage 4): total 52.  team 3: 14 unlisted players: 56.
//   team 45: one player of strength 0 (wage 400): total 400.
fixture::SnapshotBuilder SmallLeague() {
  fixture::SnapshotBuilder b;
  // A wage adds up one element for each of the four levels, which are the base-4 digits of the
  // strength: 216 is 3,1,2,0, so ADAMS earns 4 + 2 + 3 + 1 = 10 in division 1.
  b.wageElements(1, {1, 2, 3, 4}).valuationElements(1, {5, 10, 15, 20});
  b.wageElements(3, {100, 150, 200, 250}).valuationElements(3, {1000, 1500, 2000, 2500});
  // The stored rating is 49125, which the view shows as 75, one point for each 655.
  b.managedTeam(2).managerRating(75 * 655).bytesFree(37);
  auto& one = b.club(1);
  one.name = "McVEIGH \xA3";
  // 0x0A is binary 00001010: the low three bits give 2, and bit 3, which is set as well, must play
  // no part in the colour.
  one.colour = 0x0A;  // bits 0-2: red
  one.capacity = 45;
  one.averageGate = 12345;
  one.balance = 987654;
  // The place in this list is the slot number. The empty entry leaves slot 4 vacant, which puts
  // EVANS in slot 5.
  one.squad = {PlayerSpec{.name = "ADAMS", .position = 3, .strength = 216},
               PlayerSpec{.name = "BAKER", .position = 1, .strength = 1},
               PlayerSpec{.name = "CLARKE", .position = 3, .strength = 255},
               PlayerSpec{.name = "DOYLE", .position = 0, .strength = 100},
               std::nullopt,
               PlayerSpec{.name = "EVANS", .position = 2, .strength = 27}};
  auto& two = b.club(2);
  two.name = "BRAXBY";
  two.balance = 4321;
  // Thirteen players here and fourteen in club 3 lie on either side of the limit for a transfer.
  for (int i = 0; i < 13; ++i) {
    two.squad.push_back(PlayerSpec{.name = std::string("PLAYER") + char('A' + i), .position = 1});
  }
  for (int i = 0; i < 14; ++i) {
    b.club(3).squad.push_back(
        PlayerSpec{.name = std::string("RESERVE") + char('A' + i), .position = 12});
  }
  b.club(23).name = "MIDTOWN";
  b.club(45).name = "FARFIELD";
  b.club(45).squad = {PlayerSpec{.name = "LONER", .position = 1}};
  return b;
}

// Loading puts club 1 on show, so a test that triggers no menu item first reads team 1's figures.
class TeamViewTest : public WindowTest {
 protected:
  void SetUp() override { load(SmallLeague()); }
};

TEST_F(TeamViewTest, RowsListPlayersByPositionCodeThenSlot) {
  struct Row {
    std::string position, name, strength, wage;
    int slot, levels;
  };
  // ADAMS and CLARKE share position 3 and keep their slot order, 0 before 2. The last number is
  // the sum of the four levels: 0 + 1 + 2 + 3 = 6 for EVANS, and 12, the highest possible, for
  // CLARKE.
  const Row rows[] = {{"1", "BAKER", "1", "5", 1, 1},
                      {"2", "EVANS", "27", "10", 5, 6},
                      {"3", "ADAMS", "216", "10", 0, 6},
                      {"3", "CLARKE", "255", "16", 2, 12}};
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(text(22 + r), rows[r].position);
    EXPECT_EQ(text(2 + r), rows[r].name);
    EXPECT_EQ(text(65 + r), rows[r].strength);
    EXPECT_EQ(text(40 + r), rows[r].wage);
    // The tag carries the squad slot, which the row number does not give once the rows are sorted;
    // a row without a player holds 999 instead.
    EXPECT_EQ(TagOf(edit(2 + r)), rows[r].slot);
    EXPECT_EQ(upDown(22 + r)->position(), rows[r].levels);
  }
  for (int r = 4; r < 18; ++r) {
    SCOPED_TRACE(r);
    for (int first : {2, 22, 40, 65}) EXPECT_EQ(text(first + r), "");
    EXPECT_EQ(TagOf(edit(2 + r)), 999);
  }
}

TEST_F(TeamViewTest, ClubLineMoneyAndManagedPanel) {
  EXPECT_EQ(edit(1)->text(), QString::fromUtf8("McVEIGH £"));
  EXPECT_EQ(action("team1")->text(), QString::fromUtf8("McVEIGH £"));
  EXPECT_EQ(control<Shape>("Shape1")->brushColour(), QColor(205, 0, 0));
  // Capacity is kept in thousands: the box shows 45000 while its arrows stand at 45.
  EXPECT_EQ(text(20), "45000");
  EXPECT_EQ(upDown(20)->position(), 45);
  EXPECT_EQ(text(21), "12345");
  EXPECT_EQ(text(83), "987654");
  // Boxes 62 to 64 belong to the managed club, number 2, although club 1 is the one on show.
  EXPECT_EQ(text(62), "BRAXBY");
  EXPECT_EQ(text(63), "4321");
  EXPECT_EQ(text(64), "75");
  EXPECT_EQ(upDown(44)->position(), 2);
}

TEST_F(TeamViewTest, SummaryValueLeagueRanksAndBytesFree) {
  // Counts the four listed players: 5 + 10 + 10 + 16 = 41, which is 64.1% of 4 x 16, and the
  // average of 10.25 is shown as 10.
  EXPECT_EQ(label(2), "Wages: 41 (64.1%) Av: 10");
  // 1 + 27 + 216 + 255 = 499 is 48.9% of 4 x 255 = 1020, and the average of 124.75 is shown as
  // 125.
  EXPECT_EQ(label(11), "Strength: 499 (48.9%) Av: 125");
  // The listed players' valuations of 25, 50, 50 and 80 make 205, shown a hundredfold; DOYLE's 40
  // is left out.
  EXPECT_EQ(label(18), "Team Value: \u00A320,500");
  // The league totals do take in unlisted players: 49 + 52 + 56 + 400 = 557, with DOYLE's 8 inside
  // the 49.
  EXPECT_EQ(label(12), "All Wages: 557 (100.00%)");
  EXPECT_EQ(label(15), "All Strengths: 599 (100.00%)");
  EXPECT_EQ(label(13), "Overall Rank: 1");
  EXPECT_EQ(label(14), "Div 1 Rank: 1");
  EXPECT_EQ(label(1), "Bytes Free: 37");
  for (int n = 7; n <= 10; ++n) EXPECT_EQ(label(n), "") << "Label" << n;
}

TEST_F(TeamViewTest, ElementCountsShowTheLevelsOfTheLastPlayerListed) {
  // Labels 7 to 10 count how often the levels 0, 1, 2 and 3 occur in one player, so four levels of
  // 3 give 0, 0, 0, 4.
  form->ShowElementCounts();  // CLARKE, levels 3, 3, 3, 3
  EXPECT_EQ(label(7), "0");
  EXPECT_EQ(label(8), "0");
  EXPECT_EQ(label(9), "0");
  EXPECT_EQ(label(10), "4");
  upDown(1)->click(UpDown::Direction::kUp);
  for (int n = 7; n <= 10; ++n) EXPECT_EQ(label(n), "") << "emptied by the team view";
}

// The arrows of each element reach exactly the values between its stored neighbours, whatever
// club was shown before.
TEST_F(TeamViewTest, ElementGroupFollowsTheDivisionAndItsBounds) {
  // A wage arrow stands at the element itself, a valuation arrow at a fifth of it: 1000 is
  // position 200, and the top of 500 means 2500. Where an element has no neighbour, the range ends
  // at 1 below and at 255 or 500 above.
  struct Arrows {
    int position, min, max;
  };
  const auto expectGroup = [&](const char* caption, const std::array<const char*, 4>& wages,
                               const std::array<Arrows, 4>& wageArrows,
                               const std::array<const char*, 4>& valuations,
                               const std::array<Arrows, 4>& valuationArrows) {
    EXPECT_EQ(control<QGroupBox>("GroupBox1")->title().toStdString(), caption);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(text(58 + i), wages[i]);
      EXPECT_EQ(text(84 + i), valuations[i]);
      const UpDown* w = upDown(40 + i);
      EXPECT_EQ((std::array{w->position(), w->min(), w->max()}),
                (std::array{wageArrows[i].position, wageArrows[i].min, wageArrows[i].max}));
      const UpDown* v = upDown(2 + i);
      EXPECT_EQ((std::array{v->position(), v->min(), v->max()}),
                (std::array{valuationArrows[i].position, valuationArrows[i].min,
                            valuationArrows[i].max}));
    }
  };
  const auto divisionOne = [&] {
    expectGroup("Div 1 Wage/Valuation Elements", {"1", "2", "3", "4"},
                {{{1, 1, 2}, {2, 1, 3}, {3, 2, 4}, {4, 3, 255}}}, {"5", "10", "15", "20"},
                {{{1, 1, 2}, {2, 1, 3}, {3, 2, 4}, {4, 3, 500}}});
  };
  divisionOne();
  action("team45")->trigger();
  expectGroup("Div 3 Wage/Valuation Elements", {"100", "150", "200", "250"},
              {{{100, 1, 150}, {150, 100, 200}, {200, 150, 250}, {250, 200, 255}}},
              {"1000", "1500", "2000", "2500"},
              {{{200, 1, 300}, {300, 200, 400}, {400, 300, 500}, {500, 400, 500}}});
  // Coming back shows that division 3's ranges do not linger: the third wage, 3, lies outside the
  // 150 to 250 its arrows held a moment ago.
  action("team1")->trigger();
  divisionOne();
}

TEST_F(TeamViewTest, TransferNeedsFourteenPlayersWhateverTheirPositions) {
  auto* transfer = control<QPushButton>("Button2");
  // Team 3 has the button enabled with no row filled, so the count is taken from the squad and not
  // from the rows.
  const std::pair<const char*, bool> cases[] = {
      {"team1", false}, {"team2", false}, {"team3", true}, {"team45", false}};
  for (const auto& [item, enabled] : cases) {
    action(item)->trigger();
    EXPECT_EQ(transfer->isEnabled(), enabled) << item;
    EXPECT_EQ(transfer->text(), "Transfer");
  }
  action("team3")->trigger();
  for (int r = 0; r < 18; ++r) EXPECT_EQ(text(2 + r), "") << "position 12 is listed in no row";
}

TEST_F(TeamViewTest, RanksCountOnlyClubsStrictlyAbove) {
  struct Case {
    const char* item;
    const char* overall;
    const char* division;
  };
  // Clubs are ranked by wages plus strengths: 648, 400, 56, 52, and 0 for the empty ones. Teams 4
  // and 23 tie at 0 with the same four clubs above them, so both are fifth overall.
  const Case cases[] = {{"team1", "Overall Rank: 1", "Div 1 Rank: 1"},
                        {"team45", "Overall Rank: 2", "Div 3 Rank: 1"},
                        {"team3", "Overall Rank: 3", "Div 1 Rank: 2"},
                        {"team2", "Overall Rank: 4", "Div 1 Rank: 3"},
                        {"team4", "Overall Rank: 5", "Div 1 Rank: 4"},
                        {"team23", "Overall Rank: 5", "Div 2 Rank: 1"}};
  for (const Case& c : cases) {
    action(c.item)->trigger();
    EXPECT_EQ(label(13), c.overall) << c.item;
    EXPECT_EQ(label(14), c.division) << c.item;
  }
}

TEST_F(TeamViewTest, ArrowsAndMenuChooseTheClub) {
  clickArrow(upDown(1), true);
  EXPECT_EQ(form->state().CurrentTeam, 2);
  EXPECT_EQ(text(1), "BRAXBY");
  EXPECT_EQ(text(2), "PLAYERA");

  action("team23")->trigger();
  EXPECT_EQ(form->state().CurrentTeam, 23);
  EXPECT_EQ(upDown(1)->position(), 23);
  EXPECT_EQ(text(1), "MIDTOWN");
  // MIDTOWN has no players, so the name left by the club shown before must be gone.
  EXPECT_EQ(text(2), "");

  clickArrow(upDown(1), false);
  EXPECT_EQ(form->state().CurrentTeam, 22);
  EXPECT_EQ(text(1), action("team22")->text().toStdString());

  // At each end the arrow is pressed once beyond the range, and the club must not wrap round to
  // the other end.
  action("team1")->trigger();
  upDown(1)->click(UpDown::Direction::kDown);
  EXPECT_EQ(form->state().CurrentTeam, 1) << "the arrows stop at 1";
  action("team66")->trigger();
  upDown(1)->click(UpDown::Direction::kUp);
  EXPECT_EQ(form->state().CurrentTeam, 66) << "and at 66";
  EXPECT_EQ(upDown(1)->position(), 66);
}

// The change handlers of later work rely on both: Refreshing is set while the view is written,
// and the boxes are emptied in order of number before any is filled.
TEST_F(TeamViewTest, BoxesChangeWithRefreshingSetEmptiedInOrderThenFilled) {
  std::vector<std::pair<int, QString>> changes;
  bool allRefreshing = true;
  for (int n = 1; n <= 87; ++n) {
    // Qt sends textChanged only when the text differs, so a box that was already empty leaves no
    // entry. The numbers below are therefore checked to rise, not to be without gaps.
    QObject::connect(edit(n), &QLineEdit::textChanged, [&, n](const QString& text) {
      changes.emplace_back(n, text);
      allRefreshing = allRefreshing && form->state().Refreshing;
    });
  }
  for (const char* item : {"team2", "team1"}) {
    changes.clear();
    action(item)->trigger();
    ASSERT_FALSE(changes.empty());
    EXPECT_TRUE(allRefreshing) << item;
    // The leading run of empty texts is the emptying phase, and the first text with content starts
    // the filling. Strictly rising numbers also mean that no box is emptied twice in that run.
    std::size_t firstFill = 0;
    while (firstFill < changes.size() && changes[firstFill].second.isEmpty()) ++firstFill;
    for (std::size_t i = 1; i < firstFill; ++i) {
      EXPECT_LT(changes[i - 1].first, changes[i].first) << item;
    }
    for (std::size_t i = firstFill; i < changes.size(); ++i) {
      // Boxes 83 to 87, the balance and the valuation elements, are exempt and may turn empty
      // later.
      EXPECT_FALSE(changes[i].second.isEmpty() && changes[i].first <= 82)
          << "Edit" << changes[i].first << " emptied after filling began";
    }
  }
  changes.clear();
  upDown(1)->click(UpDown::Direction::kUp);
  EXPECT_TRUE(allRefreshing);
  // The flag must be down again once the view is written, or a handler could not tell a user's
  // change from the view's own.
  EXPECT_FALSE(form->state().Refreshing);
}

TEST_F(TeamViewTest, NoManagedClubShowsNotApplicableAndKeepsTheArrows) {
  ASSERT_EQ(upDown(44)->position(), 2);
  auto unmanaged = SmallLeague();
  unmanaged.managedTeam(0);
  load(unmanaged, "unmanaged.sna");
  EXPECT_EQ(text(62), "n/a");
  EXPECT_EQ(text(63), "n/a");
  EXPECT_EQ(text(64), "n/a");
  // The 2 was left by the first load; a managed club of 0 writes the three boxes but does not move
  // the arrows.
  EXPECT_EQ(upDown(44)->position(), 2);
}

TEST_F(TeamViewTest, TeamWithoutListedPlayersFillsTheRestOfTheView) {
  action("team3")->trigger();
  // With no listed player the averages have nothing to divide by. The view must still be finished,
  // with the flag cleared and the rank and free bytes written.
  EXPECT_FALSE(form->state().Refreshing);
  EXPECT_NE(label(2).find("Wages: 0"), std::string::npos) << label(2);
  EXPECT_EQ(label(13), "Overall Rank: 3");
  EXPECT_EQ(label(1), "Bytes Free: 37");
}

}  // namespace
}  // namespace quintrell::editor
