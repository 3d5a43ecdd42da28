// The Quintrell Editor — what differs between two loaded games, in the game's terms.
#include "reports/snapshot_diff.h"

#include <algorithm>
#include <array>

#include "image/player_pool.h"
#include "reports/club_diff.h"
#include "reports/known_bytes.h"
#include "reports/scout_report.h"

namespace quintrell {

namespace {

// Compares two loaded games and gathers the differences as typed lists, grouped by what the bytes
// mean in the game. CompareGames runs one helper for each area; the helpers take the games as
// const and share nothing but the moved-record count, which the club comparison hands on to the
// pool entry. Differing bytes that KnownBytes covers in neither game fall to CompareOtherBytes,
// which joins them into runs. An area without a change leaves its list or optional empty, and
// SnapshotDiff::empty relies on that.
enum class Width { kByte, kWord };

// The name is kept as a bare pointer that ValueChange copies, so it must be a string literal or
// otherwise outlive the results.
struct LeagueField {
  const char* name;
  Address address;
  Width width;
};

// The order here is the order of the reported changes. A two-byte number entered as kByte would
// hide a change in its other byte.
constexpr std::array<LeagueField, 12> kLeagueFields = {{
    {"managed_team", map::kManagedTeam, Width::kByte},
    {"manager_rating", map::kManagerRating, Width::kWord},
    {"managed_division_copy", map::kManagedDivisionCopy, Width::kByte},
    {"managed_gate_copy", map::kManagedAverageGateCopy, Width::kWord},
    {"managed_change_flag", map::kManagedChangeFlag, Width::kByte},
    {"managed_capacity_copy", map::kManagedCapacityCopy, Width::kByte},
    {"golden_boot_marker", map::kGoldenBootMarker, Width::kByte},
    {"tape_marker", map::kTapeMarker, Width::kByte},
    {"tape_data_sum", map::kTapeDataSum, Width::kWord},
    {"tape_header_sum", map::kTapeHeaderSum, Width::kWord},
    {"signature_m", map::kSignatureM, Width::kByte},
    {"signature_a", map::kSignatureA, Width::kByte},
}};

std::vector<ValueChange> CompareLeague(const GameImage& a, const GameImage& b) {
  std::vector<ValueChange> changes;
  for (const LeagueField& field : kLeagueFields) {
    // Widening both sizes to std::int64_t lets one comparison and one ValueChange serve bytes and
    // words alike.
    const auto read = [&field](const GameImage& image) -> std::int64_t {
      return field.width == Width::kWord ? image.wordOr0(field.address)
                                         : image.byteOr0(field.address);
    };
    if (read(a) != read(b)) changes.push_back({field.name, read(a), read(b)});
  }
  return changes;
}

std::vector<ElementChange> CompareElements(const GameImage& a, const GameImage& b) {
  const ElementCopies ea = RefreshElementCopies(a);
  const ElementCopies eb = RefreshElementCopies(b);
  std::vector<ElementChange> changes;
  for (ElementKind kind : {ElementKind::kWage, ElementKind::kValuation}) {
    for (int d = 1; d <= map::kDivisions; ++d) {
      for (int k = 0; k < map::kElementsPerDivision; ++k) {
        // The copies are flat, division after division, while d counts from 1: with four elements
        // to a division, element 3 of division 2 is entry 4 × 1 + 3 = 7.
        const auto entry = static_cast<std::size_t>(map::kElementsPerDivision * (d - 1) + k);
        const int before =
            kind == ElementKind::kWage ? ea.wageElementCopy[entry] : ea.valuationElementCopy[entry];
        const int after =
            kind == ElementKind::kWage ? eb.wageElementCopy[entry] : eb.valuationElementCopy[entry];
        if (before != after) changes.push_back({kind, d, k, before, after});
      }
    }
  }
  return changes;
}

std::vector<InjuryChange> CompareInjuries(const GameImage& a, const GameImage& b) {
  std::vector<InjuryChange> changes;
  for (std::size_t entry = 0; entry < map::kInjuryTableSize; ++entry) {
    const Address address = map::kInjuryTable + static_cast<Address>(entry);
    if (a.byteOr0(address) != b.byteOr0(address)) {
      changes.push_back({static_cast<int>(entry), a.byteOr0(address), b.byteOr0(address)});
    }
  }
  return changes;
}

// A repair is listed by its bytes, not by its mark, so a partial change shows even if both marks
// come out equal.
std::vector<RepairChange> CompareRepairs(const GameImage& a, const GameImage& b) {
  const RepairMarks marksA = MarkRepairs(a);
  const RepairMarks marksB = MarkRepairs(b);
  std::vector<RepairChange> changes;
  for (Repair repair : {Repair::kPrinting, Repair::kJobOffer, Repair::kSpelling}) {
    const auto differing = std::ranges::count_if(RepairBytes(repair), [&](const RepairByte& r) {
      return a.byteOr0(r.address) != b.byteOr0(r.address);
    });
    if (differing > 0) {
      changes.push_back(
          {repair, MarkOf(marksA, repair), MarkOf(marksB, repair), static_cast<int>(differing)});
    }
  }
  return changes;
}

// Takes each byte as one character, with no decoding or trimming.
std::string TextOf(std::span<const std::uint8_t> bytes) {
  return {bytes.begin(), bytes.end()};
}

std::optional<TextChange> CompareTapeName(const GameImage& a, const GameImage& b) {
  const auto nameA = a.range(map::kTapeName, map::kTapeNameSize);
  const auto nameB = b.range(map::kTapeName, map::kTapeNameSize);
  if (std::ranges::equal(nameA, nameB)) return std::nullopt;
  return TextChange{TextOf(nameA), TextOf(nameB)};
}

// A scout text's length byte and the packed bytes the decoder reads after it.
std::vector<std::uint8_t> ScoutTextBytes(const GameImage& image, Address address) {
  // The size is taken from this image, so the two games may give vectors of different lengths;
  // those compare as unequal.
  const std::size_t length = ScoutTextSize(image, address);
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < length; ++i) {
    bytes.push_back(image.byteOr0(address + static_cast<Address>(i)));
  }
  return bytes;
}

std::vector<ScoutTextChange> CompareScoutTexts(const GameImage& a, const GameImage& b) {
  std::vector<Address> addresses;
  for (ScoutGroup group : {ScoutGroup::kA, ScoutGroup::kB, ScoutGroup::kC}) {
    for (const auto& line : ScoutTextTable(group))
      addresses.insert(addresses.end(), line.begin(), line.end());
  }
  // The tables are ordered by group and level; sorting makes the changes come out by ascending
  // address.
  std::ranges::sort(addresses);
  std::vector<ScoutTextChange> changes;
  for (Address address : addresses) {
    if (ScoutTextBytes(a, address) != ScoutTextBytes(b, address)) {
      changes.push_back({address, {DecodeScoutText(a, address), DecodeScoutText(b, address)}});
    }
  }
  return changes;
}

// Extends the last run when `at` directly follows it, otherwise starts a new one. Addresses must
// arrive in ascending order: 5, 6, 9 give the runs 5-6 and 9-9.
void AddToRun(std::vector<ByteRange>& ranges, Address at) {
  if (!ranges.empty() && ranges.back().last + 1 == at) {
    ranges.back().last = at;
  } else {
    ranges.push_back({at, at});
  }
}

OtherBytes CompareOtherBytes(const Game& before, const Game& after) {
  KnownBytes known = KnownBytes::Of(before.image, before.tables);
  // The union matters because a record may lie at different addresses in the two games: a byte
  // known in just one of them is still left to the other comparisons.
  known |= KnownBytes::Of(after.image, after.tables);
  const std::span<const std::uint8_t> a = before.image.bytes();
  const std::span<const std::uint8_t> b = after.image.bytes();
  OtherBytes other;
  // Header bytes have no game address, so they are reported by offset and without asking
  // KnownBytes.
  for (std::size_t offset = 0; offset < map::kHeaderSize; ++offset) {
    if (a[offset] == b[offset]) continue;
    ++other.headerCount;
    AddToRun(other.headerRanges, static_cast<Address>(offset));
  }
  for (Address address = map::kFirstRamAddress; address <= map::kLastRamAddress; ++address) {
    // The images are indexed by offset, but the runs keep game addresses.
    const std::size_t offset = address - map::kOffsetBase;
    if (a[offset] == b[offset] || known.contains(address)) continue;
    ++other.count;
    AddToRun(other.ranges, address);
  }
  return other;
}

}  // namespace

