// The Quintrell Editor — a click on a name box and the Transfer button it offers.
#include "editing/selection.h"

#include <gtest/gtest.h>

#include "editing_fixture.h"

namespace quintrell {
namespace {

using fixture::SnapshotBuilder;
using testing::Load;
using testing::Player;
using testing::Squad;

// Team 1 has 13 players, team 2 has 14, team 3 has 16 with slot 6 empty; team 2's slot 0 is
// SMITH with strength levels 3, 0, 1, 2.
Game League() {
  SnapshotBuilder builder;
  builder.club(1).squad = Squad(13, "P");
  builder.club(2).squad = Squad(14, "P");
  // Two bits a level, highest pair first: 11 00 01 10 reads 3, 0, 1, 2.
  builder.club(2).squad[0] = Player("SMITH", 0b11000110);
  // Seventeen slots with one emptied give 16 players on both sides of a gap; a count that stopped
  // at the first empty slot would give 6.
  builder.club(3).squad = Squad(17, "P");
  builder.club(3).squad[6] = std::nullopt;
  // A slot whose pointer leads outside memory is no player and is not counted.
  builder.poke16(SnapshotBuilder::teamRecordAddress(1) + team_record::kSquad + 2 * 15, 0x0010);
  return Load(builder);
}

TEST(SquadCountTest, CountsUsableSlotsWhateverTheirPositions) {
  const Game game = League();
  EXPECT_EQ(SquadCount(game, 1), 13);
  EXPECT_EQ(SquadCount(game, 2), 14);
  EXPECT_EQ(SquadCount(game, 3), 16);
  EXPECT_EQ(SquadCount(game, 4), 0);
  EXPECT_EQ(SquadCount(game, 0), 0);
}

// The button needs both a club of 14 rather than 13 and a box that is not empty, and its caption
// takes the text in the box, not the stored name. The levels come from the stored strength, so
// emptying the box leaves them.
TEST(SelectPlayerTest, LevelsSlotAndButton) {
  const TransferButton off{false, "Transfer"};
  const struct {
    const char* what;
    int team, tag;
    const char* text;
    std::optional<StrengthLevels> levels;
    TransferButton button;
  } cases[] = {
      {"empty row of 16", 3, 999, "", std::nullopt, off},
      {"empty slot of 16", 3, 6, "", std::nullopt, off},
      {"player of 13", 1, 0, "PA", StrengthLevels{0, 1, 2, 3}, off},
      {"SMITH of 14", 2, 0, "SMITH", StrengthLevels{3, 0, 1, 2}, {true, "Transfer SMITH"}},
      {"typed in lower case", 2, 0, "smith", StrengthLevels{3, 0, 1, 2}, {true, "Transfer smith"}},
      {"emptied box of 14", 2, 0, "", StrengthLevels{3, 0, 1, 2}, off},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Game game = League();
    const PlayerSelection selection = SelectPlayer(game, c.team, c.tag, c.text);
    EXPECT_EQ(selection.levels, c.levels);
    // The tag is kept even where no player stands: 999 and the empty slot 6 both come back as the
    // selected slot.
    EXPECT_EQ(selection.selectedSlot, c.tag);
    EXPECT_EQ(selection.button, c.button);
  }
}

// A button is expected only when the renamed box is the selected one, its tag names a slot, the
// text is not empty and the club has more than 13 players.
TEST(TransferButtonAfterRenameTest, OnlyTheSelectedBoxOfAClubOfFourteen) {
  const struct {
    const char* what;
    int team, selected, tag;
    const char* text;
    std::optional<TransferButton> button;
  } cases[] = {
      {"selected box", 2, 0, 0, "smithy", TransferButton{true, "Transfer smithy"}},
      {"another box", 2, 0, 1, "smithy", std::nullopt},
      {"nothing selected", 2, kNoSlotSelected, kNoSlotSelected, "smithy", std::nullopt},
      {"empty row selected", 2, kEmptyRowSelected, kEmptyRowTag, "smithy", std::nullopt},
      {"box emptied", 2, 0, 0, "", std::nullopt},
      {"club of 13", 1, 0, 0, "PA", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The stored name stays SMITH here, so "smithy" in the caption can only come from the text
    // passed in.
    const Game game = League();
    EXPECT_EQ(TransferButtonAfterRename(game, c.team, c.selected, c.tag, c.text), c.button);
  }
}

}  // namespace
}  // namespace quintrell
