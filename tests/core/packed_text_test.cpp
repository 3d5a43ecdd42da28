// The Quintrell Editor — the packed 5-bit text: bit layout, alphabet, both decoders.
#include "image/packed_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintrell {
namespace {

// Checks the text format that packs characters as 5-bit codes, in a fixed ten-byte field for club
// names and behind a length byte for player names. Encoders are compared with bytes worked out by
// hand, and decoders run on images holding such bytes, so the two directions are tested apart as
// well as in round trips. The rest covers the alphabet, the length limits, texts that leave memory
// and the trimming that removes padding. Player texts sit at this address, far from both ends of
// RAM.
constexpr Address kRecord = 0x8000;

// A length-prefixed text at kRecord: the byte N, then `stream`.
GameImage ImageWithText(std::uint8_t n, const std::vector<std::uint8_t>& stream) {
  GameImage image;
  EXPECT_TRUE(image.setByte(kRecord, n));
  // An empty stream has to count as a successful write, since the length cases include n = 0.
  EXPECT_TRUE(image.setRange(kRecord + 1, stream));
  return image;
}

TEST(PackedTextTest, ClubNameAbcPacksIntoItsTenBytesAndReadsBackPadded) {
  // A, B and C are 00001, 00010 and 00011; joined and cut into bytes they read 00001000 10000110,
  // which is 0x08 0x86.
  const std::array<std::uint8_t, 10> expected{0x08, 0x86, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(EncodeTeamName("ABC"), expected);

  GameImage image;
  EXPECT_TRUE(image.setRange(0x6400 + 1, expected));
  // Ten bytes hold 80 bits and so always 16 codes; unused ones are 0 and decode as spaces.
  EXPECT_EQ(ProcessTeamName(image, 0x6400), "ABC" + std::string(13, ' '));
}

TEST(PackedTextTest, CodesFillTheStreamMostSignificantBitFirst) {
  // Eight codes of 31 fill five bytes; a ninth starts the next group at bit 7.
  const auto full = EncodeTeamName("---------");
  const std::array<std::uint8_t, 10> expected{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF8, 0, 0, 0, 0};
  EXPECT_EQ(full, expected);
  // Each position of the group of eight, with a single set code bit pattern 10001 ("Q").
  const std::array<std::uint8_t, 10> q8{0x8C, 0x63, 0x18, 0xC6, 0x31, 0, 0, 0, 0, 0};
  // Repeating 10001 gives 10001100 01100011 00011000 11000110 00110001, so the codes meet the byte
  // borders at each possible offset.
  EXPECT_EQ(EncodeTeamName("QQQQQQQQ"), q8);
}

TEST(PackedTextTest, SixCharacterNameTakesFourBytesWithTheLastTwoBitsClear) {
  ASSERT_EQ(PackedLength(6), 4);
  const auto packed = EncodePlayerName("------");
  EXPECT_EQ(packed[0], 0xFF);
  EXPECT_EQ(packed[2], 0xFF);
  // Six codes make 30 bits, which leaves the two lowest of the 32 unused.
  EXPECT_EQ(packed[3], 0xFC);
  EXPECT_EQ(packed[4], 0x00);
}

// Names of every length: N = ceil(5 × characters ÷ 8), and decoding yields floor(8N ÷ 5)
// characters, so names of 2, 5, 7 and 10 characters come back with one extra space.
TEST(PackedTextTest, PlayerNamesOfEveryLengthRoundTrip) {
  const std::string letters = "ABCDEFGHIJKL";
  for (int length = 1; length <= 12; ++length) {
    SCOPED_TRACE(length);
    const std::string name = letters.substr(0, static_cast<std::size_t>(length));
    const int n = PackedLength(length);
    const auto packed = EncodePlayerName(name);
    const GameImage image =
        ImageWithText(static_cast<std::uint8_t>(n),
                      std::vector<std::uint8_t>(packed.begin(), packed.begin() + n));
    // The extra character appears when the padding has room for another code: 5 characters need 25
    // bits, so N = 4, and 32 bits hold 6 codes. The decoder sees only N and cannot tell padding
    // from a space, so callers that want the exact name must trim it.
    const bool extraSpace = length == 2 || length == 5 || length == 7 || length == 10;
    EXPECT_EQ(DecodePlayerName(image, kRecord, n, false), extraSpace ? name + " " : name);
    EXPECT_EQ(TrimRight(DecodePlayerName(image, kRecord, n, false)), name);
  }
  EXPECT_EQ(PackedLength(1), 1);
  EXPECT_EQ(PackedLength(12), 8);
}

struct LengthCase {
  int n;
  bool longTextMode;
  std::size_t characters;
};

class DecodeLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(DecodeLengthTest, StopsAtTheModesLimit) {
  const auto [n, longTextMode, characters] = GetParam();
  const GameImage image = ImageWithText(
      static_cast<std::uint8_t>(n), std::vector<std::uint8_t>(static_cast<std::size_t>(n), 0xFF));
  EXPECT_EQ(DecodePlayerName(image, kRecord, n, longTextMode), std::string(characters, '-'));
}

// A text of n bytes holds floor(8n ÷ 5) codes, cut at 12 normally and at 38 in long text mode.
// Nine bytes hold 14, so the modes differ from there on; 24 bytes reach 38 exactly, and 30 bytes,
// with room for 48, are cut.
INSTANTIATE_TEST_SUITE_P(Limits, DecodeLengthTest,
                         ::testing::Values(LengthCase{0, false, 0}, LengthCase{0, true, 0},
                                           LengthCase{1, false, 1}, LengthCase{8, false, 12},
                                           LengthCase{8, true, 12}, LengthCase{9, false, 12},
                                           LengthCase{9, true, 14}, LengthCase{24, true, 38},
                                           LengthCase{30, true, 38}, LengthCase{30, false, 12}));

struct CodeCase {
  char character;
  std::uint8_t code;
};

class CharToPackedCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CharToPackedCodeTest, GivesTheGamesCode) {
  EXPECT_EQ(CharToPackedCode(GetParam().character), GetParam().code);
}

// Codes 27 to 31 can each be reached from more than one character, for example '[' as well as 'c'.
// Other lower-case letters have no code and give 0, the same as a space. The characters from
// '\x80' up are negative where char is signed, so they must not be used as an index unconverted.
INSTANTIATE_TEST_SUITE_P(Alphabet, CharToPackedCodeTest,
                         ::testing::Values(CodeCase{' ', 0}, CodeCase{'A', 1}, CodeCase{'C', 3},
                                           CodeCase{'Z', 26}, CodeCase{'c', 27}, CodeCase{'.', 28},
                                           CodeCase{'`', 29}, CodeCase{kPoundSign, 29},
                                           CodeCase{'\'', 30}, CodeCase{'-', 31}, CodeCase{'[', 27},
                                           CodeCase{'\\', 28}, CodeCase{']', 29}, CodeCase{'^', 30},
                                           CodeCase{'_', 31}, CodeCase{'0', 0}, CodeCase{'9', 0},
                                           CodeCase{'&', 0}, CodeCase{'@', 0}, CodeCase{'!', 0},
                                           CodeCase{'a', 0}, CodeCase{'z', 0}, CodeCase{'{', 0},
                                           CodeCase{'\x7F', 0}, CodeCase{'\x80', 0},
                                           CodeCase{'\xE9', 0}, CodeCase{'\xFF', 0}));

TEST(PackedTextTest, CharactersWithoutACodeAreStoredAsSpacesWithoutDisturbingNeighbours) {
  GameImage image;
  EXPECT_TRUE(image.setRange(0x6401, EncodeTeamName("A1&B")));
  EXPECT_EQ(Trim(ProcessTeamName(image, 0x6400)), "A  B");
  // The escape \xE9 ends by itself here, because Z is not a hex digit.
  EXPECT_TRUE(image.setRange(0x6401, EncodeTeamName("MxcD{E\xE9Z")));
  EXPECT_EQ(Trim(ProcessTeamName(image, 0x6400)), "M cD E Z");
}

TEST(PackedTextTest, BacktickAndRightBracketAreBothStoredAsPound) {
  const std::string pound(1, kPoundSign);
  GameImage image;
  EXPECT_TRUE(image.setRange(0x6401, EncodeTeamName("`]" + pound)));
  // Three different characters share code 29, so decoding cannot tell which one was typed.
  EXPECT_EQ(Trim(ProcessTeamName(image, 0x6400)), pound + pound + pound);
}

TEST(PackedTextTest, DecodingThenEncodingGivesTheSameBytes) {
  // Every one of the 32 codes, in two club names, and a few dense byte patterns.
  std::string all;
  for (int code = 0; code < 32; ++code) AppendPackedCode(all, code);
  ASSERT_EQ(all.size(), 32u);
  EXPECT_EQ(all.substr(27), std::string("c.") + kPoundSign + "'-");

  // Sixteen codes fill the ten bytes without a spare bit, so two names cover the whole alphabet.
  for (const std::string& text : {all.substr(0, 16), all.substr(16, 16)}) {
    const auto bytes = EncodeTeamName(text);
    GameImage image;
    EXPECT_TRUE(image.setRange(0x6401, bytes));
    EXPECT_EQ(ProcessTeamName(image, 0x6400), text);
    EXPECT_EQ(EncodeTeamName(ProcessTeamName(image, 0x6400)), bytes);
  }
  // Any ten bytes are a valid club name, because each 5-bit value has a character that encodes
  // back to the same value. Saving a name that was not edited therefore leaves its bytes
  // unchanged.
  for (const std::uint8_t pattern : std::array<std::uint8_t, 5>{0xFF, 0xA5, 0x5A, 0x3C, 0xE8}) {
    const std::array<std::uint8_t, 10> bytes{pattern, pattern, pattern, pattern, pattern,
                                             pattern, pattern, pattern, pattern, pattern};
    GameImage image;
    EXPECT_TRUE(image.setRange(0x6401, bytes));
    EXPECT_EQ(EncodeTeamName(ProcessTeamName(image, 0x6400)), bytes) << int{pattern};
  }
  // A player name with "£": 12 characters, N = 8.
  const std::string name = std::string("McD") + kPoundSign + "'S-A.B Z";
  const auto packed = EncodePlayerName(name);
  const GameImage image = ImageWithText(8, std::vector<std::uint8_t>(packed.begin(), packed.end()));
  EXPECT_EQ(DecodePlayerName(image, kRecord, 8, false), name);
  // The 12 codes use 60 of 64 bits; the bytes match again because the encoder leaves the last four
  // bits clear.
  EXPECT_EQ(EncodePlayerName(DecodePlayerName(image, kRecord, 8, false)), packed);
}

TEST(PackedTextTest, EncodersIgnoreCharactersBeyondTheirLimit) {
  EXPECT_EQ(EncodeTeamName("ABCDEFGHIJKLMNOPQRS"), EncodeTeamName("ABCDEFGHIJKLMNOP"));
  EXPECT_EQ(EncodePlayerName("ABCDEFGHIJKLMN"), EncodePlayerName("ABCDEFGHIJKL"));
  // A thirteenth code would start in these four bits, so they show that it was dropped.
  EXPECT_EQ(EncodePlayerName("ABCDEFGHIJKL")[7] & 0x0F, 0);
}

TEST(PackedTextTest, AppendPackedCodeIgnoresValuesOutsideTheAlphabet) {
  std::string buffer = "X";
  AppendPackedCode(buffer, 32);
  AppendPackedCode(buffer, -1);
  AppendPackedCode(buffer, 255);
  EXPECT_EQ(buffer, "X");
}

TEST(PackedTextTest, TextsRunningOutOfMemoryReadAsSpaces) {
  GameImage image;
  EXPECT_TRUE(image.setRange(0xFFF8 + 1, std::vector<std::uint8_t>(7, 0xFF)));  // 0xFFF9..0xFFFF
  // Club name bytes 0xFFF9..0x10002: 7 bytes inside memory (11 whole codes and one bit), the
  // rest outside.
  EXPECT_EQ(ProcessTeamName(image, 0xFFF8), std::string(11, '-') + "P    ");
  EXPECT_EQ(ProcessTeamName(image, 0), std::string(16, ' '));
  EXPECT_EQ(DecodePlayerName(image, 0xFFFF, 8, false), std::string(12, ' '));
  // This text starts at 0x4000, inside RAM, and its spaces come from the zeros of the blank image.
  EXPECT_EQ(DecodePlayerName(image, 0x3FFF, 30, true), std::string(38, ' '));
}

TEST(PackedTextTest, TrimRemovesSpacesOnly) {
  EXPECT_EQ(Trim("  AB C  "), "AB C");
  EXPECT_EQ(TrimRight("  AB C  "), "  AB C");
  // Sixteen spaces are what an empty club name decodes to, so trimming must be able to leave
  // nothing.
  EXPECT_EQ(Trim("                "), "");
  EXPECT_EQ(TrimRight("   "), "");
  EXPECT_EQ(Trim(""), "");
  EXPECT_EQ(Trim("-A-"), "-A-");
}

}  // namespace
}  // namespace quintrell
