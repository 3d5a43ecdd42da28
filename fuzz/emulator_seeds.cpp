// The Quintrell Editor — the emulators' snapshot files among the seeds of fuzz_load.
#include "emulator_seeds.h"

#include <libspectrum.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixture/emulator_files.h"
#include "fixture/first_version_z80.h"
#include "fixture/snapshot_builder.h"
#include "format_library.h"

namespace quintrell::fuzz {
namespace {

using Bytes = std::vector<std::uint8_t>;
using fixture::Machine;

void Write(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// `file` read by the library and written again as `type`, on `machine` when it is not
// LIBSPECTRUM_MACHINE_UNKNOWN, with the writer's `flags`, after `change`.
Bytes Rewritten(const Bytes& file, libspectrum_id_t from, libspectrum_id_t type,
                libspectrum_machine machine, int flags,
                const std::function<void(libspectrum_snap*)>& change = {}) {
  spectrum::Use();
  spectrum::Snap snap(libspectrum_snap_alloc());
  if (spectrum::ReadSnap(snap.get(), file, file.size(), from) != LIBSPECTRUM_ERROR_NONE) {
    throw std::logic_error("the library does not read its own file");
  }
  if (machine != LIBSPECTRUM_MACHINE_UNKNOWN) libspectrum_snap_set_machine(snap.get(), machine);
  if (change) change(snap.get());
  libspectrum_byte* buffer = nullptr;
  std::size_t length = 0;
  int lost = 0;
  if (libspectrum_snap_write(&buffer, &length, &lost, snap.get(), type, nullptr, flags) !=
      LIBSPECTRUM_ERROR_NONE) {
    throw std::logic_error("the library does not write the snapshot");
  }
  return spectrum::TakeBuffer(buffer, length);
}

// A .z80 of the second version: the third's header with its extension cut to 23 bytes. The
// hardware numbers of a 48K (0) and a 128K (3 in both versions' tables for the 128K here, as
// the third writes 4) differ only for the 128K.
Bytes SecondVersion(Bytes z80, bool memory128) {
  const std::size_t extension = z80[30] | z80[31] << 8;
  z80[30] = 23;
  z80[31] = 0;
  if (memory128) z80[34] = 3;
  z80.erase(z80.begin() + 32 + 23, z80.begin() + 32 + static_cast<long>(extension));
  return z80;
}

// The .z80 with the last two bytes of the block of `page` (the file's number) set to ED ED:
// the library takes it and leaves the end of the page unwritten.
Bytes BlockEndingEdEd(Bytes z80, std::uint8_t page) {
  for (std::size_t at = 32 + (z80[30] | z80[31] << 8); at + 3 <= z80.size();) {
    const std::size_t length = z80[at] | z80[at + 1] << 8;
    const std::size_t stored = length == 0xFFFF ? spectrum::kPageSize : length;
    if (z80[at + 2] == page) {
      z80[at + 3 + stored - 2] = z80[at + 3 + stored - 1] = 0xED;
      break;
    }
    at += 3 + stored;
  }
  return z80;
}

// The .szx's chunks after its 8-byte header, each whole (tag, length and data).
std::vector<Bytes> ChunksOf(const Bytes& szx) {
  std::vector<Bytes> chunks;
  for (std::size_t at = 8; at + 8 <= szx.size();) {
    const std::size_t length =
        szx[at + 4] | szx[at + 5] << 8 | szx[at + 6] << 16 | std::size_t{szx[at + 7]} << 24;
    chunks.emplace_back(szx.begin() + static_cast<long>(at),
                        szx.begin() + static_cast<long>(at + 8 + length));
    at += 8 + length;
  }
  return chunks;
}

bool Tagged(const Bytes& chunk, const char* tag) {
  return std::equal(tag, tag + 4, chunk.begin());
}

// The .szx with its memory chunks given a second time (the chunk of each page twice), and an
// unknown chunk the library passes over.
Bytes RepeatedChunks(const Bytes& szx) {
  Bytes file(szx.begin(), szx.begin() + 8);
  const std::vector<Bytes> chunks = ChunksOf(szx);
  for (const Bytes& chunk : chunks) file.insert(file.end(), chunk.begin(), chunk.end());
  for (const Bytes& chunk : chunks) {
    if (Tagged(chunk, "RAMP")) file.insert(file.end(), chunk.begin(), chunk.end());
  }
  return file;
}

// The .szx without the chunk of memory page `page`.
Bytes WithoutPage(const Bytes& szx, std::uint8_t page) {
  Bytes file(szx.begin(), szx.begin() + 8);
  for (const Bytes& chunk : ChunksOf(szx)) {
    if (!Tagged(chunk, "RAMP") || chunk[8 + 2] != page) {
      file.insert(file.end(), chunk.begin(), chunk.end());
    }
  }
  return file;
}

// The .z80 with the block of `page` (the file's number) giving 16 bytes instead of a page.
Bytes ShortBlock(const Bytes& z80, std::uint8_t page) {
  const std::size_t headerEnd = 32 + (z80[30] | z80[31] << 8);
  Bytes out(z80.begin(), z80.begin() + static_cast<long>(headerEnd));
  for (std::size_t at = headerEnd; at + 3 <= z80.size();) {
    const std::size_t length = z80[at] | z80[at + 1] << 8;
    const std::size_t stored = length == 0xFFFF ? spectrum::kPageSize : length;
    if (z80[at + 2] == page) {
      out.insert(out.end(), {4, 0, page, 0xED, 0xED, 16, 0});
    } else {
      out.insert(out.end(), z80.begin() + static_cast<long>(at),
                 z80.begin() + static_cast<long>(at + 3 + stored));
    }
    at += 3 + stored;
  }
  return out;
}

Bytes UnknownChunk(const Bytes& szx) {
  Bytes file = szx;
  const Bytes chunk = {'Q', 'X', 'Y', 'Z', 6, 0, 0, 0, 1, 2, 3, 4, 5, 6};
  file.insert(file.begin() + 8, chunk.begin(), chunk.end());
  return file;
}

// Two ROMs of the machine's own: the .szx then carries them in a chunk.
void CustomRoms(libspectrum_snap* snap) {
  libspectrum_snap_set_custom_rom(snap, 1);
  libspectrum_snap_set_custom_rom_pages(snap, 2);
  for (int page = 0; page < 2; ++page) {
    auto* rom = libspectrum_new0(libspectrum_byte, spectrum::kPageSize);
    for (std::size_t i = 0; i < spectrum::kPageSize; ++i) {
      rom[i] = static_cast<libspectrum_byte>(i * 13 + static_cast<std::size_t>(page));
    }
    libspectrum_snap_set_roms(snap, page, rom);
    libspectrum_snap_set_rom_length(snap, page, spectrum::kPageSize);
  }
}

libspectrum_byte* Block(std::size_t size) {
  auto* block = libspectrum_new0(libspectrum_byte, size);
  for (std::size_t i = 0; i < size; ++i) block[i] = static_cast<libspectrum_byte>(i * 7 + 1);
  return block;
}

// Interfaces whose memory or state the .szx holds in chunks of their own.
void Divide(libspectrum_snap* snap) {
  libspectrum_snap_set_divide_active(snap, 1);
  libspectrum_snap_set_divide_eprom(snap, 0, Block(0x2000));
  libspectrum_snap_set_divide_pages(snap, 2);
  libspectrum_snap_set_divide_ram(snap, 0, Block(0x2000));
  libspectrum_snap_set_divide_ram(snap, 1, Block(0x2000));
}

void Multiface(libspectrum_snap* snap) {
  libspectrum_snap_set_multiface_active(snap, 1);
  libspectrum_snap_set_multiface_model_128(snap, 1);
  libspectrum_snap_set_multiface_ram(snap, 0, Block(0x2000));
  libspectrum_snap_set_multiface_ram_length(snap, 0, 0x2000);
}

void DiskInterfaces(libspectrum_snap* snap) {
  libspectrum_snap_set_beta_active(snap, 1);
  libspectrum_snap_set_beta_drive_count(snap, 2);
}

void SoundAndScreen(libspectrum_snap* snap) {
  libspectrum_snap_set_interface2_active(snap, 1);
  libspectrum_snap_set_interface2_rom(snap, 0, Block(0x4000));
  libspectrum_snap_set_ulaplus_active(snap, 1);
  libspectrum_snap_set_ulaplus_palette(snap, 0, Block(64));
  libspectrum_snap_set_specdrum_active(snap, 1);
  libspectrum_snap_set_covox_active(snap, 1);
  libspectrum_snap_set_fuller_box_active(snap, 1);
  libspectrum_snap_set_kempston_mouse_active(snap, 1);
}

// The page number of a 128K .sna's paging, as its byte after the 48K and the PC.
Bytes WithTopPage(Bytes sna, int top, std::size_t changeAt = 0) {
  auto& paging = sna[49179 + 2];
  paging = static_cast<std::uint8_t>((paging & 0xF8) | top);
  if (changeAt != 0) sna[changeAt] ^= 0xFF;
  return sna;
}

// The file with the 16-bit little-endian `value` at `at`.
Bytes WithWord(Bytes file, std::size_t at, std::uint16_t value) {
  file[at] = static_cast<std::uint8_t>(value & 0xFF);
  file[at + 1] = static_cast<std::uint8_t>(value >> 8);
  return file;
}

}  // namespace

void WriteSpectrumSeeds(const std::filesystem::path& dir) {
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
      {"z80-16k", {Machine::k16, SnapshotFormat::kZ80}},
      {"z80-plus3", {Machine::k128TwoPorts, SnapshotFormat::kZ80, 7}},
      {"szx-plus3-allram", {Machine::k128TwoPorts, SnapshotFormat::kSzx, 0, 0x01}},
  };
  const Bytes league = fixture::DemoLeague().build();
  std::filesystem::create_directories(dir);
  for (const Seed& seed : seeds) {
    Bytes bytes = fixture::MakeSpectrumFile(league, seed.file);
    if (seed.cut) bytes.resize(bytes.size() * 2 / 3);
    Write(dir / seed.name, bytes);
  }

