// The Quintrell Editor — what an edit of a number or a name did, for the window and the tool.
#include "editing/figure_edit.h"

#include <limits>

namespace quintrell {

std::optional<std::int64_t> ParseWholeNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  std::int64_t magnitude = 0;
  bool tooLarge = false;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const int digit = c - '0';
    // Once too large the number stays clamped; the remaining characters are still checked, so
    // "99999999999999999999x" is not a number.
    if (tooLarge || magnitude > (kLargest - digit) / 10) {
      tooLarge = true;
    } else {
      magnitude = magnitude * 10 + digit;
    }
  }
  if (tooLarge) return negative ? std::numeric_limits<std::int64_t>::min() : kLargest;
  return negative ? -magnitude : magnitude;
}

}  // namespace quintrell
