// The Quintrell Editor — the emulators' snapshot files among the seeds of fuzz_load.
#pragma once

#include <filesystem>

namespace quintrell::fuzz {

/// Writes into `dir` the demo league as a .z80 and a .szx of a 48K and a 128K machine, and a
/// .z80 and a .szx cut short.
void WriteSpectrumSeeds(const std::filesystem::path& dir);

}  // namespace quintrell::fuzz