  const Bytes z80 = fixture::MakeSpectrumFile(league, {Machine::k48, SnapshotFormat::kZ80});
  const Bytes z80of128 =
      fixture::MakeSpectrumFile(league, {Machine::k128, SnapshotFormat::kZ80, 4});
  const Bytes szx = fixture::MakeSpectrumFile(league, {Machine::k128, SnapshotFormat::kSzx, 1});
  constexpr auto kZ80 = LIBSPECTRUM_ID_SNAPSHOT_Z80;
  constexpr auto kSzx = LIBSPECTRUM_ID_SNAPSHOT_SZX;
  constexpr auto kSna = LIBSPECTRUM_ID_SNAPSHOT_SNA;
  constexpr auto kSame = LIBSPECTRUM_MACHINE_UNKNOWN;
  const int kPlain = LIBSPECTRUM_FLAG_SNAPSHOT_NO_COMPRESSION;

  // Both earlier versions of the .z80; uncompressed blocks in both formats.
  Write(dir / "z80-v1", fixture::FirstVersionZ80(league, false));
  Write(dir / "z80-v1-compressed", fixture::FirstVersionZ80(league, true));
  Write(dir / "z80-v2-48k", SecondVersion(z80, false));
  Write(dir / "z80-v2-128k", SecondVersion(z80of128, true));
  Write(dir / "z80-uncompressed", Rewritten(z80, kZ80, kZ80, kSame, kPlain));
  Write(dir / "z80-128k-uncompressed", Rewritten(z80of128, kZ80, kZ80, kSame, kPlain));
  Write(dir / "szx-uncompressed", Rewritten(szx, kSzx, kSzx, kSame, kPlain));

