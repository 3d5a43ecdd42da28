// The Quintrell Editor — the game's own snapshot file, the .sna, read and written without the
// library of emulators' formats.
#include "sna_file.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "files/snapshot.h"
#include "image/memory_map.h"

namespace quintrell {
namespace {

constexpr std::size_t kPageSize = 0x4000;

// The lengths of a 128K .sna: after the 48K, the other five pages when the page at 0xC000 is
// none of 2 and 5, else the other six (the page at 0xC000 is then in the file twice).
constexpr std::size_t kSna128Short = map::kSnapshotSize + 4 + 5 * kPageSize;
constexpr std::size_t kSna128Long = map::kSnapshotSize + 4 + 6 * kPageSize;

constexpr std::string_view kSzxMark = "ZXST";

// A 128K .sna holds the page at 0xC000 among its other pages, unless it is 2 or 5, which its
// 48K holds already (and then at 0xC000 the same bytes again): a file whose paging disagrees
// with its length or whose two copies differ cannot be read by the library, so neither shown
// nor saved in another format.
std::optional<std::string> MismatchedPaging(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kSna128Short && bytes.size() != kSna128Long) return std::nullopt;
  const int top = bytes[map::kSnapshotSize + 2] & 0x07;
  const bool shownTwice = top == 2 || top == 5;
  if (shownTwice && bytes.size() == kSna128Short) {
    return "The 128K snapshot's paging puts page " + std::to_string(top) +
           " at 0xC000, but the file has the length of one that puts another page there, so "
           "it is not read.";
  }
  if (shownTwice) {
    const auto copy = bytes.begin() + map::kHeaderSize + (top == 5 ? 0 : kPageSize);
    const auto atTop = bytes.begin() + map::kHeaderSize + 2 * kPageSize;
    if (!std::equal(copy, copy + kPageSize, atTop)) {
      return "The 128K snapshot holds page " + std::to_string(top) +
             " twice, with different bytes, so it is not read.";
    }
  }
  return std::nullopt;
}

}  // namespace

bool HasSnaExtension(std::string_view name) {
  if (name.size() < 4) return false;
  std::string end(name.substr(name.size() - 4));
  std::transform(end.begin(), end.end(), end.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return end == ".sna";
}

bool HasSnaLength(std::size_t size) {
  return size == map::kSnapshotSize || size == kSna128Short || size == kSna128Long;
}

bool HasSzxMark(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= kSzxMark.size() &&
         std::equal(
             kSzxMark.begin(), kSzxMark.end(), bytes.begin(),
             [](char mark, std::uint8_t byte) { return static_cast<std::uint8_t>(mark) == byte; });
}

std::variant<LoadedSnapshot, FormatRefusal> ReadSnaFile(std::span<const std::uint8_t> bytes) {
  auto accepted = AcceptSnapshot(bytes);
  if (const auto* refusal = std::get_if<SnapshotRefusal>(&accepted)) {
    return FormatRefusal{RefusalText(*refusal, bytes.size())};
  }
  if (std::optional<std::string> refusal = MismatchedPaging(bytes)) {
    return FormatRefusal{*refusal};
  }
  LoadedSnapshot loaded{std::move(std::get<GameImage>(accepted)), {}};
  if (bytes.size() == kSna128Short || bytes.size() == kSna128Long) {
    loaded.origin.kept.assign(bytes.begin() + map::kSnapshotSize, bytes.end());
    loaded.origin.memory128 = true;
  }
  return loaded;
}

std::vector<std::uint8_t> SnaFileBytes(const GameImage& image, const SnapshotOrigin& origin) {
  std::vector<std::uint8_t> file(image.bytes().begin(), image.bytes().end());
  file.insert(file.end(), origin.kept.begin(), origin.kept.end());
  return file;
}

std::string_view ExtensionOf(SnapshotFormat format) {
  switch (format) {
    case SnapshotFormat::kZ80:
      return ".z80";
    case SnapshotFormat::kSzx:
      return ".szx";
    case SnapshotFormat::kSna:
      break;
  }
  return ".sna";
}

}  // namespace quintrell
