// The Quintrell Editor — the data tape: its name, check sums and bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "image/game_image.h"

namespace quintrell {

inline constexpr std::size_t kTapeFileSize = 14422;
inline constexpr int kMaxTapeNameLength = static_cast<int>(map::kTapeNameSize);

enum class TapeNameProblem {
  kNone,
  kEmpty,           // nothing left once leading and trailing blanks are removed
  kTooLong,         // more than 10 characters as entered
  kUnfitCharacter,  // a byte the name cannot hold (TapeNameCanHold)
};

/// True for a byte a tape name can hold: a printable character of Windows-1252. Control
/// characters (0x00..0x1F, 0x7F) and the five bytes the code page leaves undefined (0x81, 0x8D,
/// 0x8F, 0x90, 0x9D) are not: they are no characters a person can read in the name.
[[nodiscard]] bool TapeNameCanHold(std::uint8_t byte);

/// Checks a tape name as entered (Windows-1252 bytes, one byte a character), in this order:
/// empty, too long, a byte it cannot hold.
[[nodiscard]] TapeNameProblem CheckTapeName(std::string_view text);

/// The 10 bytes of a checked name: padded on the right with spaces, a..z turned into A..Z,
/// every other byte unchanged (leading blanks stay).
[[nodiscard]] std::array<std::uint8_t, map::kTapeNameSize> PadTapeName(std::string_view text);

/// Writes the padded name to 0xCECE..0xCED7.
void WriteTapeName(GameImage& image, const std::array<std::uint8_t, map::kTapeNameSize>& name);

/// Starts from 581 and adds `count` 16-bit little-endian words from `start`, keeping 16 bits.
[[nodiscard]] std::uint16_t WordSum(const GameImage& image, Address start, int count);

/// Writes the tape marker and the two check sums into the image, in the game's order (the data
/// sum is formed while 0x626A..0x626B hold 0), and returns the 14,422 bytes of the .tap file:
/// a 13-byte header block (name, 0x8D, data sum) and the 14,401-byte data block 0x613D..0x997D.
/// Call it only once the file has been created: the image changes here.
[[nodiscard]] std::vector<std::uint8_t> ExportDataTape(GameImage& image);

}  // namespace quintrell
