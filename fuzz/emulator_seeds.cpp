// The Quintrell Editor — the emulators' snapshot files among the seeds of fuzz_load.
#include "emulator_seeds.h"

#include <fstream>
#include <string>
#include <vector>

#include "fixture/snapshot_builder.h"
#include "fixture/emulator_files.h"

namespace quintrell::fuzz {

// Each seed is a row of a table: its file name, its machine and format, and whether it is
// shortened. The demo league is built once, and every row wraps those same bytes in its own format
// before they are written under its name in `dir`, which is created first if absent.
void WriteSpectrumSeeds(const std::filesystem::path& dir) {
  using fixture::Machine;
  struct Seed {
    const char* name;
    fixture::SpectrumFile file;
    bool cut = false;
  };
  const Seed seeds[] = {
      {"z80-48k", {Machine::k48, SnapshotFormat::kZ80}},
      {"szx-48k", {Machine::k48, SnapshotFormat::kSzx}},
      {"z80-128k", {Machine::k128, SnapshotFormat::kZ80, 0}},
      {"szx-128k", {Machine::k128, SnapshotFormat::kSzx, 3}},
      {"z80-cut", {Machine::k48, SnapshotFormat::kZ80}, true},
      {"szx-cut", {Machine::k128, SnapshotFormat::kSzx, 6}, true},
  };
  const std::vector<std::uint8_t> league = fixture::DemoLeague().build();
  std::filesystem::create_directories(dir);
  for (const Seed& seed : seeds) {
    std::vector<std::uint8_t> bytes = fixture::MakeSpectrumFile(league, seed.file);
    // Cutting to two thirds, say 300 bytes to 200, keeps the start of the file and drops its end.
    if (seed.cut) bytes.resize(bytes.size() * 2 / 3);
    std::ofstream(dir / seed.name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
}

}  // namespace quintrell::fuzz
