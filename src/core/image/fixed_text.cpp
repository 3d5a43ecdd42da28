// The Quintrell Editor — the fixed-point text of percentages and averages.
//
// x is rounded once, at the coarser of two places: d decimals, or p significant digits. The
// rounding works on the 17 significant decimal digits of x and goes half away from zero on
// those digits, so 57.25 gives 57.3 as it reads. A result that rounds to zero has no sign.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "image/pricing.h"

namespace quintrell {

namespace {

constexpr int kSignificantDigits = 17;

// |x| rounded: its significant digits (no leading zeros; empty for zero) and the power of ten
// of the first of them.
struct RoundedDigits {
  std::string digits;
  int exponent = 0;
};

RoundedDigits RoundAt(double magnitude, int p, int d) {
  char text[40];
  std::snprintf(text, sizeof text, "%.16e", magnitude);
  std::string all;
  all += text[0];
  all.append(text + 2, kSignificantDigits - 1);
  int exponent = std::atoi(text + kSignificantDigits + 2);

  // The place of the last digit kept: 10^-d, or the p-th significant digit where coarser.
  const int lowest = std::max(-d, exponent - p + 1);
  const int keep = exponent - lowest + 1;
  if (keep <= 0) {
    // Every digit lies below the rounding place; only a first digit just below it can round up.
    if (keep == 0 && all[0] >= '5') return {"1", lowest};
    return {};
  }
  if (keep >= kSignificantDigits) {
    all.append(static_cast<std::size_t>(keep - kSignificantDigits), '0');
    return {all, exponent};
  }
  std::string kept = all.substr(0, static_cast<std::size_t>(keep));
  if (all[static_cast<std::size_t>(keep)] >= '5') {
    auto digit = kept.rbegin();
    for (; digit != kept.rend() && *digit == '9'; ++digit) *digit = '0';
    if (digit == kept.rend()) {
      kept.insert(kept.begin(), '1');
      ++exponent;
    } else {
      ++*digit;
    }
  }
  return {kept, exponent};
}

}  // namespace

std::string FixedText(double x, int p, int d, const Locale& locale) {
  if (!std::isfinite(x)) return "n/a";
  p = std::max(p, 1);
  d = std::max(d, 0);
  const RoundedDigits rounded = x == 0 ? RoundedDigits{} : RoundAt(std::fabs(x), p, d);
  const std::string& digits = rounded.digits;
  const int exponent = rounded.exponent;
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  std::string text = (x < 0 && !zero) ? "-" : "";

  if (!zero && exponent + 1 > p) {
    // More integer digits than the precision allows: d.dddE<exponent>.
    const std::string significant =
        digits.substr(0, std::min(digits.find_last_not_of('0') + 1, static_cast<std::size_t>(p)));
    text += significant[0];
    if (significant.size() > 1) text += locale.decimalSeparator() + significant.substr(1);
    std::string power = std::to_string(exponent);
    if (power.size() < static_cast<std::size_t>(d)) {
      power.insert(0, static_cast<std::size_t>(d) - power.size(), '0');
    }
    return text + "E" + power;
  }

  // The digit of place `place` (10^place) of the rounded value.
  const auto digitAt = [&](int place) {
    const int index = exponent - place;
    if (zero || index < 0 || index >= static_cast<int>(digits.size())) return '0';
    return digits[static_cast<std::size_t>(index)];
  };
  for (int place = std::max(zero ? 0 : exponent, 0); place >= 0; --place) text += digitAt(place);
  if (d > 0) {
    text += locale.decimalSeparator();
    for (int place = -1; place >= -d; --place) text += digitAt(place);
  }
  return text;
}

}  // namespace quintrell
