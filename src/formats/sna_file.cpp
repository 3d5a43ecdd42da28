// The Quintrell Editor — the game's own snapshot file, the .sna, read and written without the
// library of emulators' formats.
#include "sna_file.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "files/snapshot.h"
#include "image/memory_map.h"

namespace quintrell {
namespace {

constexpr std::size_t kPageSize = 0x4000;

// The lengths of a 128K .sna: one page fewer when the page at 0xC000 is 2 or 5 (it is then in
// the file only once), else all eight.
constexpr std::size_t kSna128Short = map::kSnapshotSize + 4 + 5 * kPageSize;
constexpr std::size_t kSna128Long = map::kSnapshotSize + 4 + 6 * kPageSize;

constexpr std::string_view kSzxMark = "ZXST";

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
