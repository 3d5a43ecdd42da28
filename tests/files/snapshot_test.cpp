// The Quintrell Editor — which files are taken as a snapshot of the game.
#include "files/snapshot.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace quintrell {
namespace {

// A 48K .sna file has a 27-byte header followed by memory from 0x4000, so an address lies at
// address - 16384 + 27. For 0xE83A, which is 59450, that gives 43093.
constexpr std::size_t kMOffset = 43093;  // game address 0xE83A
constexpr std::size_t kAOffset = 43094;  // game address 0xE83B

// Builds a file of the given size with a pattern in which neighbouring bytes differ, so that a
// shifted copy would not compare equal. The two signature bytes are laid over it when given.
std::vector<std::uint8_t> FileOf(std::size_t size, std::optional<std::uint8_t> atM,
                                 std::optional<std::uint8_t> atA) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  // The size check lets callers ask for files that end before the signature, even empty ones.
  if (atM && kMOffset < size) bytes[kMOffset] = *atM;
  if (atA && kAOffset < size) bytes[kAOffset] = *atA;
  return bytes;
}

// Ties the offsets written out above to the map's own constants, so a change to either side shows
// up here first.
TEST(SnapshotAddresses, SignatureBytesLieWhereTheAddressRulePutsThem) {
  EXPECT_EQ(map::kSignatureM - map::kOffsetBase, kMOffset);
  EXPECT_EQ(map::kSignatureA - map::kOffsetBase, kAOffset);
}

struct SignatureCase {
  const char* name;
  std::uint8_t atM;
  std::uint8_t atA;
  bool accepted;
};

class SignatureTestTable : public testing::TestWithParam<SignatureCase> {};

// Runs the signature test alone and then the whole acceptance on a file of the right size, so that
// the signature is all that can decide.
TEST_P(SignatureTestTable, OneMatchingByteIsEnough) {
  const SignatureCase& c = GetParam();
  const auto bytes = FileOf(map::kSnapshotSize, c.atM, c.atA);
  EXPECT_EQ(SignatureTest(bytes), c.accepted);
  const auto result = AcceptSnapshot(bytes);
  if (c.accepted) {
    EXPECT_TRUE(std::holds_alternative<GameImage>(result));
  } else {
    // Checked first because std::get throws if the result holds an image instead.
    ASSERT_TRUE(std::holds_alternative<SnapshotRefusal>(result));
    EXPECT_EQ(std::get<SnapshotRefusal>(result), SnapshotRefusal::kNotTheGame);
  }
}

// 0x4D is M and 0x41 is A. Either is enough, but each must be in its own place: the swapped pair
// fails.
INSTANTIATE_TEST_SUITE_P(Files, SignatureTestTable,
                         testing::Values(SignatureCase{"MOnly", 0x4D, 0x00, true},
                                         SignatureCase{"AOnly", 0xFF, 0x41, true},
                                         SignatureCase{"Both", 0x4D, 0x41, true},
                                         SignatureCase{"Neither", 0x6D, 0x61,
                                                       false},  // lower case is not enough
                                         SignatureCase{"Swapped", 0x41, 0x4D, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SignatureTest, BytesTooShortToHoldTheSignatureFail) {
  EXPECT_FALSE(SignatureTest({}));
  // With 43093 bytes the last index is 43092, one short of the M, so neither letter is in the
  // file.
  EXPECT_FALSE(SignatureTest(FileOf(kMOffset, 0x4D, 0x41)));
}

TEST(AcceptSnapshot, ExactSizeBecomesTheImageByteForByte) {
  const auto bytes = FileOf(map::kSnapshotSize, 0x4D, 0x41);
  const auto result = AcceptSnapshot(bytes);
  ASSERT_TRUE(std::holds_alternative<GameImage>(result));
  const auto image = std::get<GameImage>(result).bytes();
  // Given both ends of both ranges, std::equal compares the lengths as well as the bytes.
  EXPECT_TRUE(std::equal(image.begin(), image.end(), bytes.begin(), bytes.end()));
}

TEST(AcceptSnapshot, LongerFileKeepsItsFirst49179Bytes) {
  const auto bytes = FileOf(60000, 0x4D, 0x00);
  const auto result = AcceptSnapshot(bytes);
  ASSERT_TRUE(std::holds_alternative<GameImage>(result));
  const auto image = std::get<GameImage>(result).bytes();
  // The length must be settled first, as the comparison below stops at the image's end and would
  // not notice a missing tail. Of the 60000 bytes the last 10821 are dropped.
  ASSERT_EQ(image.size(), map::kSnapshotSize);
  EXPECT_TRUE(std::equal(image.begin(), image.end(), bytes.begin()));
}

TEST(AcceptSnapshot, ShortFileIsRefusedForItsLengthBeforeItsSignature) {
  // An empty file, one that ends just after the signature, and one a single byte short. The answer
  // is the same with and without a signature, so the length is judged first.
  for (std::size_t size : {std::size_t{0}, kAOffset + 1, map::kSnapshotSize - 1}) {
    for (bool signed_ : {true, false}) {
      SCOPED_TRACE(testing::Message() << size << " bytes, signature " << signed_);
      const auto bytes = signed_ ? FileOf(size, 0x4D, 0x41) : FileOf(size, 0, 0);
      const auto result = AcceptSnapshot(bytes);
      ASSERT_TRUE(std::holds_alternative<SnapshotRefusal>(result));
      EXPECT_EQ(std::get<SnapshotRefusal>(result), SnapshotRefusal::kTooShort);
    }
  }
}

TEST(RefusalText, NotTheGameIsTheEditorsOwnText) {
  // The length is passed but plays no part in this text.
  EXPECT_EQ(RefusalText(SnapshotRefusal::kNotTheGame, map::kSnapshotSize),
            "Not a Quintrell Snapshot!");
}

// Lengths are grouped in thousands, and a length of 1 takes the singular "byte".
TEST(RefusalText, TooShortNamesTheLengthFoundAndTheLengthNeeded) {
  EXPECT_EQ(RefusalText(SnapshotRefusal::kTooShort, 1000),
            "The file is 1,000 bytes long; a 48K snapshot has 49,179 bytes.");
  EXPECT_EQ(RefusalText(SnapshotRefusal::kTooShort, 1),
            "The file is 1 byte long; a 48K snapshot has 49,179 bytes.");
  EXPECT_EQ(RefusalText(SnapshotRefusal::kTooShort, 49178),
            "The file is 49,178 bytes long; a 48K snapshot has 49,179 bytes.");
}

}  // namespace
}  // namespace quintrell
