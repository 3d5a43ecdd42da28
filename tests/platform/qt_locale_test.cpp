// The Quintrell Editor — the user's locale through QLocale.
#include "qt_locale.h"

#include <gtest/gtest.h>

#include <cctype>

namespace quintrell {
namespace {

TEST(QtLocale, BritishMoneyHasThePoundSignAndNoDecimals) {
  const QtLocale gb(QLocale("en_GB"));
  const std::pair<double, const char*> cases[] = {
      {1234,
       "\xA3"
       "1,234"},
      {1234.5,
       "\xA3"
       "1,235"},  // halves round away from zero
      {1234.49,
       "\xA3"
       "1,234"},
      {0,
       "\xA3"
       "0"},
      {-0.4,
       "\xA3"
       "0"},  // a debt that rounds to nothing carries no sign
      {16777215,
       "\xA3"
       "16,777,215"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(gb.money(amount), text) << amount;
}

TEST(QtLocale, NegativeHalvesRoundAwayFromZero) {
  const std::string text = QtLocale(QLocale("en_GB")).money(-1234.5);
  EXPECT_NE(text.find("1,235"), std::string::npos) << text;
}

TEST(QtLocale, DecimalSeparatorIsTheLocales) {
  EXPECT_EQ(QtLocale(QLocale("de_DE")).decimalSeparator(), ",");
  EXPECT_EQ(QtLocale(QLocale("en_GB")).decimalSeparator(), ".");
  // A separator the code page cannot hold (the Arabic decimal separator) is written as ".".
  EXPECT_EQ(QtLocale(QLocale("ar_EG")).decimalSeparator(), ".");
}

// Money in locales whose symbols or spaces lie outside the code page is written in a form it
// can hold, never with "?" in place of a character.
TEST(QtLocale, MoneyStaysReadableInEveryLocale) {
  const std::pair<const char*, const char*> cases[] = {
      {"fr_FR",
       "1\xA0"
       "525\xA0"
       "000\xA0\x80"},  // narrow no-break spaces, the euro sign
      {"de_DE", "1.525.000\xA0\x80"},
      {"ja_JP",
       "\xA5"
       "1,525,000"},  // the full-width yen sign
      {"ru_RU",
       "1\xA0"
       "525\xA0"
       "000\xA0RUB"},
  };
  for (const auto& [name, text] : cases)
    EXPECT_EQ(QtLocale(QLocale(name)).money(1525000), text) << name;
  for (const char* name : {"hi_IN", "ar_EG", "fa_IR", "zh_CN", "ko_KR", "th_TH"}) {
    const std::string text = QtLocale(QLocale(name)).money(1525000);
    EXPECT_EQ(text.find('?'), std::string::npos) << name << ": " << text;
    EXPECT_NE(text.find_first_of("0123456789"), std::string::npos) << name << ": " << text;
  }
}

TEST(QtLocale, ShortDateIsInTheLocalesShortForm) {
  const std::string date = QtLocale(QLocale("en_GB")).shortDate();
  std::string shape = date;  // digits become "9": 22/12/2026 → 99/99/9999
  for (char& c : shape) {
    if (std::isdigit(static_cast<unsigned char>(c))) c = '9';
  }
  EXPECT_EQ(shape, "99/99/9999") << date;
}

TEST(QtLocale, CompareTextIgnoresCase) {
  const QtLocale gb(QLocale("en_GB"));
  EXPECT_EQ(gb.compareText("ROVERS", "rovers"), 0);
  EXPECT_EQ(gb.compareText("\xC9TOILE", "\xE9toile"), 0);  // ÉTOILE, étoile
  EXPECT_LT(gb.compareText("apple", "Banana"), 0);         // bytes alone would put "B" first
  EXPECT_GT(gb.compareText("Banana", "apple"), 0);
  EXPECT_LT(gb.compareText("CITY", "city united"), 0);
}

}  // namespace
}  // namespace quintrell
