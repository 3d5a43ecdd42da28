// The Quintrell Editor — what the format library offers: the snapshot and tape files of the
// formats read and written through libspectrum, as one table of functions. The programs load
// the library as a module (quintrell-formats.so) when a file first needs it; the tests and the
// fuzz targets link it in.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "snapshot_format.h"
#include "tape_format.h"

namespace quintrell {
namespace library {

/// ReadSnapshot, WriteSnapshot and TapeFileBytes, for every file of every format: those of the
/// front ends (snapshot_format.h, tape_format.h) hand a file here when it is not a .sna read
/// or written as a .sna, or a .tap.
[[nodiscard]] std::variant<LoadedSnapshot, FormatRefusal> ReadSnapshot(
    std::span<const std::uint8_t> fileBytes, std::string_view fileName);
[[nodiscard]] std::variant<std::vector<std::uint8_t>, FormatRefusal> WriteSnapshot(
    const GameImage& image, const SnapshotOrigin& origin, SnapshotFormat format);
[[nodiscard]] std::variant<std::vector<std::uint8_t>, FormatRefusal> TapeFileBytes(
    std::span<const std::uint8_t> tap, TapeFormat format);

/// FormatLibraryVersion (library_version.h).
[[nodiscard]] std::string FormatLibraryVersion();

}  // namespace library

/// The format library's functions. The module and the programs are built together from one
/// tree; `interface` changes whenever this table or a type it passes does.
struct FormatLibrary {
  int interface = 0;
  decltype(&library::ReadSnapshot) readSnapshot = nullptr;
  decltype(&library::WriteSnapshot) writeSnapshot = nullptr;
  decltype(&library::TapeFileBytes) tapeFileBytes = nullptr;
  decltype(&library::FormatLibraryVersion) version = nullptr;
};

inline constexpr int kFormatLibraryInterface = 1;

namespace library {

/// The table of this library's functions.
[[nodiscard]] const FormatLibrary& Functions();

}  // namespace library
}  // namespace quintrell

/// The module's one exported symbol: the table, for dlsym.
#define QUINTRELL_FORMAT_LIBRARY_ENTRY "quintrell_format_library"
