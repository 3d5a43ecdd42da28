// The Quintrell Editor — club totals, league sums and ranks.
#include "image/league_totals.h"

#include "image/player_pool.h"

namespace quintrell {

namespace {

// 1 + the clubs of first..last, other than `team`, whose total is strictly greater.
int RankAmong(const LeagueTotals& totals, int team, int first, int last) {
  // Rank 0 marks a team number outside 1..66, since real ranks start at 1; the test must precede
  // the array lookup below.
  if (team < 1 || team > map::kTeams) return 0;
  const std::int32_t own = totals.teamTotal[static_cast<std::size_t>(team)];
  int rank = 1;
  for (int t = first; t <= last; ++t) {
    // Ties skip ranks: totals 900, 900 and 850 rank 1, 1 and 3.
    if (t != team && totals.teamTotal[static_cast<std::size_t>(t)] > own) ++rank;
  }
  return rank;
}

}  // namespace

LeagueTotals ComputeLeagueTotals(const GameImage& image, const EditorTables& tables,
                                 const ElementCopies& copies) {
  LeagueTotals totals;
  for (int team = 1; team <= map::kTeams; ++team) {
    const int division = DivisionOfTeam(team);
    std::int32_t strengthSum = 0;
    std::int32_t wageSum = 0;
    for (int slot = 0; slot < map::kSquadSlots; ++slot) {
      const auto record = SquadPlayer(image, tables, team, slot);
      if (!record) continue;
      const std::uint8_t strength = ReadPlayerFields(image, *record).strength;
      strengthSum += strength;
      // The strength byte counts twice, as a plain number and as four level picks: 0xE4 adds 228,
      // then levels 3, 2, 1, 0 each pick one wage element.
      wageSum += ComputePlayerWage(copies, division, LevelsOf(strength));
    }
    totals.leagueWageTotal += wageSum;
    totals.leagueStrengthTotal += strengthSum;
    // At most 18 × (255 + 1020) = 22,950, so 32 bits are ample; entry 0 stays 0.
    totals.teamTotal[static_cast<std::size_t>(team)] = strengthSum + wageSum;
  }
  return totals;
}

int OverallRank(const LeagueTotals& totals, int team) {
  return RankAmong(totals, team, 1, map::kTeams);
}

int DivisionRank(const LeagueTotals& totals, int team) {
  // Team 30 is in division 2, so last is 44 and the range 23..44.
  const int last = DivisionOfTeam(team) * map::kTeamsPerDivision;
  return RankAmong(totals, team, last - map::kTeamsPerDivision + 1, last);
}

}  // namespace quintrell
