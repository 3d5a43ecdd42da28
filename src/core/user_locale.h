// The Quintrell Editor — what the user's locale decides.
#pragma once

#include <string>
#include <string_view>

namespace quintrell {

/// Everything locale-dependent that the core needs. Texts are Windows-1252 bytes; a front end
/// implements this over its platform's locale (characters that Windows-1252 cannot hold become
/// "?"); tests use a fixed one (tools/fixture/fixed_locale.h).
class Locale {
 public:
  virtual ~Locale() = default;
  /// An amount of money with no decimals, rounded to the nearest unit: the currency symbol
  /// where the locale puts it, thousands separators, the locale's negative form.
  [[nodiscard]] virtual std::string money(double amount) const = 0;
  /// The decimal separator of fixed-point numbers.
  [[nodiscard]] virtual std::string decimalSeparator() const = 0;
  /// Today's date in the short date format.
  [[nodiscard]] virtual std::string shortDate() const = 0;
  /// Case-insensitive comparison: negative, 0 or positive.
  [[nodiscard]] virtual int compareText(std::string_view a, std::string_view b) const = 0;
};

}  // namespace quintrell
