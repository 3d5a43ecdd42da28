// The Quintrell Editor — the game's memory map.
#pragma once

#include <cstdint>

namespace quintrell {

/// A game address: a location of the Spectrum's 64K memory. It is held in 32 bits so that
/// sums such as "record + length + 4" never wrap around 0xFFFF: a sum beyond 0xFFFF is simply an
/// address outside memory, which every accessor of GameImage refuses.
using Address = std::uint32_t;

/// Every fixed location of game memory that the editor reads or writes.
namespace map {

// The snapshot file: a 27-byte register header, then RAM from 0x4000 to 0xFFFF.
inline constexpr std::size_t kHeaderSize = 27;
inline constexpr std::size_t kSnapshotSize = 49179;
inline constexpr Address kFirstRamAddress = 0x4000;
inline constexpr Address kLastRamAddress = 0xFFFF;
/// image offset = game address − kOffsetBase.
inline constexpr Address kOffsetBase = 0x3FE5;

inline constexpr int kTeams = 66;
inline constexpr int kTeamsPerDivision = 22;
inline constexpr int kDivisions = 3;
inline constexpr int kSquadSlots = 18;

// Repair patch markers (the first byte of each repair).
inline constexpr Address kPrintingRepairMarker = 0x5E65;
inline constexpr Address kJobOfferRepairMarker = 0xA613;
inline constexpr Address kSpellingRepairMarker = 0xCFFE;

// The data area written as the data block of a data tape.
inline constexpr Address kDataAreaStart = 0x613D;
inline constexpr Address kDataAreaEnd = 0x997D;  // last byte, inclusive
inline constexpr std::size_t kDataAreaSize = kDataAreaEnd - kDataAreaStart + 1;  // 14,401

inline constexpr Address kManagedAverageGateCopy = 0x6140;
inline constexpr Address kManagedChangeFlag = 0x6142;
inline constexpr Address kManagedCapacityCopy = 0x6146;
inline constexpr Address kInjuryTable = 0x61D8;
inline constexpr std::size_t kInjuryTableSize = 24;
inline constexpr Address kTapeHeaderSum = 0x626A;
inline constexpr Address kTeamPointerTable = 0x626C;
inline constexpr Address kGoldenBootMarker = 0x62F0;
inline constexpr std::uint8_t kGoldenBootUnavailable = 255;
inline constexpr Address kManagedDivisionCopy = 0x62F2;
inline constexpr Address kManagedTeam = 0x62F3;
inline constexpr Address kManagerRating = 0x62F4;
inline constexpr int kRatingScale = 655;  // rating stored as percent × 655

/// The last byte that a player record may occupy.
inline constexpr Address kPlayerPoolEnd = 0x97AD;

inline constexpr Address kScoutTextsFirst = 0xC8A4;
inline constexpr Address kScoutTextsLast = 0xCC95;

inline constexpr Address kTapeName = 0xCECE;
inline constexpr std::size_t kTapeNameSize = 10;
inline constexpr Address kTapeMarker = 0xCED8;
inline constexpr std::uint8_t kTapeMarkerValue = 0x8D;
inline constexpr Address kTapeDataSum = 0xCED9;

inline constexpr Address kSignatureM = 0xE83A;
inline constexpr Address kSignatureA = 0xE83B;
inline constexpr std::uint8_t kSignatureMValue = 0x4D;  // "M"
inline constexpr std::uint8_t kSignatureAValue = 0x41;  // "A"

// Element tables: valuation elements (16-bit) then wage elements (8-bit), 4 per division.
inline constexpr Address kValuationElements = 0xF47C;
inline constexpr Address kWageElements = 0xF494;
inline constexpr int kElementsPerDivision = 4;

}  // namespace map

/// Offsets within a TeamRecord.
namespace team_record {
inline constexpr Address kDivisionAndPosition = 0;  // bits 7-6 division, bits 5-0 position
inline constexpr int kDivisionShift = 6;
inline constexpr std::uint8_t kLeaguePositionMask = 0x3F;
/// The division bits (0..3) and the league position (0..63) of byte +0.
[[nodiscard]] constexpr int DivisionBits(std::uint8_t byte0) {
  return byte0 >> kDivisionShift;
}
[[nodiscard]] constexpr int LeaguePosition(std::uint8_t byte0) {
  return byte0 & kLeaguePositionMask;
}
inline constexpr Address kName = 1;  // 10 bytes, 16 packed characters
inline constexpr int kNameBytes = 10;
inline constexpr int kNameCharacters = 16;
inline constexpr Address kBalance = 11;  // 24 bits
inline constexpr Address kCapacity = 14;
inline constexpr Address kAverageGate = 15;   // 16 bits
inline constexpr Address kLastHomeGate = 17;  // 16 bits
inline constexpr Address kPlayed = 19;
inline constexpr Address kWon = 20;
inline constexpr Address kDrawn = 21;
inline constexpr Address kLost = 22;
inline constexpr Address kGoalsFor = 23;
inline constexpr Address kGoalsAgainst = 24;
inline constexpr Address kColour = 26;
inline constexpr Address kSquad = 27;                            // 18 × 16-bit pointers
inline constexpr Address kSize = kSquad + 2 * map::kSquadSlots;  // 63
}  // namespace team_record

/// Offsets within a PlayerRecord, counted from the byte after the packed name (R + N).
namespace player_record {
inline constexpr int kMaxNameCharacters = 12;
inline constexpr int kMaxNameBytes = 8;
inline constexpr Address kStatus = 1;  // bits 3-0 position code, bit 6 reserve, bit 7 injured
inline constexpr Address kGames = 2;
inline constexpr Address kGoals = 3;
inline constexpr Address kStrength = 4;
inline constexpr std::uint8_t kPositionMask = 0x0F;
inline constexpr std::uint8_t kReserveBit = 0x40;
inline constexpr std::uint8_t kInjuredBit = 0x80;
}  // namespace player_record

/// The division of a team number: 1..22 → 1, 23..44 → 2, 45..66 → 3.
[[nodiscard]] constexpr int DivisionOfTeam(int team) {
  return team <= map::kTeamsPerDivision ? 1 : (team <= 2 * map::kTeamsPerDivision ? 2 : 3);
}

}  // namespace quintrell