  // A 128K .sna of each length: the page at 0xC000 held once (1) or twice (5).
  Write(dir / "sna-128k-short", Rewritten(szx, kSzx, kSna, kSame, 0));
  Write(dir / "sna-128k-long",
        Rewritten(fixture::MakeSpectrumFile(league, {Machine::k128, SnapshotFormat::kSzx, 5}), kSzx,
                  kSna, kSame, 0));

  // Machines whose paging takes the game's 48K out of view.
  const struct {
    const char* name;
    libspectrum_machine machine;
    void (*page)(libspectrum_snap*);
  } pagedAway[] = {
      {"scorpion-high-page", LIBSPECTRUM_MACHINE_SCORP,
       [](libspectrum_snap* s) { libspectrum_snap_set_out_plus3_memoryport(s, 0x10); }},
      {"pentagon1024-high-pages", LIBSPECTRUM_MACHINE_PENT1024,
       [](libspectrum_snap* s) { libspectrum_snap_set_out_128_memoryport(s, 0xC1); }},
      {"tc2048-dock", LIBSPECTRUM_MACHINE_TC2048,
       [](libspectrum_snap* s) { libspectrum_snap_set_out_scld_hsr(s, 0x01); }},
      {"plus2a-all-ram", LIBSPECTRUM_MACHINE_PLUS2A,
       [](libspectrum_snap* s) { libspectrum_snap_set_out_plus3_memoryport(s, 0x03); }},
  };
  for (const auto& m : pagedAway) {
    Write(dir / (std::string("szx-") + m.name), Rewritten(szx, kSzx, kSzx, m.machine, 0, m.page));
  }

