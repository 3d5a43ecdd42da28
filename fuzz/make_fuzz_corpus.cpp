// The Quintrell Editor — writes the small committed corpus of the fuzz targets.
//
// Usage: make-fuzz-corpus DIR   (writes DIR/fuzz_load, DIR/fuzz_edit, DIR/fuzz_reports)
// Every input starts from a seed league (fuzz_seeds.h) and carries a few patches of the damage
// a file can hold, so that a run starts from each seed, each kind of patch and each edit.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "edit_bytes.h"
#include "fuzz_format.h"
#include "emulator_seeds.h"

namespace {

using namespace quintrell;
using fixture::Edit;
using fixture::EditKind;
using fuzz::PatchKind;

struct Patch {
  PatchKind kind;
  std::uint8_t a, b, value;
};

using Bytes = std::vector<std::uint8_t>;

Bytes Snapshot(int seed, const std::vector<Patch>& patches) {
  Bytes bytes = {static_cast<std::uint8_t>(seed), static_cast<std::uint8_t>(patches.size())};
  for (const Patch& p : patches) {
    bytes.insert(bytes.end(), {static_cast<std::uint8_t>(p.kind), p.a, p.b, p.value});
  }
  return bytes;
}

// The edits as scripts of at most kMaxScriptEdits each, the options varied among them.
std::vector<Bytes> Scripts(const std::vector<Edit>& edits) {
  std::vector<Bytes> scripts;
  for (std::size_t i = 0; i < edits.size(); ++i) {
    const std::size_t part = i / fuzz::kMaxScriptEdits;
    if (part == scripts.size()) {
      scripts.push_back({static_cast<std::uint8_t>(part % 4)});  // the options
    }
    const Bytes step = fuzz::StepBytes({edits[i], i % 3 == 0});
    scripts.back().insert(scripts.back().end(), step.begin(), step.end());
  }
  return scripts;
}

// Every operation once, with arguments the window would carry out on the seeds.
std::vector<Edit> EveryEdit() {
  return {
      {EditKind::kClubName, 1, 0, 0, "McROVERS", {}},
      {EditKind::kPlayerName, 1, 0, 0, "LONGERNAMEXY", {}},
      {EditKind::kPlayerName, 1, 1, 0, "Q", {}},
      {EditKind::kColour, 2, 0, 0, "", {}},
      {EditKind::kPosition, 1, 2, 0, "11", {}},
      {EditKind::kStrength, 1, 3, 0, "255", {}},
      {EditKind::kStep, 1, 4, 0, "", {}},
      {EditKind::kStep, 1, 4, 1, "", {}},
      {EditKind::kWageElement, 1, 0, 0, "1", {}},
      {EditKind::kValuationElement, 2, 3, 0, "25", {}},
      {EditKind::kCapacity, 3, 0, 0, "250", {}},
      {EditKind::kGate, 3, 0, 0, "65535", {}},
      {EditKind::kBalance, 3, 0, 0, "16777215", {}},
      {EditKind::kManaged, 4, 0, 0, "", {}},
      {EditKind::kManagedBalance, 1, 0, 0, "1000", {}},
      {EditKind::kRating, 1, 0, 0, "100", {}},
      {EditKind::kClearInjuries, 1, 0, 0, "", {}},
      {EditKind::kTransfer, 1, 0, 5, "", {}},
      {EditKind::kReorder, 2, 0, -1, "", {0, 3}},
      {EditKind::kRepair, 1, 1, 1, "", {}},
  };
}

// Texts of the bytes no box lets through: digits, control characters, the top half.
std::vector<Edit> OddTexts() {
  return {
      {EditKind::kPlayerName, 1, 0, 0, std::string("A\0B\xFF\xA3", 5), {}},
      {EditKind::kClubName, 2, 0, 0, "ROVERS 2", {}},
      {EditKind::kStrength, 1, 999, 0, "-0", {}},
      {EditKind::kBalance, 1, 0, 0, "99999999999999999999", {}},
      {EditKind::kRating, 1, 0, 0, "+", {}},
      {EditKind::kWageElement, 3, 3, 0, "0255", {}},
      {EditKind::kReorder, 1, 0, 22, "", {21, -1, 22, 5, 5}},
  };
}

void Write(const std::filesystem::path& dir, const std::string& name, const Bytes& bytes) {
  std::filesystem::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

Bytes Join(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void WriteScripts(const std::filesystem::path& dir, const std::string& name, const Bytes& snapshot,
                  const std::vector<Edit>& edits) {
  const std::vector<Bytes> scripts = Scripts(edits);
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    Write(dir, name + "-" + std::to_string(i + 1), Join(snapshot, scripts[i]));
  }
}

// The work of a fuzz_reports input: the parts (the list 1..3, the league tables 0x10, a drop
// 0x20), then what is done with the list (a click 0x01, a copy 0x02, hovers 0x04) and the
// choices these read.
Bytes ReportWork(int list, std::uint8_t withList, std::uint8_t drop) {
  return {static_cast<std::uint8_t>(list | 0x10 | drop), withList, 0x02, 0x03, 0x01,
          0x02, 0x00, 0x01, 0x04, 0x00, 0x40, 0x10};
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fputs("usage: make-fuzz-corpus DIR\n", stderr);
    return 2;
  }
  const std::filesystem::path root = argv[1];
  const std::vector<Patch> damage[] = {
      {},
      {{PatchKind::kSquadPointerToRecord, 0, 7 + 18 * 8, 100}},  // a pointer into a record
      {{PatchKind::kSquadPointerWord, 0xFE, 3, 0xFF}},           // a pointer at the top of memory
      {{PatchKind::kTeamTableEntry, 5, 6, 0}},                   // two clubs share a record
      {{PatchKind::kTeamTableByte, 1, 0, 0xFF}},                 // team 1's record up high
      {{PatchKind::kRecordByte, 10, 0, 0}},                      // a name length of 0
      {{PatchKind::kScoutTextByte, 0, 0, 0xFF}, {PatchKind::kElementByte, 24, 0, 0}},
      {{PatchKind::kFixedByte, 0, 0, 0}, {PatchKind::kPoolByte, 0, 9, 0xEE}},
  };
  const int seeds = 6;
  for (int seed = 0; seed < seeds; ++seed) {
    const std::string name = "seed" + std::to_string(seed);
    const Bytes clean = Snapshot(seed, {});
    Write(root / "fuzz_load", name, Join(clean, {0x02, 0x00, 0x15, 0x41}));
    WriteScripts(root / "fuzz_edit", name, clean, EveryEdit());
    Write(root / "fuzz_reports", name, Join(clean, ReportWork(1 + seed % 3, 0x07, 0x20)));
  }
  for (std::size_t d = 1; d < std::size(damage); ++d) {
    const std::string name = "damaged" + std::to_string(d);
    const Bytes snapshot = Snapshot(static_cast<int>(d % 2), damage[d]);
    Write(root / "fuzz_load", name, Join(snapshot, {0x02, 0x05, 0x40}));
    WriteScripts(root / "fuzz_edit", name, snapshot, d % 2 ? EveryEdit() : OddTexts());
    Write(root / "fuzz_reports", name,
          Join(snapshot, ReportWork(1 + static_cast<int>(d % 3), 0x05, d % 2 ? 0x20 : 0)));
  }
  fuzz::WriteSpectrumSeeds(root / "fuzz_load");
  return 0;
}
