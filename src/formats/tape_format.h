// The Quintrell Editor — the data tape as a file of the kind its name asks for.
#pragma once

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "files/save_names.h"
#include "snapshot_format.h"

namespace quintrell {

/// The bytes of a tape file holding the blocks of `tap` (a .tap's bytes): the .tap itself, or
/// for a .tzx the same blocks as standard-speed data blocks, written with libspectrum.
[[nodiscard]] std::variant<std::vector<std::uint8_t>, FormatRefusal> TapeFileBytes(
    std::span<const std::uint8_t> tap, TapeFormat format);

}  // namespace quintrell
