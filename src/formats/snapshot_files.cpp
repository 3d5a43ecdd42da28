// The Quintrell Editor — snapshot and tape files: a .sna read or written as a .sna, and a .tap,
// here; every other file through the format library, which is loaded only then.
#include "format_dispatch.h"
#include "library_formats.h"
#include "library_version.h"
#include "sna_file.h"
#include "snapshot_format.h"
#include "tape_format.h"

namespace quintrell {
namespace {

// A file named .sna with a .sna's length is a .sna, unless its content makes it an .szx: the
// program decides it as the library's own reading decides it, without loading the library.
bool IsPlainSna(std::span<const std::uint8_t> fileBytes, std::string_view fileName) {
  return !HasSzxMark(fileBytes) && HasSnaExtension(fileName) && HasSnaLength(fileBytes.size());
}

}  // namespace

std::variant<LoadedSnapshot, FormatRefusal> ReadSnapshot(std::span<const std::uint8_t> fileBytes,
                                                         std::string_view fileName) {
  if (IsPlainSna(fileBytes, fileName)) return ReadSnaFile(fileBytes);
  const FormatLibraryUse& library = UseFormatLibrary();
  if (library.functions == nullptr) return FormatRefusal{library.reason};
  return library.functions->readSnapshot(fileBytes, fileName);
}

std::variant<std::vector<std::uint8_t>, FormatRefusal> WriteSnapshot(const GameImage& image,
                                                                     const SnapshotOrigin& origin,
                                                                     SnapshotFormat format) {
  if (format == SnapshotFormat::kSna && origin.format == SnapshotFormat::kSna) {
    return SnaFileBytes(image, origin);
  }
  const FormatLibraryUse& library = UseFormatLibrary();
  if (library.functions == nullptr) return FormatRefusal{library.reason};
  return library.functions->writeSnapshot(image, origin, format);
}

std::variant<std::vector<std::uint8_t>, FormatRefusal> TapeFileBytes(
    std::span<const std::uint8_t> tap, TapeFormat format) {
  if (format == TapeFormat::kTap) return std::vector<std::uint8_t>(tap.begin(), tap.end());
  const FormatLibraryUse& library = UseFormatLibrary();
  if (library.functions == nullptr) return FormatRefusal{library.reason};
  return library.functions->tapeFileBytes(tap, format);
}

std::string FormatLibraryVersion() {
  const FormatLibraryUse& library = UseFormatLibrary();
  return library.functions == nullptr ? std::string() : library.functions->version();
}

}  // namespace quintrell
