// The Quintrell Editor — the fixed-point text of percentages and averages, and the fixed
// locale the core's tests use.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "fixture/fixed_locale.h"
#include "image/pricing.h"

namespace quintrell {
namespace {

// Pins the texts FixedText makes of doubles, and the money, comparison and date results of
// FixedLocale. Rows of number, significant digits p, decimals d and expected text run through one
// parameterized body with a default locale, and the money rows work the same way. Plain tests
// cover what a row does not carry: another decimal separator, non-finite input and the ordering of
// texts. No state is shared, since each test builds its own locale.
struct FixedCase {
  double x;
  int p;
  int d;
  const char* text;
};

class FixedTextTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedTextTest, RoundsOnceAndWritesExactlyDDecimals) {
  const auto [x, p, d, text] = GetParam();
  EXPECT_EQ(FixedText(x, p, d, FixedLocale()), text) << x << " " << p << " " << d;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedTextTest,
    ::testing::Values(FixedCase{57.26, 3, 1, "57.3"}, FixedCase{100, 5, 2, "100.00"},
                      FixedCase{5.24, 3, 1, "5.2"}, FixedCase{123.4, 3, 1, "123.0"},
                      FixedCase{57.25, 3, 1, "57.3"}, FixedCase{0, 3, 1, "0.0"},
                      FixedCase{-0.0, 5, 2, "0.00"}, FixedCase{99.96, 3, 1, "100.0"},
                      FixedCase{999.96, 3, 1, "1E3"}, FixedCase{1234.5, 3, 1, "1.23E3"},
                      FixedCase{12345, 4, 0, "1.235E4"}, FixedCase{10000, 4, 0, "1E4"},
                      FixedCase{123456, 5, 2, "1.2346E05"}, FixedCase{99999.5, 5, 2, "1E05"},
                      FixedCase{1e300, 5, 2, "1E300"}, FixedCase{-57.26, 3, 1, "-57.3"},
                      FixedCase{-57.25, 3, 1, "-57.3"}, FixedCase{-1234.5, 3, 1, "-1.23E3"},
                      FixedCase{-0.04, 3, 1, "0.0"}, FixedCase{-0.05, 3, 1, "-0.1"},
                      FixedCase{0.05, 3, 1, "0.1"}, FixedCase{0.005, 5, 2, "0.01"},
                      FixedCase{0.004, 5, 2, "0.00"}, FixedCase{1e-20, 5, 2, "0.00"},
                      FixedCase{0.5, 1, 0, "1"}, FixedCase{0.4, 1, 0, "0"},
                      FixedCase{-0.5, 1, 0, "-1"}, FixedCase{5.5, 3, 0, "6"},
                      FixedCase{9.96, 2, 1, "10.0"}, FixedCase{99.999, 5, 2, "100.00"},
                      FixedCase{0.01234, 2, 4, "0.0120"}, FixedCase{0.0123, 2, 3, "0.012"},
                      FixedCase{87.5, 5, 2, "87.50"}, FixedCase{112.345678, 5, 2, "112.35"},
                      FixedCase{12.0, 3, 1, "12.0"}));

// The separator must also reach the mantissa of the exponent form, and with d = 0 there is none to
// write.
TEST(FixedTextTest, UsesTheLocalesDecimalSeparator) {
  const FixedLocale comma("01/02/2027", ",");
  EXPECT_EQ(FixedText(57.26, 3, 1, comma), "57,3");
  EXPECT_EQ(FixedText(100, 5, 2, comma), "100,00");
  EXPECT_EQ(FixedText(1234.5, 3, 1, comma), "1,23E3");
  EXPECT_EQ(FixedText(12, 3, 0, comma), "12");
}

// In IEEE arithmetic 0/0 gives NaN and any other finite number over zero gives an infinity, so a
// caller may divide first and let the formatter answer. The sign of the infinity does not show.
TEST(FixedTextTest, DivisionsByZeroGiveNotAvailable) {
  const FixedLocale locale;
  EXPECT_EQ(FixedText(std::numeric_limits<double>::quiet_NaN(), 5, 2, locale), "n/a");
  EXPECT_EQ(FixedText(std::numeric_limits<double>::infinity(), 5, 2, locale), "n/a");
  EXPECT_EQ(FixedText(-std::numeric_limits<double>::infinity(), 3, 1, locale), "n/a");
}

struct MoneyCase {
  double amount;
  const char* text;
};

class FixedLocaleMoneyTest : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(FixedLocaleMoneyTest, PoundsWithThousandsSeparatorsAndNoDecimals) {
  EXPECT_EQ(FixedLocale().money(GetParam().amount), GetParam().text) << GetParam().amount;
}

// The literals are split because a hex escape swallows all hex digits after it: "\xA31" would be
// one oversized character, not a pound sign and a 1. Halves round away from zero, so 2.5 gives 3
// where round-half-to-even would give 2, and -0.4 becomes a zero without a sign.
INSTANTIATE_TEST_SUITE_P(Amounts, FixedLocaleMoneyTest,
                         ::testing::Values(MoneyCase{0,
                                                     "\xA3"
                                                     "0"},
                                           MoneyCase{100,
                                                     "\xA3"
                                                     "100"},
                                           MoneyCase{1234,
                                                     "\xA3"
                                                     "1,234"},
                                           MoneyCase{5000,
                                                     "\xA3"
                                                     "5,000"},
                                           MoneyCase{-1234,
                                                     "-\xA3"
                                                     "1,234"},
                                           MoneyCase{1234567,
                                                     "\xA3"
                                                     "1,234,567"},
                                           MoneyCase{999.5,
                                                     "\xA3"
                                                     "1,000"},
                                           MoneyCase{2.5,
                                                     "\xA3"
                                                     "3"},
                                           MoneyCase{-0.5,
                                                     "-\xA3"
                                                     "1"},
                                           MoneyCase{-0.4,
                                                     "\xA3"
                                                     "0"},
                                           MoneyCase{16777215,
                                                     "\xA3"
                                                     "16,777,215"}));

TEST(FixedLocaleTest, ComparesAsciiLettersWithoutCase) {
  const FixedLocale locale;
  EXPECT_EQ(locale.compareText("Abc", "aBC"), 0);
  // Case must be folded before comparing: by raw character codes 'a' sorts after 'A', which would
  // reverse this result.
  EXPECT_LT(locale.compareText("abc", "ABD"), 0);
  EXPECT_GT(locale.compareText("b", "A"), 0);
  // When one text is the beginning of the other, the shorter one sorts first.
  EXPECT_LT(locale.compareText("AB", "abc"), 0);
  EXPECT_GT(locale.compareText("abc", "AB"), 0);
  EXPECT_EQ(locale.shortDate(), "22/12/2026");
  EXPECT_EQ(FixedLocale("01/02/2027").shortDate(), "01/02/2027");
}

}  // namespace
}  // namespace quintrell
