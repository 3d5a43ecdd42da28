// The Quintrell Editor — the game's own snapshot file, the .sna, read and written without the
// library of emulators' formats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "snapshot_format.h"

namespace quintrell {

/// The name ends in ".sna", in any case.
[[nodiscard]] bool HasSnaExtension(std::string_view name);

/// The length of a 48K .sna or of a 128K one.
[[nodiscard]] bool HasSnaLength(std::size_t size);

/// The file starts with an .szx's mark, "ZXST". Without a name, it is the only mark by which
/// libspectrum tells a file to be an .szx: a file without it is never one by its content.
[[nodiscard]] bool HasSzxMark(std::span<const std::uint8_t> bytes);

/// A .sna as the editor has always read it; a 128K one keeps what follows its 48K.
[[nodiscard]] std::variant<LoadedSnapshot, FormatRefusal> ReadSnaFile(
    std::span<const std::uint8_t> bytes);

/// The bytes of a .sna loaded from a .sna: the image's bytes and the kept ones, as they were.
[[nodiscard]] std::vector<std::uint8_t> SnaFileBytes(const GameImage& image,
                                                     const SnapshotOrigin& origin);

}  // namespace quintrell
