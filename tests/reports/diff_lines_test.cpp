// The Quintrell Editor — tests of a comparison's lines, as the window and the tool show them.
#include "reports/diff_lines.h"

#include <gtest/gtest.h>

#include "fixture/snapshot_builder.h"
#include "image/memory_map.h"

namespace quintrell {
namespace {

using fixture::SnapshotBuilder;

// The lines are the game's Windows-1252 text ("£" is one byte, 0xA3), in the order of the
// comparison's parts: clubs first, then the league's numbers, then memory nobody decodes.
TEST(DiffLines, NameTheChangesInTheGamesOwnText) {
  SnapshotBuilder before;
  before.club(3).balance = 100;
  before.managedTeam(3).managerRating(40 * 655);
  SnapshotBuilder after = before;
  after.club(3).name = "ROVERS\xA3";
  after.club(3).balance = 250;
  after.managerRating(41 * 655);
  after.poke(0x5B00, 1);
  const std::vector<std::string> expected = {
      "team 3 ROVERS\xA3: name \"CLUB C\" -> \"ROVERS\xA3\"",
      "team 3 ROVERS\xA3: balance: 100 -> 250",
      "manager rating: 26200 -> 26855 (40% -> 41%)",
      "other bytes: 1 differing, at 0x5B00",
  };
  EXPECT_EQ(ChangeLines(before.image(), after.image()), expected);
  EXPECT_EQ(ChangeLines(before.image(), before.image()), std::vector<std::string>{});
}

}  // namespace
}  // namespace quintrell
