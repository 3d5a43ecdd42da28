// The Quintrell Editor — every byte of game memory that the editor decodes.
#include "reports/known_bytes.h"

#include <algorithm>
#include <array>

#include "editing/repairs.h"
#include "image/packed_text.h"
#include "image/player_pool.h"
#include "reports/scout_report.h"

namespace quintrell {

namespace {

// Turns a start and a size into the inclusive end that KnownRange wants: 2 bytes from 0x5000 end
// at 0x5001. The size must be at least 1.
constexpr Address Last(Address first, std::size_t size) {
  return first + static_cast<Address>(size) - 1;
}

// Both ends are inclusive, so a two-byte value runs to its address + 1. The count in the type must
// grow with the list; a larger count than entries would leave a range whose meaning is null.
constexpr std::array<KnownRange, 17> kFixed = {{
    {map::kManagedAverageGateCopy, map::kManagedAverageGateCopy + 1, "managed club's gate copy"},
    {map::kManagedChangeFlag, map::kManagedChangeFlag, "managed club change flag"},
    {map::kManagedCapacityCopy, map::kManagedCapacityCopy, "managed club's capacity copy"},
    {map::kInjuryTable, Last(map::kInjuryTable, map::kInjuryTableSize), "injury table"},
    {map::kTapeHeaderSum, map::kTapeHeaderSum + 1, "tape header check sum"},
    {map::kTeamPointerTable, Last(map::kTeamPointerTable, 2 * map::kTeams), "team pointer table"},
    {map::kGoldenBootMarker, map::kGoldenBootMarker, "Golden Boot marker"},
    {map::kManagedDivisionCopy, map::kManagedDivisionCopy, "managed club's byte +0 copy"},
    {map::kManagedTeam, map::kManagedTeam, "managed team"},
    {map::kManagerRating, map::kManagerRating + 1, "manager rating"},
    {map::kTapeName, Last(map::kTapeName, map::kTapeNameSize), "tape name"},
    {map::kTapeMarker, map::kTapeMarker, "tape marker"},
    {map::kTapeDataSum, map::kTapeDataSum + 1, "tape data check sum"},
    {map::kSignatureM, map::kSignatureM, "signature"},
    {map::kSignatureA, map::kSignatureA, "signature"},
    {map::kValuationElements, Last(map::kValuationElements, 2 * 12), "valuation elements"},
    {map::kWageElements, Last(map::kWageElements, 12), "wage elements"},
}};

void AddScoutTexts(KnownBytes& known, const GameImage& image) {
  for (ScoutGroup group : {ScoutGroup::kA, ScoutGroup::kB, ScoutGroup::kC}) {
    for (const auto& line : ScoutTextTable(group)) {
      for (Address text : line) {
        // The size comes from the text's length byte in this image, so two images can mark
        // different stretches for the same text.
        known.add(text, ScoutTextSize(image, text));
      }
    }
  }
}

void AddClubs(KnownBytes& known, const GameImage& image, const EditorTables& tables) {
  for (int team = 1; team <= map::kTeams; ++team) {
    const Address record = tables.teamRecordAddress[static_cast<std::size_t>(team)];
    // The colour lies at +26, so a count of kColour - 1 = 25 marks +0 to +24 and leaves out +25.
    // The next call goes on from the colour to the end of the record, squad pointers included.
    known.add(record, team_record::kColour - 1);
    known.add(record + team_record::kColour, team_record::kSize - team_record::kColour);
    for (int slot = 0; slot < map::kSquadSlots; ++slot) {
      // A slot that yields no player marks nothing beyond its pointer, which the record's range
      // already covers.
      if (const auto player = SquadPlayer(image, tables, team, slot)) {
        known.add(player->address, player->size());
      }
    }
  }
}

}  // namespace

std::size_t ScoutTextSize(const GameImage& image, Address address) {
  constexpr std::size_t kLongest = PackedLength(kLongTextCharacters);
  // The 1 is the length byte itself. A length of 10 gives 11 bytes, 0 gives 1, and 200 is cut to
  // the 24 the decoder reads, which gives 25.
  return 1 + std::min<std::size_t>(image.byteOr0(address), kLongest);
}

// The span views a constant array that lasts as long as the program, so it may be kept.
std::span<const KnownRange> FixedKnownRanges() {
  return kFixed;
}

// The tables must belong to this image, as the clubs and players are found through their
// addresses. The steps may overlap or change places, since marking a byte twice has no effect.
KnownBytes KnownBytes::Of(const GameImage& image, const EditorTables& tables) {
  KnownBytes known;
  for (const KnownRange& range : kFixed) known.add(range.first, range.last - range.first + 1);
  for (Repair repair : {Repair::kPrinting, Repair::kJobOffer, Repair::kSpelling}) {
    for (const RepairByte& byte : RepairBytes(repair)) known.add(byte.address, 1);
  }
  AddScoutTexts(known, image);
  AddClubs(known, image, tables);
  return known;
}

bool KnownBytes::contains(Address address) const {
  // The range test must come first: it keeps the subtraction within the bitset, whose test()
  // throws for a position past its end.
  return GameImage::contains(address) && bits_.test(address - map::kFirstRamAddress);
}

void KnownBytes::add(Address first, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const Address address = first + static_cast<Address>(i);
    // Checked byte by byte, so a record that crosses the end of memory keeps its first part: 4
    // bytes from 0xFFFE mark 0xFFFE and 0xFFFF.
    if (GameImage::contains(address)) bits_.set(address - map::kFirstRamAddress);
  }
}

KnownBytes& KnownBytes::operator|=(const KnownBytes& other) {
  bits_ |= other.bits_;
  return *this;
}

}  // namespace quintrell
