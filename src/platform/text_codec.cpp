// The Quintrell Editor — Windows-1252 texts of the core at the Qt edge.
#include "text_codec.h"

#include <QList>
#include <array>
#include <cstdint>

namespace quintrell {
namespace {

// Bytes 0x80..0x9F. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) stand for the control characters of the same number, so that every byte survives a
// round trip.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

constexpr char kUnmappable = '?';
constexpr char32_t kNoCode = 0xFFFFFFFF;

// The byte of a character, or kNoCode.
char32_t ByteOf(char32_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return code;
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == code) return static_cast<char32_t>(0x80 + i);
  }
  return kNoCode;
}

char ToByte(char32_t code) {
  const char32_t byte = ByteOf(code);
  return byte == kNoCode ? kUnmappable : static_cast<char>(byte);
}

}  // namespace

char16_t FromCp1252(std::uint8_t byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

QString FromCp1252(std::string_view text) {
  QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  QChar* next = out.data();
  for (char c : text) *next++ = QChar(FromCp1252(static_cast<std::uint8_t>(c)));
  return out;
}

std::string ToCp1252(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (char32_t code : text.toUcs4()) out.push_back(ToByte(code));
  return out;
}

std::optional<std::string> ToCp1252Exactly(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (char32_t code : text.toUcs4()) {
    const char32_t byte = ByteOf(code);
    if (byte == kNoCode) return std::nullopt;
    out.push_back(static_cast<char>(byte));
  }
  return out;
}

}  // namespace quintrell
