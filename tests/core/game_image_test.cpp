// The Quintrell Editor — the address rule and the checked accessors of GameImage.
#include "image/game_image.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace quintrell {
namespace {

// Checks that GameImage maps RAM addresses 0x4000..0xFFFF to snapshot offsets by subtracting
// 0x3FE5, and that access outside that span is refused without side effects. Tests write through
// one accessor and look at the result through another, or at the raw bytes, so an error in the
// address rule cannot cancel itself out. Whole-image comparisons catch stray writes. Each test
// starts from its own blank image.
TEST(GameImageTest, FirstAndLastRamBytesSitAtTheirImageOffsets) {
  GameImage image;
  ASSERT_TRUE(image.setByte(0x4000, 0x11));
  ASSERT_TRUE(image.setByte(0xFFFF, 0x22));
  // The size is asserted before indexing, because the last offset used below, 0xFFFF - 0x3FE5 =
  // 49178, is valid only in a snapshot of 49179 bytes.
  ASSERT_EQ(image.bytes().size(), map::kSnapshotSize);
  EXPECT_EQ(image.bytes()[27], 0x11);
  EXPECT_EQ(image.bytes()[49178], 0x22);
  EXPECT_EQ(image.byteAt(0x4000), 0x11);
  EXPECT_EQ(image.byteAt(0xFFFF), 0x22);
  // The team pointer table of the catalogue: 0x626C is offset 0x626C − 0x3FE5.
  ASSERT_TRUE(image.setByte(0x626C, 0x33));
  EXPECT_EQ(image.bytes()[0x626C - 0x3FE5], 0x33);
}

TEST(GameImageTest, MultiByteValuesAreLittleEndian) {
  GameImage image;
  ASSERT_TRUE(image.setWord(0x626C, 0x1234));
  ASSERT_TRUE(image.setTriple(0x6400, 0xAB123456));  // only the low 24 bits are stored
  const auto bytes = image.bytes();
  EXPECT_EQ(bytes[0x626C - 0x3FE5], 0x34);
  EXPECT_EQ(bytes[0x626D - 0x3FE5], 0x12);
  EXPECT_EQ(bytes[0x6400 - 0x3FE5], 0x56);
  EXPECT_EQ(bytes[0x6401 - 0x3FE5], 0x34);
  EXPECT_EQ(bytes[0x6402 - 0x3FE5], 0x12);
  // The byte after the triple is still zero, which shows that the top byte 0xAB was dropped and
  // not written behind it.
  EXPECT_EQ(bytes[0x6403 - 0x3FE5], 0x00);
  EXPECT_EQ(image.wordAt(0x626C), 0x1234);
  EXPECT_EQ(image.tripleAt(0x6400), 0x123456u);
}

// A write at a fixed address lands where the checked write at the same address lands.
TEST(GameImageTest, FixedWritesLandWhereCheckedWritesDo) {
  GameImage checked;
  ASSERT_TRUE(checked.setWord(map::kManagerRating, 0xBEEF));
  ASSERT_TRUE(checked.setByte(map::kManagedTeam, 7));
  const std::array<std::uint8_t, 3> name = {'A', 'B', 'C'};
  ASSERT_TRUE(checked.setRange(map::kTapeName, name));
  GameImage fixed;
  fixed.setFixedWord(map::kManagerRating, 0xBEEF);
  fixed.setFixedByte(map::kManagedTeam, 7);
  // std::span(name) carries the length 3 in its type, so the size of this write is known at
  // compile time, unlike the range passed to the checked write.
  fixed.setFixedRange(map::kTapeName, std::span(name));
  // Comparing whole images also finds a byte written in a wrong place, which reading back the
  // three fields would miss.
  EXPECT_EQ(fixed, checked);
  EXPECT_EQ(fixed.wordAt(map::kManagerRating), 0xBEEF);
}

struct AccessCase {
  Address address;
  int width;  // 1 byte, 2 word, 3 triple
  bool inside;
};

class GameImageAccessTest : public ::testing::TestWithParam<AccessCase> {};

// Every reader and writer of a width refuses exactly the addresses whose bytes leave
// 0x4000..0xFFFF, and a refused write changes nothing.
TEST_P(GameImageAccessTest, RefusesEveryByteOutsideRam) {
  const auto [address, width, inside] = GetParam();
  // A new image holds zeros while the values written below have all their bits set, so even one
  // byte of a partly done write would make the image differ from its copy.
  GameImage image;
  const GameImage before = image;
  bool written = false;
  bool read = false;
  switch (width) {
    case 1:
      written = image.setByte(address, 0xFF);
      read = image.byteAt(address).has_value();
      break;
    case 2:
      written = image.setWord(address, 0xFFFF);
      read = image.wordAt(address).has_value();
      break;
    // Width 3 lands here. A row with another width would need its own case, since contains and
    // range below take the width as it stands.
    default:
      written = image.setTriple(address, 0xFFFFFF);
      read = image.tripleAt(address).has_value();
      break;
  }
  EXPECT_EQ(written, inside);
  EXPECT_EQ(read, inside);
  EXPECT_EQ(GameImage::contains(address, static_cast<std::size_t>(width)), inside);
  EXPECT_EQ(image.range(address, static_cast<std::size_t>(width)).size(),
            inside ? static_cast<std::size_t>(width) : 0u);
  if (!inside) {
    EXPECT_EQ(image, before);
  }
}

// The rows sit on both sides of each limit: a word at 0xFFFE ends on 0xFFFF and fits, one at
// 0xFFFF does not. For 0xFFFFFFFF with width 3, a 32-bit sum of address and width wraps round to
// 2, so a bare check of the end would let it through.
INSTANTIATE_TEST_SUITE_P(
    Ends, GameImageAccessTest,
    ::testing::Values(AccessCase{0x4000, 1, true}, AccessCase{0xFFFF, 1, true},
                      AccessCase{0x3FFF, 1, false}, AccessCase{0x10000, 1, false},
                      AccessCase{0x0000, 1, false}, AccessCase{0x4000, 2, true},
                      AccessCase{0x3FFF, 2, false}, AccessCase{0xFFFE, 2, true},
                      AccessCase{0xFFFF, 2, false}, AccessCase{0xFFFD, 3, true},
                      AccessCase{0xFFFE, 3, false}, AccessCase{0xFFFFFFFF, 1, false},
                      AccessCase{0xFFFFFFFF, 3, false}));

TEST(GameImageTest, RangesMustLieWhollyInsideRam) {
  GameImage image;
  EXPECT_EQ(image.range(0xFFF0, 16).size(), 16u);
  EXPECT_TRUE(image.range(0xFFF0, 17).empty());
  // The last 16 of these 32 bytes are in RAM, but a range that starts outside is refused whole,
  // not cut to fit.
  EXPECT_TRUE(image.range(0x3FF0, 32).empty());
  // With a 64-bit size, 0x4000 plus this length wraps to 0x3FFF, so the length has to be compared
  // with the room left and not added to the address.
  EXPECT_FALSE(GameImage::contains(0x4000, std::numeric_limits<std::size_t>::max()));

  const std::vector<std::uint8_t> values(20, 0xAA);
  const GameImage before = image;
  EXPECT_FALSE(image.setRange(0xFFF0, values));
  EXPECT_EQ(image, before);
  // 0xFFEC + 20 = 0x10000, so the last value lands exactly on 0xFFFF; four addresses higher, the
  // same write was refused.
  EXPECT_TRUE(image.setRange(0xFFEC, values));
  EXPECT_EQ(image.byteAt(0xFFFF), 0xAA);
  EXPECT_EQ(image.byteAt(0xFFEB), 0x00);
}

TEST(GameImageTest, FromBytesNeedsAWholeSnapshotAndKeepsOnlyIts49179Bytes) {
  std::vector<std::uint8_t> file(map::kSnapshotSize - 1, 0x5A);
  EXPECT_FALSE(GameImage::FromBytes(file).has_value());
  EXPECT_FALSE(GameImage::FromBytes({}).has_value());

  file.push_back(0x77);  // the last RAM byte, 0xFFFF
  file.push_back(0x99);  // beyond the snapshot
  file.push_back(0x99);
  const auto image = GameImage::FromBytes(file);
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->bytes().size(), map::kSnapshotSize);
  // The range compared ends with the image, so the two surplus bytes of the file take no part.
  EXPECT_TRUE(std::equal(image->bytes().begin(), image->bytes().end(), file.begin()));
  EXPECT_EQ(image->byteAt(0xFFFF), 0x77);
  EXPECT_EQ(image->bytes()[0], 0x5A);  // the header is carried as it is
}

}  // namespace
}  // namespace quintrell
