// The Quintrell Editor — the snapshot a fuzz input stands for.
#include "fuzz_snapshot.h"

#include <array>

#include "fuzz_format.h"
#include "fuzz_seeds.h"
#include "image/game_image.h"

namespace quintrell::fuzz {
namespace {

// Turns an input's bytes into a snapshot file and the bytes left to choose the work. A long enough
// input supplies the file itself; otherwise its first byte picks a seed, which is copied and then
// altered by a Patcher, one four-byte patch at a time. Patches run in order over the same bytes,
// so one that moves a team's pointer changes where later patches for that team land.
constexpr Address kTeamTableBytes = 2 * map::kTeams;
// Counts on the valuation elements lying below the wage elements: 24 bytes of the first, then 12
// of the second.
constexpr Address kElementBytes = map::kWageElements + 12 - map::kValuationElements;
constexpr Address kScoutTextBytes = map::kScoutTextsLast + 25 - map::kScoutTextsFirst;
constexpr Address kRamSize = map::kLastRamAddress - map::kFirstRamAddress + 1;

// The locations a patch of kind kFixedByte may hit: markers, the managed club's copies and
// number, the rating, the repair markers, the signature and the tape sums.
constexpr std::array<Address, 16> kFixedLocations = {
    map::kGoldenBootMarker,     map::kManagedTeam,          map::kManagerRating,
    map::kManagerRating + 1,    map::kManagedDivisionCopy,  map::kManagedAverageGateCopy,
    map::kManagedChangeFlag,    map::kManagedCapacityCopy,  map::kInjuryTable,
    map::kPrintingRepairMarker, map::kJobOfferRepairMarker, map::kSpellingRepairMarker,
    map::kSignatureM,           map::kSignatureA,           map::kTapeHeaderSum,
    map::kTapeMarker,
};

class Patcher {
 public:
  Patcher(std::vector<std::uint8_t>& bytes, const Seed& seed) : bytes_(bytes), seed_(seed) {}

  void apply(PatchKind kind, std::uint8_t a, std::uint8_t b, std::uint8_t value) {
    const int team = a % map::kTeams;
    switch (kind) {
      case PatchKind::kTeamTableByte:
        return poke(map::kTeamPointerTable + a % kTeamTableBytes, value);
      case PatchKind::kTeamTableEntry:
        // The signed delta lets the entry miss its target: 0xFF is −1, one byte before the record
        // of team b.
        return poke16(map::kTeamPointerTable + 2u * team,
                      static_cast<std::uint16_t>(teamRecord(b % map::kTeams) +
                                                 static_cast<std::int8_t>(value)));
      case PatchKind::kTeamRecordByte:
        return poke(teamRecord(team) + b % team_record::kSize, value);
      case PatchKind::kSquadPointerToRecord:
        // A league without players has no record to pick, and record() would index an empty list.
        if (seed_.records.empty()) return;
        // b serves twice: 130 gives slot 4 (130 % 18) and offset 0 (130 / 18 − 7), an exact hit.
        // Over the values of b the offset runs from −7 to 7.
        return poke16(squadPointer(team, b),
                      static_cast<std::uint16_t>(record(value) + b / 18 - 7));
      case PatchKind::kSquadPointerWord:
        return poke16(squadPointer(team, b), static_cast<std::uint16_t>(value << 8 | a));
      case PatchKind::kRecordByte:
        if (seed_.records.empty()) return;
        return poke(record(a) + b % 14, value);
      case PatchKind::kPoolByte:
        return poke(seed_.poolStart + (a << 8 | b) % (map::kPlayerPoolEnd - seed_.poolStart + 1),
                    value);
      case PatchKind::kElementByte:
        return poke(map::kValuationElements + a % kElementBytes, value);
      case PatchKind::kScoutTextByte:
        return poke(map::kScoutTextsFirst + (a << 8 | b) % kScoutTextBytes, value);
      case PatchKind::kFixedByte:
        return poke(kFixedLocations[a % kFixedLocations.size()], value);
      case PatchKind::kAnyByte:
        return poke(map::kFirstRamAddress + (a << 8 | b) % kRamSize, value);
    }
  }

 private:
  // The record as the team pointer table holds it now, earlier patches included.
  [[nodiscard]] Address teamRecord(int index) const {
    const Address at = map::kTeamPointerTable + 2u * static_cast<Address>(index);
    return peek(at) | peek(at + 1) << 8;
  }
  [[nodiscard]] Address squadPointer(int team, std::uint8_t b) const {
    return teamRecord(team) + team_record::kSquad + 2u * (b % map::kSquadSlots);
  }
  // Scales 0-255 over the list, so the index stays below its size: with 100 records, 128 picks
  // index 50 and 255 picks 99. The list must not be empty.
  [[nodiscard]] Address record(std::uint8_t choice) const {
    return seed_.records[choice * seed_.records.size() / 256];
  }
  // Patched pointers may lead anywhere, so a read outside the image gives 0, just as poke drops a
  // write there.
  [[nodiscard]] std::uint8_t peek(Address address) const {
    return GameImage::contains(address) ? bytes_[address - map::kOffsetBase] : 0;
  }
  void poke(Address address, std::uint8_t value) {
    if (GameImage::contains(address)) bytes_[address - map::kOffsetBase] = value;
  }
  void poke16(Address address, std::uint16_t value) {
    poke(address, static_cast<std::uint8_t>(value));
    // Each half is checked on its own, so a word across the image's end is written in part.
    poke(address + 1, static_cast<std::uint8_t>(value >> 8));
  }

  std::vector<std::uint8_t>& bytes_;
  const Seed& seed_;
};

}  // namespace

FuzzSnapshot ReadFuzzSnapshot(std::span<const std::uint8_t> input) {
  FuzzSnapshot snapshot;
  const FuzzInputParts parts = ReadFuzzSnapshotInto(input, snapshot.bytes);
  snapshot.work = parts.work;
  snapshot.raw = parts.raw;
  return snapshot;
}

FuzzInputParts ReadFuzzSnapshotInto(std::span<const std::uint8_t> input,
                                    std::vector<std::uint8_t>& bytes) {
  if (input.size() >= map::kSnapshotSize) {
    bytes.assign(input.begin(), input.begin() + map::kSnapshotSize);
    return {ByteReader(input.subspan(map::kSnapshotSize)), true};
  }
  ByteReader reader(input);
  const std::vector<Seed>& seeds = Seeds();
  FuzzInputParts parts;
  parts.seed = reader.byte() % seeds.size();
  const Seed& seed = seeds[parts.seed];
  bytes.assign(seed.bytes.begin(), seed.bytes.end());
  Patcher patcher(bytes, seed);
  // Gives 0 to 48 patches: a byte of 100 asks for 2 (100 % 49).
  const int patches = reader.byte() % (kMaxPatches + 1);
  // Fewer than four bytes left end the patches early, and those bytes go to the work.
  for (; parts.patches < patches && reader.left() >= kPatchSize; ++parts.patches) {
    const auto kind = static_cast<PatchKind>(reader.byte() % kPatchKinds);
    const std::uint8_t a = reader.byte();
    const std::uint8_t b = reader.byte();
    // a and b are read beforehand because C++ leaves the order of evaluating arguments open; only
    // one read may stay in the call.
    patcher.apply(kind, a, b, reader.byte());
  }
  parts.work = reader;
  return parts;
}

}  // namespace quintrell::fuzz
