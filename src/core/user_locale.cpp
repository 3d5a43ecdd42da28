// The Quintrell Editor — what the user's locale decides.
#include "user_locale.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace quintrell {

FixedLocale::FixedLocale(std::string date, std::string decimalSeparator)
    : date_(std::move(date)), decimalSeparator_(std::move(decimalSeparator)) {}

std::string FixedLocale::money(double amount) const {
  if (!std::isfinite(amount)) return "n/a";
  // std::round goes half away from zero; a result of zero is shown without a sign.
  const double rounded = std::round(amount);
  // The largest finite double prints as 309 digits with "%.0f", so the buffer holds every amount
  // that passes the check above.
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.0f", std::fabs(rounded));
  const std::string plain = digits;
  std::string grouped;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    // A comma goes in wherever the digits still to come form whole groups of three: 1234567 gets
    // one at i = 1 and i = 4, giving 1,234,567.
    if (i > 0 && (plain.size() - i) % 3 == 0) grouped += ',';
    grouped += plain[i];
  }
  return (rounded < 0 ? "-\xA3" : "\xA3") + grouped;
}

int FixedLocale::compareText(std::string_view a, std::string_view b) const {
  const auto fold = [](char c) {
    // Through unsigned char, bytes from 0x80 up sort after ASCII even where char is signed.
    const auto value = static_cast<unsigned char>(c);
    return value >= 'A' && value <= 'Z' ? value + ('a' - 'A') : int{value};
  };
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const int difference = fold(a[i]) - fold(b[i]);
    if (difference != 0) return difference < 0 ? -1 : 1;
  }
  // With the common part equal, the shorter text sorts first: "AB" against "abc" gives -1.
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace quintrell
