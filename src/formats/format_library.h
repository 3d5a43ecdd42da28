// The Quintrell Editor — libspectrum's objects, owned, and its errors, captured.
#pragma once

#include <libspectrum.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "files/save_names.h"

namespace quintrell::spectrum {

/// The library's name of a kind of snapshot file.
[[nodiscard]] libspectrum_id_t LibraryType(SnapshotFormat format);

/// Initialises the library once, gives it an allocator that records the size of every block,
/// and sends its error messages to LastError() instead of the standard error stream. Every
/// function of this folder calls it before using the library, and so must every other user of
/// the library in the program, before its first call.
void Use();

/// The last message the library reported on this thread, without the name of its function
/// ("not enough data in buffer"); empty when it reported none since ClearError().
[[nodiscard]] std::string LastError();
void ClearError();

/// Frees the snapshot, and every block the library allocated while reading it (ReadSnap) that
/// it dropped without freeing: a file that gives a page twice leaves the first one so.
void FreeSnap(libspectrum_snap* snap);

struct SnapFree {
  void operator()(libspectrum_snap* snap) const { FreeSnap(snap); }
};
using Snap = std::unique_ptr<libspectrum_snap, SnapFree>;

struct TapeFree {
  void operator()(libspectrum_tape* tape) const { libspectrum_tape_free(tape); }
};
using Tape = std::unique_ptr<libspectrum_tape, TapeFree>;

/// libspectrum_snap_read of the first `length` of `bytes` (the rest is slack the library may
/// look at), with every block it allocates marked as the snapshot's, for FreeSnap.
[[nodiscard]] libspectrum_error ReadSnap(libspectrum_snap* snap,
                                         std::span<const std::uint8_t> bytes, std::size_t length,
                                         libspectrum_id_t type);

/// A buffer the library allocated, copied into a vector and freed.
[[nodiscard]] std::vector<std::uint8_t> TakeBuffer(libspectrum_byte* buffer, std::size_t length);

/// The size of one memory page.
inline constexpr std::size_t kPageSize = 0x4000;

/// The page the library holds as `page` of the snapshot; empty when it holds none, or a block
/// shorter than a page (a damaged file's).
[[nodiscard]] std::span<std::uint8_t> Page(libspectrum_snap* snap, int page);

}  // namespace quintrell::spectrum
