// The Quintrell Editor — every report over damaged images ends and stays inside them.
#include <gtest/gtest.h>

#include <random>

#include "fixture/fixed_locale.h"
#include "fixture/snapshot_builder.h"
#include "game.h"
#include "reports/hints.h"
#include "reports/league_reorder.h"
#include "reports/rankings.h"

namespace quintrell {
namespace {

// Even rounds: bytes at random. Odd rounds: the demo league with random bytes written over its
// team pointer table, team records and player pool, and team 1 left unplayed so that drops can
// reach the image.
std::vector<std::uint8_t> DamagedBytes(int round, std::mt19937& random) {
  static const std::vector<std::uint8_t> demo = fixture::DemoLeague().build();
  std::vector<std::uint8_t> bytes = demo;
  if (round % 2 == 0) {
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    return bytes;
  }
  const auto offset = [](Address address) { return address - map::kOffsetBase; };
  std::uniform_int_distribution<Address> where(map::kTeamPointerTable, map::kPlayerPoolEnd);
  for (int i = 0; i < 40; ++i) bytes[offset(where(random))] = static_cast<std::uint8_t>(random());
  const Address teamOne = GameImage::FromBytes(bytes)->wordOr0(map::kTeamPointerTable);
  if (GameImage::contains(teamOne + team_record::kPlayed)) {
    bytes[offset(teamOne + team_record::kPlayed)] = 0;
  }
  return bytes;
}

TEST(DamagedImage, EveryReportEndsAndTheDropsKeepTheTableAndImageAlike) {
  const FixedLocale locale;
  std::mt19937 random(16180);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    Game game = LoadGame(*GameImage::FromBytes(DamagedBytes(round, random)));
    for (RankingsMode mode :
         {RankingsMode::kPlayers, RankingsMode::kTeams, RankingsMode::kGoldenBoot}) {
      RankingsList list = OpenRankingsList(game, mode, locale);
      RankingsColumnClick(list, 4, locale);
      for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 6; ++column) {
          static_cast<void>(HoverReport(game, list, row, column, locale));
        }
      }
    }
    for (int tag : BindLeagueItems()) {
      LeagueTable table = ShowLeagueTable(game, tag);
      ASSERT_LE(table.rows.size(), 22u);
      const int selected[] = {0, 5};
      if (LeagueTableDragDrop(game, table, selected, 3).moved) {
        EXPECT_EQ(ShowLeagueTable(game, tag).rows, table.rows);
      }
    }
  }
}

}  // namespace
}  // namespace quintrell
