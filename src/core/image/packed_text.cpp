// The Quintrell Editor — the game's packed 5-bit text.
#include "image/packed_text.h"

#include <algorithm>
#include <span>

namespace quintrell {

namespace {

constexpr int kCodeBits = 5;
constexpr int kMaxCode = 31;

// Code i of the stream whose first byte is at `first`: stream bits 5i..5i+4, most significant
// bit first, taken from one byte or from two neighbouring ones. Bytes outside memory read as 0.
int CodeAt(const GameImage& image, Address first, int i) {
  const int p = kCodeBits * i;
  const Address j = static_cast<Address>(p / 8);
  const int s = p % 8;
  const int bj = image.byteOr0(first + j);
  if (s <= 3) return (bj >> (3 - s)) & kMaxCode;
  const int next = image.byteOr0(first + j + 1);
  return ((bj << (s - 3)) | (next >> (11 - s))) & kMaxCode;
}

// Places `code` into stream bits 5i..5i+4 of a zeroed buffer, high bit first.
void PlaceCode(std::span<std::uint8_t> stream, int i, std::uint8_t code) {
  for (int b = 0; b < kCodeBits; ++b) {
    if (((code >> (kCodeBits - 1 - b)) & 1) == 0) continue;
    const int q = kCodeBits * i + b;
    stream[static_cast<std::size_t>(q / 8)] |= static_cast<std::uint8_t>(0x80 >> (q % 8));
  }
}

template <std::size_t Bytes>
std::array<std::uint8_t, Bytes> Encode(std::string_view text, std::size_t maxCharacters) {
  std::array<std::uint8_t, Bytes> stream{};
  const std::size_t count = std::min(text.size(), maxCharacters);
  for (std::size_t i = 0; i < count; ++i) {
    PlaceCode(stream, static_cast<int>(i), CharToPackedCode(text[i]));
  }
  return stream;
}

}  // namespace

std::string StoredText(std::string_view text) {
  std::string stored;
  stored.reserve(text.size());
  for (const char c : text) AppendPackedCode(stored, CharToPackedCode(c));
  return stored;
}

void AppendPackedCode(std::string& nameBuffer, int code) {
  if (code < 0 || code > kMaxCode) return;
  if (code == 0) {
    nameBuffer += ' ';
  } else if (code <= 26) {
    nameBuffer += static_cast<char>('A' + code - 1);
  } else {
    static constexpr char kPunctuation[] = {'c', '.', kPoundSign, '\'', '-'};
    nameBuffer += kPunctuation[code - 27];
  }
}

std::string ProcessTeamName(const GameImage& image, Address textAddress) {
  std::string nameBuffer;
  for (int i = 0; i < team_record::kNameCharacters; ++i) {
    AppendPackedCode(nameBuffer, CodeAt(image, textAddress + team_record::kName, i));
  }
  return nameBuffer;
}

std::string DecodePlayerName(const GameImage& image, Address recordAddress, int n,
                             bool longTextMode) {
  std::string nameBuffer;
  if (n <= 0) return nameBuffer;
  const int limit = longTextMode ? kLongTextCharacters : kShortTextCharacters;
  const int k = std::min(8 * n / kCodeBits, limit);
  for (int i = 0; i < k; ++i) AppendPackedCode(nameBuffer, CodeAt(image, recordAddress + 1, i));
  return nameBuffer;
}

std::uint8_t CharToPackedCode(char c) {
  const auto value = static_cast<unsigned char>(c);
  switch (value) {
    case '\'':
      return 30;
    case '-':
      return 31;
    case '.':
      return 28;
    case 'c':
      return 27;
    case '`':
    case static_cast<unsigned char>(kPoundSign):
      return 29;
    default:
      break;
  }
  if (value >= 'A' && value <= '_') return static_cast<std::uint8_t>(value - 64);
  // Space, digits and other punctuation below "A", and every character above "_" without a
  // code of its own, are stored as a space.
  return 0;
}

std::array<std::uint8_t, team_record::kNameBytes> EncodeTeamName(std::string_view teamNameText) {
  return Encode<team_record::kNameBytes>(teamNameText, team_record::kNameCharacters);
}

std::array<std::uint8_t, 8> EncodePlayerName(std::string_view playerNameText) {
  return Encode<player_record::kMaxNameBytes>(playerNameText, player_record::kMaxNameCharacters);
}

std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string TrimRight(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  if (last == std::string_view::npos) return {};
  return std::string(text.substr(0, last + 1));
}

}  // namespace quintrell
