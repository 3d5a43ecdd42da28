// The Quintrell Editor — the 27-byte register header of a .sna, from and to a snapshot's
// registers.
#pragma once

#include <libspectrum.h>

#include <array>
#include <cstdint>

namespace quintrell::spectrum {

inline constexpr std::size_t kSnaHeaderSize = 27;
using SnaHeader = std::array<std::uint8_t, kSnaHeaderSize>;

/// The header a .sna holds for the snapshot's registers: I, HL', DE', BC', AF', HL, DE, BC,
/// IY, IX, the interrupt flip-flop (bit 2), R, AF, SP, the interrupt mode and the border.
/// `stackPointer` is the SP written, which for a 48K .sna is the one below the pushed PC.
[[nodiscard]] SnaHeader SnaHeaderOf(libspectrum_snap* snap, std::uint16_t stackPointer);

}  // namespace quintrell::spectrum
