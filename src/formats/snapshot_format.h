// The Quintrell Editor — snapshot files of every kind the editor opens, to and from the image.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "files/save_names.h"
#include "image/game_image.h"

namespace quintrell {

/// What a snapshot file holds besides the image the game sees, kept untouched for its save.
struct SnapshotOrigin {
  /// The kind of file that was read.
  SnapshotFormat format = SnapshotFormat::kSna;
  /// For a .sna the bytes after its first 49,179 (a 128K .sna's other pages and paging), empty
  /// for a 48K one; for a .z80 or .szx the whole file, which the save reads again.
  std::vector<std::uint8_t> kept;
  /// The snapshot is of a 128K machine: its 48K is pages 5, 2 and the page at 0xC000.
  bool memory128 = false;
};

/// A file as the editor loads it: the 49,179-byte image (the 27-byte .sna header and the 48K
/// the game sees) and what the file holds besides.
struct LoadedSnapshot {
  GameImage image;
  SnapshotOrigin origin;
};

/// A file refused, or a save that cannot be written, as one sentence (Windows-1252).
struct FormatRefusal {
  std::string reason;
  /// libspectrum could not read the file as the format it seemed to be.
  bool unreadable = false;
};

/// Reads a snapshot file's bytes. A .z80 or .szx (told by libspectrum from the content and the
/// name) is read with libspectrum and shown as a 48K .sna shows it: the header from the
/// registers (for a 48K machine with the PC pushed below the SP, as a .sna keeps it) and the
/// game's 48K. Every other file goes the way of a .sna: at least 49,179 bytes that pass the
/// signature test. A 48K or 128K machine is taken; a 16K machine, memory paged so that the
/// game's 48K is not in view, a file libspectrum cannot read and a file that fails the
/// signature test are refused.
[[nodiscard]] std::variant<LoadedSnapshot, FormatRefusal> ReadSnapshot(
    std::span<const std::uint8_t> fileBytes, std::string_view fileName);

/// The bytes of a file of `format` holding the image, with everything else the loaded file
/// held. A .sna of a .sna is the image's bytes and the kept ones, as they were; every other
/// pair goes through libspectrum, from the loaded snapshot with the bytes of the image's 48K
/// that changed put back (the registers are those the file held: the image's header is never
/// edited). A save that would lose a major part of the snapshot (a
/// .sna cannot hold a 128K machine's sound chip) is refused.
[[nodiscard]] std::variant<std::vector<std::uint8_t>, FormatRefusal> WriteSnapshot(
    const GameImage& image, const SnapshotOrigin& origin, SnapshotFormat format);

/// ".sna", ".z80" or ".szx".
[[nodiscard]] std::string_view ExtensionOf(SnapshotFormat format);

}  // namespace quintrell
