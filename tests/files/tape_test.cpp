// The Quintrell Editor — the data tape's name, check sums and bytes.
#include "files/tape.h"

#include <gtest/gtest.h>

#include <string>

namespace quintrell {
namespace {

// Address a of the data area lies at file index 20 + (a - kDataAreaStart): before it come the 17
// bytes of the header block, the data block's two length bytes and its flag.
constexpr std::size_t kHeaderSumInBlock = 20 + (map::kTapeHeaderSum - map::kDataAreaStart);

// RAM filled with a fixed pseudo-random pattern; the register header stays zero.
GameImage NoisyImage(std::uint32_t seed) {
  // Equal seeds give equal images. The data sum tests rely on this: they build
  // NoisyImage(20261222) again to get the RAM as it was before the export wrote its sums there.
  GameImage image;
  std::uint32_t state = seed;
  for (Address a = map::kFirstRamAddress; a <= map::kLastRamAddress; ++a) {
    // Unsigned arithmetic wraps at 32 bits, so the sequence is the same on every platform.
    state = state * 1664525u + 1013904223u;
    // The top byte is taken because the low bits of such a generator repeat after short periods.
    EXPECT_TRUE(image.setByte(a, static_cast<std::uint8_t>(state >> 24)));
  }
  return image;
}

// The whole array is kept, padding included, so a comparison also checks the length of ten.
std::string Bytes(const std::array<std::uint8_t, 10>& name) {
  return {name.begin(), name.end()};
}

// Both ends are inclusive. Over a block from its flag to just before its checksum this gives the
// checksum; with the checksum included it gives 0.
std::uint8_t XorOf(const std::vector<std::uint8_t>& file, std::size_t first, std::size_t last) {
  std::uint8_t x = 0;
  for (std::size_t i = first; i <= last; ++i) x ^= file[i];
  return x;
}

struct CheckCase {
  const char* text;
  TapeNameProblem problem;
};

// The rows also fix which problem wins when several could apply: eleven characters are too long
// whatever they are, and a tab among blanks still counts as an empty name.
TEST(CheckTapeName, RefusesBlankOverlongAndUnprintableNames) {
  const CheckCase cases[] = {
      {"TEAMS", TapeNameProblem::kNone},
      {"league", TapeNameProblem::kNone},
      {"  league", TapeNameProblem::kNone},
      {"ABCDEFGHIJ", TapeNameProblem::kNone},
      {"     X    ", TapeNameProblem::kNone},
      {"ABCDEFGHIJK", TapeNameProblem::kTooLong},
      {" ABCDEFGHIJ", TapeNameProblem::kTooLong},  // counted as entered, blanks included
      {"", TapeNameProblem::kEmpty},
      {"   ", TapeNameProblem::kEmpty},
      {" \t ", TapeNameProblem::kEmpty},
      {"A\nB", TapeNameProblem::kUnfitCharacter},
      {"CUP\x7F", TapeNameProblem::kUnfitCharacter},
      {"\x9D\x81", TapeNameProblem::kUnfitCharacter},        // undefined in the code page
      {"\tABCDEFGHIJ", TapeNameProblem::kTooLong},           // the length is checked first
      {"\x80\x8E\x9F\xA0\xA3\xFF", TapeNameProblem::kNone},  // printable high bytes
  };
  for (const CheckCase& c : cases) {
    EXPECT_EQ(CheckTapeName(c.text), c.problem) << '"' << c.text << '"';
  }
}

TEST(PadTapeName, PadsToTenAndRaisesOnlyAToZ) {
  // A hex escape takes in every hex digit that follows it; z and Z are none, so "\xA3z" is two
  // characters.
  const std::pair<const char*, const char*> cases[] = {
      {"TEAMS", "TEAMS     "},    {"league", "LEAGUE    "},
      {"  ab", "  AB      "},     {"abcdefghij", "ABCDEFGHIJ"},
      {"x-y_z!09", "X-Y_Z!09  "}, {"\xE9\xA3z", "\xE9\xA3Z       "},  // "é£z": only a..z change
  };
  for (const auto& [text, padded] : cases) EXPECT_EQ(Bytes(PadTapeName(text)), padded) << text;
}

TEST(WriteTapeName, WritesTheTenBytesAtTheTapeNameOnly) {
  GameImage image = NoisyImage(1);
  // Copied before the write, so that comparing whole images also shows a stray change outside the
  // ten bytes.
  GameImage expected = image;
  WriteTapeName(image, PadTapeName("league"));
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_TRUE(expected.setByte(map::kTapeName + static_cast<Address>(i),
                                 static_cast<std::uint8_t>("LEAGUE    "[i])));
  }
  EXPECT_EQ(image, expected);
}

TEST(WordSum, StartsFrom581AndKeepsSixteenBits) {
  GameImage image;
  EXPECT_EQ(WordSum(image, 0x8000, 0), 581);
  // A hundred zero words add nothing to the starting value.
  EXPECT_EQ(WordSum(image, 0x8000, 100), 581);
  EXPECT_TRUE(image.setByte(0x8000, 0x34));  // little-endian words: 0x1234, then 0xFFFF
  EXPECT_TRUE(image.setByte(0x8001, 0x12));
  EXPECT_TRUE(image.setByte(0x8002, 0xFF));
  EXPECT_TRUE(image.setByte(0x8003, 0xFF));
  EXPECT_EQ(WordSum(image, 0x8000, 1), 0x0245 + 0x1234);
  // 0x0245 + 0x1234 is 0x1479; adding 0xFFFF gives 0x11478, of which 0x1478 is kept.
  EXPECT_EQ(WordSum(image, 0x8000, 2), (0x0245 + 0x1234 + 0xFFFF) & 0xFFFF);
  // The bytes 0x12 and 0xFF at 0x8001 make the word 0xFF12, and the sum 0x10157 is kept as 0x0157.
  EXPECT_EQ(WordSum(image, 0x8001, 1), (0x0245 + 0xFF12) & 0xFFFF);  // from `start`, unaligned
}

// All RAM zero and the name TEAMS: every check value can be worked out by hand.
TEST(ExportDataTape, EmptyImageGivesTheHandWorkedBytes) {
  GameImage image;
  WriteTapeName(image, PadTapeName("TEAMS"));
  const auto file = ExportDataTape(image);
  ASSERT_EQ(file.size(), kTapeFileSize);

  // The last two bytes are the data sum, low byte first. It is still the starting 0x0245, since
  // every word summed is zero: the name lies outside the data area.
  const std::vector<std::uint8_t> header = {0x0F, 0x00, 0x00, 'T', 'E', 'A',  'M',  'S',
                                            ' ',  ' ',  ' ',  ' ', ' ', 0x8D, 0x45, 0x02};
  EXPECT_TRUE(std::equal(header.begin(), header.end(), file.begin()));
  // The checksum covers the flag to the data sum; the two length bytes are left out.
  EXPECT_EQ(file[16], XorOf(file, 2, 15));
  // 0x3843 is 14403: the flag, 14401 bytes of data and the checksum.
  EXPECT_EQ(file[17], 0x43);
  EXPECT_EQ(file[18], 0x38);
  EXPECT_EQ(file[19], 0xFF);
  // Header sum: 0x0245 + 0x4554 + 0x4D41 + 0x2053 + 0x2020 + 0x2020 + 0x458D = 0x3AFA.
  EXPECT_EQ(image.wordAt(map::kTapeHeaderSum), 0x3AFA);
  EXPECT_EQ(file[kHeaderSumInBlock], 0xFA);
  EXPECT_EQ(file[kHeaderSumInBlock + 1], 0x3A);
  // The flag and the header sum are the block's only bytes that are not zero, so the checksum
  // comes to 0x3F.
  EXPECT_EQ(file[14421], 0xFF ^ 0xFA ^ 0x3A);
}

class ExportedTape : public testing::Test {
 protected:
  void SetUp() override {
    image_ = NoisyImage(20261222);
    // The name has to be in place before the export, because the header and its sum are formed
    // from it.
    WriteTapeName(image_, PadTapeName("  league"));
    // The export also stores its marker and sums in image_, so from here on image_ is no longer
    // the plain noise.
    file_ = ExportDataTape(image_);
  }
  GameImage image_;
  std::vector<std::uint8_t> file_;
};

TEST_F(ExportedTape, HasTheTwoBlocksWithTheirLengthsFlagsAndChecksums) {
  ASSERT_EQ(file_.size(), kTapeFileSize);
  EXPECT_EQ(file_[0], 15);
  EXPECT_EQ(file_[1], 0);
  EXPECT_EQ(file_[2], 0x00);
  EXPECT_EQ(file_[13], 0x8D);
  EXPECT_EQ(file_[17] | file_[18] << 8, 14403);
  EXPECT_EQ(file_[19], 0xFF);
  EXPECT_EQ(XorOf(file_, 2, 16), 0);
  EXPECT_EQ(XorOf(file_, 19, 14421), 0);
}

TEST_F(ExportedTape, ImageHoldsTheValuesTheFileCarries) {
  const auto headerPayload = image_.range(map::kTapeName, 13);
  ASSERT_EQ(headerPayload.size(), 13u);
  EXPECT_TRUE(std::equal(headerPayload.begin(), headerPayload.end(), file_.begin() + 3));
  EXPECT_EQ(std::string(file_.begin() + 3, file_.begin() + 13), "  LEAGUE  ");
  EXPECT_EQ(image_.byteAt(map::kTapeMarker), 0x8D);
  // Six words are twelve bytes: the name, the marker and the low byte of the data sum. The data
  // sum must therefore be settled before the header sum.
  EXPECT_EQ(image_.wordAt(map::kTapeHeaderSum), WordSum(image_, map::kTapeName, 6));

  const auto data = image_.range(map::kDataAreaStart, map::kDataAreaSize);
  ASSERT_EQ(data.size(), 14401u);
  EXPECT_TRUE(std::equal(data.begin(), data.end(), file_.begin() + 20));
}

TEST_F(ExportedTape, DataSumIsFormedWithTheHeaderSumCleared) {
  GameImage cleared = NoisyImage(20261222);
  EXPECT_TRUE(cleared.setWord(map::kTapeHeaderSum, 0));
  const std::uint16_t expected = WordSum(cleared, map::kDataAreaStart, 7200);
  // Shows that the noise leaves a value in the header sum's place that matters; were it zero, the
  // test could not tell whether it had been cleared.
  EXPECT_NE(WordSum(NoisyImage(20261222), map::kDataAreaStart, 7200), expected);
  EXPECT_EQ(image_.wordAt(map::kTapeDataSum), expected);
  EXPECT_EQ(file_[14] | file_[15] << 8, expected);
}

// The second export finds the first one's header sum in the data area. Had it been added in, the
// data sum would change, and the header sum with it.
TEST_F(ExportedTape, ExportingAgainWritesAnIdenticalFile) {
  const GameImage afterFirst = image_;
  EXPECT_EQ(ExportDataTape(image_), file_);
  EXPECT_EQ(image_, afterFirst);
}

// 7200 words cover 14400 of the 14401 bytes, so the byte at kDataAreaEnd is guarded by the block's
// checksum alone.
TEST_F(ExportedTape, DataSumLeavesOutTheLastByteOfTheBlock) {
  GameImage changed = NoisyImage(20261222);
  // The complement differs from the old byte whatever that was.
  EXPECT_TRUE(changed.setByte(map::kDataAreaEnd,
                              static_cast<std::uint8_t>(~*changed.byteAt(map::kDataAreaEnd))));
  WriteTapeName(changed, PadTapeName("  league"));
  const auto other = ExportDataTape(changed);
  // These 17 bytes are the whole header block, with the data sum and its checksum.
  EXPECT_EQ(std::vector(other.begin(), other.begin() + 17),
            std::vector(file_.begin(), file_.begin() + 17));
  // The last data byte is at 20 + 14400. It alone differs among the data, so the XOR after it must
  // differ too.
  EXPECT_NE(other[14420], file_[14420]);
  EXPECT_NE(other[14421], file_[14421]);
}

}  // namespace
}  // namespace quintrell
