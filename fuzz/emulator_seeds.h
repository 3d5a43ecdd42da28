// The Quintrell Editor — the emulators' snapshot files among the seeds of fuzz_load.
#pragma once

#include <filesystem>

namespace quintrell::fuzz {

/// Writes into `dir` the demo league as every kind of file the snapshot formats read: .z80 of
/// each version and .szx, compressed and not, of a 48K, a 128K and other machines; a 128K .sna
/// of each length; files cut short, and damage the library takes (a block that stops short of
/// its page, pages given twice, an unknown chunk).
void WriteSpectrumSeeds(const std::filesystem::path& dir);

}  // namespace quintrell::fuzz
