// The Quintrell Editor — the 27-byte register header of a .sna, from and to a snapshot's
// registers.
#include "sna_header.h"

namespace quintrell::spectrum {
namespace {

// Offsets of the header's fields.
enum : std::size_t {
  kI = 0,
  // Each register pair takes two bytes, so HL' fills 1 and 2 and the next field starts at 3.
  kHlAlt = 1,
  kDeAlt = 3,
  kBcAlt = 5,
  // F comes before A because AF is stored as a word, low byte first.
  kFAlt = 7,
  kAAlt = 8,
  kHl = 9,
  kDe = 11,
  kBc = 13,
  kIy = 15,
  kIx = 17,
  kInterrupts = 19,
  kR = 20,
  kF = 21,
  kA = 22,
  kSp = 23,
  kIm = 25,
  kBorder = 26,
};
constexpr std::uint8_t kIff2Bit = 0x04;
constexpr std::uint8_t kBorderBits = 0x07;

// Writes the low byte first, whatever the host's byte order: 0x1234 at kSp puts 0x34 in byte 23
// and 0x12 in byte 24.
void PutWord(SnaHeader& header, std::size_t at, std::uint16_t value) {
  header[at] = static_cast<std::uint8_t>(value & 0xFF);
  header[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

}  // namespace

// The stack pointer is a parameter because it can differ from the snapshot's own: ViewOf() passes
// SP - 2 for a 48K machine, having put the PC there.
SnaHeader SnaHeaderOf(libspectrum_snap* snap, std::uint16_t stackPointer) {
  SnaHeader header{};
  header[kI] = libspectrum_snap_i(snap);
  PutWord(header, kHlAlt, libspectrum_snap_hl_(snap));
  PutWord(header, kDeAlt, libspectrum_snap_de_(snap));
  PutWord(header, kBcAlt, libspectrum_snap_bc_(snap));
  header[kFAlt] = libspectrum_snap_f_(snap);
  header[kAAlt] = libspectrum_snap_a_(snap);
  PutWord(header, kHl, libspectrum_snap_hl(snap));
  PutWord(header, kDe, libspectrum_snap_de(snap));
  PutWord(header, kBc, libspectrum_snap_bc(snap));
  PutWord(header, kIy, libspectrum_snap_iy(snap));
  PutWord(header, kIx, libspectrum_snap_ix(snap));
  // Only IFF2 is stored, as 0x04 or 0.
  header[kInterrupts] = libspectrum_snap_iff2(snap) ? kIff2Bit : 0;
  header[kR] = libspectrum_snap_r(snap);
  header[kF] = libspectrum_snap_f(snap);
  header[kA] = libspectrum_snap_a(snap);
  PutWord(header, kSp, stackPointer);
  header[kIm] = libspectrum_snap_im(snap);
  // The port's upper bits are not border colour: 0x15 is stored as 5.
  header[kBorder] = static_cast<std::uint8_t>(libspectrum_snap_out_ula(snap) & kBorderBits);
  return header;
}

}  // namespace quintrell::spectrum
