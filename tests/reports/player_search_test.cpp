// The Quintrell Editor — finding a player by part of his name.
#include "reports/player_search.h"

#include <gtest/gtest.h>

#include "report_fixture.h"

namespace quintrell {
namespace {

using testing::Load;
using testing::Player;

// Club 1 lists JONES (position 1) above SMITH (position 4); ASMITHSON has position code 0 and is
// in no row. Club 2 holds MAZUR, club 3 McSMITH, club 66 the pound-signed £SMITHY.
Game SearchLeague() {
  fixture::SnapshotBuilder b;
  b.club(1).squad = {Player("SMITH", 4, 10), Player("ASMITHSON", 0, 10), Player("JONES", 1, 10)};
  b.club(2).squad = {Player("MAZUR", 2, 10)};
  b.club(3).squad = {Player("McSMITH", 2, 10)};
  b.club(66).squad = {Player("\xA3SMITHY", 3, 10)};
  return Load(b);
}

TEST(PlayerSearch, FindsTheNextListedNameThatContainsTheText) {
  struct Case {
    const char* text;
    int team;
    int afterRow;
    std::optional<PlayerFound> expected;
  };
  const Case cases[] = {
      {"smith", 1, -1, PlayerFound{{1, 1, 0}, false}},
      {"smith", 1, 1, PlayerFound{{3, 0, 0}, false}},
      {"smith", 3, 0, PlayerFound{{66, 0, 0}, false}},
      {"smith", 66, 0, PlayerFound{{1, 1, 0}, true}},
      {"smith", 2, -1, PlayerFound{{3, 0, 0}, false}},
      {"mcs", 1, -1, PlayerFound{{3, 0, 0}, false}},
      {"a", 1, -1, PlayerFound{{2, 0, 0}, false}},
      {"ma", 1, -1, PlayerFound{{2, 0, 0}, false}},
      {"z", 1, -1, PlayerFound{{2, 0, 0}, false}},
      {"azur", 66, 0, PlayerFound{{2, 0, 0}, true}},
      {"\xA3S", 1, -1, PlayerFound{{66, 0, 0}, false}},
      {"]s", 1, -1, PlayerFound{{66, 0, 0}, false}},
      {"jones", 1, 0, PlayerFound{{1, 0, 2}, true}},
      {"ASMITHSON", 1, -1, std::nullopt},
      {"BROWN", 40, 3, std::nullopt},
      {"", 1, -1, std::nullopt},
  };
  const Game game = SearchLeague();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " from team " + std::to_string(c.team));
    EXPECT_EQ(FindNextPlayer(game, c.text, c.team, c.afterRow), c.expected);
  }
}

}  // namespace
}  // namespace quintrell