  // Other machines, in both formats.
  const struct {
    const char* name;
    libspectrum_machine machine;
  } machines[] = {
      {"plus2a", LIBSPECTRUM_MACHINE_PLUS2A},
      {"pentagon", LIBSPECTRUM_MACHINE_PENT},
      {"pentagon512", LIBSPECTRUM_MACHINE_PENT512},
      {"scorpion", LIBSPECTRUM_MACHINE_SCORP},
      {"se", LIBSPECTRUM_MACHINE_SE},
      {"tc2068", LIBSPECTRUM_MACHINE_TC2068},
  };
  for (const auto& m : machines) {
    Write(dir / (std::string("z80-") + m.name), Rewritten(szx, kSzx, kZ80, m.machine, 0));
    Write(dir / (std::string("szx-") + m.name), Rewritten(szx, kSzx, kSzx, m.machine, 0));
  }

  const Bytes sna128 = Rewritten(szx, kSzx, kSna, kSame, 0);
  // ROMs of the machine's own; the 48K .sna itself; a 128K .sna whose paging does not fit its
  // length or whose two copies of the page at 0xC000 differ; the starts of compressed files;
  // a long .z80 whose first block runs past its end.
  Write(dir / "szx-custom-roms", Rewritten(szx, kSzx, kSzx, kSame, 0, CustomRoms));
  Write(dir / "z80-custom-roms", Rewritten(szx, kSzx, kZ80, kSame, 0, CustomRoms));
  Write(dir / "sna-48k", league);
  Write(dir / "szx-divide", Rewritten(szx, kSzx, kSzx, kSame, 0, Divide));
  Write(dir / "szx-multiface", Rewritten(szx, kSzx, kSzx, kSame, 0, Multiface));
  Write(dir / "szx-disk-interfaces", Rewritten(szx, kSzx, kSzx, kSame, 0, DiskInterfaces));
  Write(dir / "szx-sound-and-screen", Rewritten(szx, kSzx, kSzx, kSame, 0, SoundAndScreen));
  Write(dir / "z80-disk-interfaces", Rewritten(szx, kSzx, kZ80, kSame, 0, DiskInterfaces));
  // Files cut short of each earlier version and of the uncompressed kinds.
  const auto cut = [](Bytes file) {
    file.resize(file.size() * 2 / 3);
    return file;
  };
  Write(dir / "z80-v1-cut", cut(fixture::FirstVersionZ80(league, true)));
  Write(dir / "z80-v2-cut", cut(SecondVersion(z80of128, true)));
  Write(dir / "szx-uncompressed-cut", cut(Rewritten(szx, kSzx, kSzx, kSame, kPlain)));
  Write(dir / "sna-128k-cut", cut(sna128));
  Write(dir / "sna-128k-short-naming-5", WithTopPage(sna128, 5));
  Write(dir / "sna-128k-long-copies-differ",
        WithTopPage(
            Rewritten(fixture::MakeSpectrumFile(league, {Machine::k128, SnapshotFormat::kSzx, 5}),
                      kSzx, kSna, kSame, 0),
            5, 27 + 0x8000 + 100));
  Write(dir / "gzip-start", {0x1F, 0x8B, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03});
  Write(dir / "bzip2-start", {'B', 'Z', 'h', '9', '1', 'A', 'Y', '&', 'S', 'Y'});
  Write(dir / "z80-long-block-past-end",
        WithWord(Rewritten(z80, kZ80, kZ80, kSame, kPlain), 86, 0xFFF0));

  // Damage the library takes: a block that stops short of its page, pages given twice (their
  // blocks compressed or not) and an unknown chunk.
  Write(dir / "z80-block-ending-eded", BlockEndingEdEd(z80, 4));
  Write(dir / "szx-pages-twice", RepeatedChunks(szx));
  Write(dir / "szx-pages-twice-uncompressed",
        RepeatedChunks(Rewritten(szx, kSzx, kSzx, kSame, kPlain)));
  Write(dir / "szx-unknown-chunk", UnknownChunk(szx));
  Write(dir / "szx-128k-without-top-page", WithoutPage(szx, 1));
  Write(dir / "z80-128k-short-top-page", ShortBlock(z80of128, 4 + 3));
  Write(dir / "z80-128k-short-other-page", ShortBlock(z80of128, 6 + 3));
}

}  // namespace quintrell::fuzz
