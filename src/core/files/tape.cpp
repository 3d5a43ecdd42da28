// The Quintrell Editor — the data tape: its name, check sums and bytes.
#include "files/tape.h"

namespace quintrell {
namespace {

// Checks and pads a tape name, then builds the tape file from the image. A name passes through
// CheckTapeName, PadTapeName and WriteTapeName before ExportDataTape, which reads it back from the
// image. The export also stores its check sums there, so the image and the file carry the same
// values.
constexpr std::uint16_t kWordSumStart = 581;
// The area has an odd size, so its last byte falls outside the sum: (14,401 - 1) / 2 = 7,200
// words.
constexpr int kDataSumWords = static_cast<int>((map::kDataAreaSize - 1) / 2);  // 7,200
constexpr int kHeaderSumWords = 6;  // the name, the marker and the data sum's low byte
constexpr std::size_t kHeaderPayloadSize = map::kTapeNameSize + 3;  // 13
constexpr std::uint8_t kHeaderFlag = 0x00;
constexpr std::uint8_t kDataFlag = 0xFF;

// Spaces, tabs and other control characters count as blanks around a name.
constexpr bool IsBlank(char c) {
  // Without the cast, a byte such as 0xE9 would be negative where char is signed and would count
  // as a blank.
  return static_cast<unsigned char>(c) <= ' ';
}

void AppendWord(std::vector<std::uint8_t>& out, std::size_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// A standard tape block: the length of what follows, the flag, the payload, the xor checksum.
void AppendBlock(std::vector<std::uint8_t>& out, std::uint8_t flag,
                 std::span<const std::uint8_t> payload) {
  // The length also counts the flag and the checksum: 13 payload bytes give 15.
  AppendWord(out, payload.size() + 2);
  out.push_back(flag);
  std::uint8_t check = flag;
  for (std::uint8_t b : payload) {
    out.push_back(b);
    check ^= b;
  }
  out.push_back(check);
}

}  // namespace

bool TapeNameCanHold(std::uint8_t byte) {
  if (byte < 0x20 || byte == 0x7F) return false;
  return byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 && byte != 0x9D;
}

TapeNameProblem CheckTapeName(std::string_view text) {
  bool allBlank = true;
  for (char c : text) allBlank = allBlank && IsBlank(c);
  // Empty text ends here too, and eleven spaces are reported as empty, not as too long.
  if (allBlank) return TapeNameProblem::kEmpty;
  if (text.size() > static_cast<std::size_t>(kMaxTapeNameLength)) return TapeNameProblem::kTooLong;
  for (char c : text) {
    if (!TapeNameCanHold(static_cast<std::uint8_t>(c))) return TapeNameProblem::kUnfitCharacter;
  }
  return TapeNameProblem::kNone;
}

std::array<std::uint8_t, map::kTapeNameSize> PadTapeName(std::string_view text) {
  std::array<std::uint8_t, map::kTapeNameSize> name{};
  name.fill(static_cast<std::uint8_t>(' '));
  // Text past the tenth byte is dropped; "Cup 1" becomes "CUP 1" and five spaces.
  for (std::size_t i = 0; i < name.size() && i < text.size(); ++i) {
    const auto c = static_cast<std::uint8_t>(text[i]);
    name[i] = (c >= 'a' && c <= 'z') ? static_cast<std::uint8_t>(c - 'a' + 'A') : c;
  }
  return name;
}

void WriteTapeName(GameImage& image, const std::array<std::uint8_t, map::kTapeNameSize>& name) {
  image.setFixedRange(map::kTapeName, std::span(name));
}

std::uint16_t WordSum(const GameImage& image, Address start, int count) {
  std::uint16_t sum = kWordSumStart;
  for (int k = 0; k < count; ++k) {
    // The cast wraps the sum at 65,536: 581 + 0xFFFF gives 580.
    sum = static_cast<std::uint16_t>(sum + image.wordOr0(start + 2 * static_cast<Address>(k)));
  }
  return sum;
}

std::vector<std::uint8_t> ExportDataTape(GameImage& image) {
  image.setFixedByte(map::kTapeMarker, map::kTapeMarkerValue);
  // The header sum lies inside the data area, so a value left from an earlier export would change
  // the data sum.
  image.setFixedWord(map::kTapeHeaderSum, 0);
  image.setFixedWord(map::kTapeDataSum, WordSum(image, map::kDataAreaStart, kDataSumWords));

  std::vector<std::uint8_t> file;
  file.reserve(kTapeFileSize);
  // The data sum must already be stored, as this payload ends with it.
  AppendBlock(file, kHeaderFlag, image.range(map::kTapeName, kHeaderPayloadSize));

  // Must come before the data block is copied, which carries this sum to the file.
  image.setFixedWord(map::kTapeHeaderSum, WordSum(image, map::kTapeName, kHeaderSumWords));
  AppendBlock(file, kDataFlag, image.range(map::kDataAreaStart, map::kDataAreaSize));
  return file;
}

}  // namespace quintrell
