// The Quintrell Editor — the game's packed 5-bit text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "image/game_image.h"

namespace quintrell {

/// Texts are Windows-1252 bytes throughout the core ("£" is 0xA3).
inline constexpr char kPoundSign = '\xA3';

/// The longest texts the length-prefixed decoder yields in its two modes.
inline constexpr int kShortTextCharacters = 12;
inline constexpr int kLongTextCharacters = 38;

/// Appends the character of a 5-bit code to `nameBuffer`; a value above 31 appends nothing.
void AppendPackedCode(std::string& nameBuffer, int code);

/// The 16 characters of the club name at textAddress + 1..+10 (a TeamRecord), trailing spaces
/// kept. Bytes outside memory read as 0, that is spaces.
[[nodiscard]] std::string ProcessTeamName(const GameImage& image, Address textAddress);

/// The first floor(8n ÷ 5) codes of the stream at recordAddress + 1, at most 12 characters
/// (longTextMode clear) or 38 (set). n = 0 gives an empty text. Bytes outside memory read as 0.
[[nodiscard]] std::string DecodePlayerName(const GameImage& image, Address recordAddress, int n,
                                           bool longTextMode);

/// The code of a Windows-1252 character. Characters without a code of their own (lower-case
/// letters other than "c", accented letters, "{" and the like) are stored as a space (0), so
/// they never disturb the neighbouring codes.
[[nodiscard]] std::uint8_t CharToPackedCode(char c);

/// Packs up to 16 characters into the 10 bytes of a club name; characters after the 16th are
/// ignored, missing ones are spaces.
[[nodiscard]] std::array<std::uint8_t, team_record::kNameBytes> EncodeTeamName(
    std::string_view teamNameText);

/// Packs up to 12 characters into 8 bytes; bits not covered by a character are 0. The record
/// uses the first PackedLength(characters) of them.
[[nodiscard]] std::array<std::uint8_t, 8> EncodePlayerName(std::string_view playerNameText);

/// The text as the game will read it back: each character replaced by the character of its
/// code ("]" and "`" by "£", "[" by "c", a character without a code of its own by a space).
[[nodiscard]] std::string StoredText(std::string_view text);

/// ceil(5 × characters ÷ 8): the bytes a name of that many characters takes.
[[nodiscard]] constexpr int PackedLength(int characters) {
  return (5 * characters + 7) / 8;
}

/// `text` without leading and trailing blanks (spaces).
[[nodiscard]] std::string Trim(std::string_view text);
/// `text` without trailing blanks.
[[nodiscard]] std::string TrimRight(std::string_view text);

}  // namespace quintrell
