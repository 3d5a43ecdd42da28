// The Quintrell Editor — what an edit of a number or a name did, for the window and the tool.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quintrell {

/// How an edit of a typed figure (a balance, a rating, a position, a strength, a gate) ended.
enum class FigureOutcome {
  kWritten,        // the value was stored
  kEmpty,          // the box is empty: nothing written, the box stays as it is
  kNotANumber,     // the text is not a whole number: nothing written
  kOutOfRange,     // a number outside the field's range: nothing written, the stored value shown
  kNoPlayer,       // the row shows no player: nothing written, the box is emptied
  kNoManagedClub,  // no club is managed (0x62F3 holds 0 or a number above 66): nothing written
  kOutsideMemory,  // the field lies outside memory (a damaged pointer): nothing written
};

/// The outcome and the value the box shows afterwards: the stored value, when there is one to
/// show (kWritten, kOutOfRange), else nullopt.
struct FigureEdit {
  FigureOutcome outcome = FigureOutcome::kEmpty;
  std::optional<std::int64_t> shown;
  [[nodiscard]] bool written() const { return outcome == FigureOutcome::kWritten; }
};

/// The value of a box's text as a whole number: an optional "+" or "-" followed by one or more
/// decimal digits and nothing else. nullopt for anything else (the empty text included). A
/// number too large for 64 bits is clamped to the largest (or smallest) value, which every
/// field refuses as out of range.
[[nodiscard]] std::optional<std::int64_t> ParseWholeNumber(std::string_view text);

}  // namespace quintrell
