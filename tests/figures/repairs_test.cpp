// The Quintrell Editor — tests of the three repairs of the game's code.
#include "editing/repairs.h"

#include <gtest/gtest.h>

#include <vector>

#include "figures_fixture.h"

namespace quintrell {
namespace {

using figures_test::Load;
using figures_test::PlainBuilder;

struct Patch {
  Address address;
  std::uint8_t repaired;
  std::uint8_t unrepaired;
};

struct RepairCase {
  Repair repair;
  std::vector<Patch> bytes;  // marker first
};

// The patches as the game's code needs them.
const std::vector<RepairCase> kRepairs = {
    {Repair::kPrinting, {{0x5E65, 0x21, 0x2A}}},
    {Repair::kJobOffer,
     {{0xA613, 0x24, 0x14}, {0xA618, 0x78, 0x3E}, {0xA619, 0xD6, 0x20}, {0xA61A, 0x40, 0x80}}},
    {Repair::kSpelling,
     {{0xCFFE, 0x45, 0x41},
      {0xEF51, 0x53, 0x43},
      {0xFB69, 0x45, 0x49},
      {0xFB6A, 0x49, 0x45},
      {0xEEB0, 0x45, 0x49},
      {0xEEB1, 0x49, 0x45},
      {0xCC31, 0xF2, 0xE1},
      {0xCC32, 0xC8, 0x96},
      {0xCC33, 0x0C, 0x40},
      {0xCC34, 0xF9, 0x67},
      {0xCC35, 0x00, 0xC8},
      {0xCC36, 0xEF, 0x07},
      {0xCC37, 0x0B, 0x78},
      {0xCC38, 0x26, 0x59},
      {0xCC39, 0x00, 0x30}}},
};

// Every byte of the image other than the repair's own is as it was.
void ExpectOnlyRepairBytesDiffer(const GameImage& before, const GameImage& after,
                                 const std::vector<Patch>& bytes) {
  GameImage restored = after;
  for (const Patch& p : bytes) EXPECT_TRUE(restored.setByte(p.address, *before.byteAt(p.address)));
  EXPECT_TRUE(restored == before);
}

TEST(Repairs, EachRepairWritesItsBytesBothWaysAndTheMarksFollow) {
  for (const RepairCase& c : kRepairs) {
    SCOPED_TRACE(static_cast<int>(c.repair));
    const auto table = RepairBytes(c.repair);
    ASSERT_EQ(table.size(), c.bytes.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
      EXPECT_EQ(table[i].address, c.bytes[i].address) << i;
      EXPECT_EQ(table[i].repaired, c.bytes[i].repaired) << i;
      EXPECT_EQ(table[i].unrepaired, c.bytes[i].unrepaired) << i;
    }

    Game game = Load(PlainBuilder());
    const GameImage built = game.image;
    // A built snapshot holds every repair unrepaired and loads unmarked.
    for (const Patch& p : c.bytes) EXPECT_EQ(game.image.byteAt(p.address), p.unrepaired);
    EXPECT_FALSE(MarkOf(MarkRepairs(game.image), c.repair));

    EXPECT_TRUE(ToggleRepair(game, c.repair, false));
    for (const Patch& p : c.bytes) EXPECT_EQ(game.image.byteAt(p.address), p.repaired);
    EXPECT_TRUE(MarkOf(MarkRepairs(game.image), c.repair));
    ExpectOnlyRepairBytesDiffer(built, game.image, c.bytes);

    EXPECT_FALSE(ToggleRepair(game, c.repair, true));
    EXPECT_FALSE(MarkOf(MarkRepairs(game.image), c.repair));
    EXPECT_TRUE(game.image == built);
  }
}

TEST(Repairs, TogglingWritesEveryByteWhateverItHeld) {
  for (const RepairCase& c : kRepairs) {
    SCOPED_TRACE(static_cast<int>(c.repair));
    // A marker holding neither value, and other bytes holding anything: the repair loads
    // unmarked, the first toggle repairs every byte, the second unrepairs them; what the
    // marker held at load is not restored.
    auto b = PlainBuilder();
    for (const Patch& p : c.bytes) b.poke(p.address, 0x99);
    Game game = Load(b);
    EXPECT_FALSE(MarkOf(MarkRepairs(game.image), c.repair));
    EXPECT_TRUE(ToggleRepair(game, c.repair, false));
    for (const Patch& p : c.bytes) EXPECT_EQ(game.image.byteAt(p.address), p.repaired);
    EXPECT_FALSE(ToggleRepair(game, c.repair, true));
    for (const Patch& p : c.bytes) EXPECT_EQ(game.image.byteAt(p.address), p.unrepaired);

    // The marker alone decides the mark: a repaired marker over unrepaired bytes is marked,
    // and choosing the item writes every unrepaired value.
    b = PlainBuilder();
    b.poke(c.bytes[0].address, c.bytes[0].repaired);
    game = Load(b);
    const bool marked = MarkOf(MarkRepairs(game.image), c.repair);
    EXPECT_TRUE(marked);
    EXPECT_FALSE(ToggleRepair(game, c.repair, marked));
    for (const Patch& p : c.bytes) EXPECT_EQ(game.image.byteAt(p.address), p.unrepaired);
  }
}

TEST(Repairs, EachRepairMarksOnlyItsOwnItem) {
  Game game = Load(PlainBuilder());
  ToggleRepair(game, Repair::kJobOffer, false);
  EXPECT_EQ(MarkRepairs(game.image), (RepairMarks{false, true, false}));
  ToggleRepair(game, Repair::kSpelling, false);
  ToggleRepair(game, Repair::kPrinting, false);
  EXPECT_EQ(MarkRepairs(game.image), (RepairMarks{true, true, true}));
  ToggleRepair(game, Repair::kJobOffer, true);
  EXPECT_EQ(MarkRepairs(game.image), (RepairMarks{true, false, true}));
}

}  // namespace
}  // namespace quintrell