// A member added to SnapshotDiff needs its test here too, or a difference held only there would
// pass for equal games.
bool SnapshotDiff::empty() const {
  return clubs.empty() && elements.empty() && league.empty() && !tapeName && injuries.empty() &&
         repairs.empty() && order.empty() && scoutTexts.empty() && !pool && other.count == 0 &&
         other.headerCount == 0;
}

SnapshotDiff CompareGames(const Game& before, const Game& after) {
  const GameImage& a = before.image;
  const GameImage& b = after.image;
  SnapshotDiff diff;
  int recordsMoved = 0;
  // Must come before the pool entry below, which reads the count of moved records that this call
  // fills in.
  diff.clubs = CompareClubs(before, after, recordsMoved);
  diff.elements = CompareElements(a, b);
  diff.league = CompareLeague(a, b);
  diff.tapeName = CompareTapeName(a, b);
  diff.injuries = CompareInjuries(a, b);
  diff.repairs = CompareRepairs(a, b);
  diff.order = CompareOrder(before, after);
  diff.scoutTexts = CompareScoutTexts(a, b);
  const std::optional<int> freeA = BytesFree(a, before.tables);
  const std::optional<int> freeB = BytesFree(b, after.tables);
  // Comparing the optionals also catches a figure that exists in one game only. Moved records
  // count on their own, since players can change address while the free bytes stay equal.
  if (freeA != freeB || recordsMoved > 0) diff.pool = PoolChange{freeA, freeB, recordsMoved};
  diff.other = CompareOtherBytes(before, after);
  return diff;
}

}  // namespace quintrell
