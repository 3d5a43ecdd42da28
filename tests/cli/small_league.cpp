// The Quintrell Editor — the small league the command-line tests load.
#include "small_league.h"

namespace quintrell::cli::testing {

fixture::SnapshotBuilder SmallLeague() {
  fixture::SnapshotBuilder builder;
  // A player's wage weighs the four levels by these elements: McSMITH, with levels 3,0,2,0, comes
  // to 3*1 + 0*2 + 2*3 + 0*4 = 9.
  builder.wageElements(1, {1, 2, 3, 4})
      .wageElements(2, {2, 4, 6, 8})
      .wageElements(3, {3, 5, 7, 9})
      .valuationElements(1, {5, 10, 15, 20})
      .valuationElements(2, {10, 20, 30, 40})
      .valuationElements(3, {50, 100, 150, 200})
      .managedTeam(5)
      .managerRating(40 * 655)
      .goldenBootMarker(255)
      .bytesFree(7);

  // A reference into the builder, so the lines below change the league that is returned.
  fixture::ClubSpec& club = builder.club(1);
  club.name = "  ST. JAMES' \xA3";
  club.divisionBits = 2;
  club.leaguePosition = 5;
  club.balance = 1234567;
  club.capacity = 45;
  club.averageGate = 12000;
  club.lastHomeGate = 11000;
  club.played = 10;
  club.won = 6;
  club.drawn = 3;
  club.lost = 1;
  club.goalsFor = 20;
  club.goalsAgainst = 8;
  club.colour = 71;
  // The place in this list is the slot number: the empty entry keeps slot 1 free and puts JONES in
  // slot 2, which the view test expects as his tag.
  club.squad = {
      fixture::PlayerSpec{.name = "McSMITH",
                          .position = 3,
                          .injured = true,
                          .games = 10,
                          .goals = 2,
                          .strength = 200},
      std::nullopt,
      fixture::PlayerSpec{
          .name = "JONES", .position = 1, .reserve = true, .games = 4, .strength = 27},
  };
  builder.club(23).squad = {fixture::PlayerSpec{.name = "ROBSON", .position = 2}};
  return builder;
}

}  // namespace quintrell::cli::testing
