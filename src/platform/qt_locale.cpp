// The Quintrell Editor — the core's locale interface over QLocale.
#include "qt_locale.h"

#include <QCollator>
#include <QDate>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "text_codec.h"

namespace quintrell {

namespace {

// A locale's text in the editor's code page. The narrow and thin no-break spaces that some
// locales group digits with become the no-break space, and the full-width yen and pound signs
// their usual forms; nullopt when a character still has no byte (a rouble or rupee sign,
// digits of another script).
std::optional<std::string> InCodePage(QString text) {
  text.replace(QChar(0x202F), QChar(0x00A0)).replace(QChar(0x2009), QChar(0x00A0));
  text.replace(QChar(0xFFE5), QChar(0x00A5)).replace(QChar(0xFFE1), QChar(0x00A3));
  return ToCp1252Exactly(text);
}

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

QtLocale::QtLocale(QLocale locale) : locale_(std::move(locale)), collator_(locale_) {
  collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

std::string QtLocale::money(double amount) const {
  double rounded = std::round(amount);  // halves away from zero
  if (rounded == 0.0) rounded = 0.0;    // no "-£0" for a small debt
  // The locale's own form where the code page can hold it; else with the currency's ISO code
  // in place of its symbol; else that code with plain digits, never a text of "?".
  const QString code = locale_.currencySymbol(QLocale::CurrencyIsoCode);
  for (const QString& text : {locale_.toCurrencyString(rounded, QString(), 0),
                              locale_.toCurrencyString(rounded, code, 0)}) {
    if (std::optional<std::string> held = InCodePage(text)) return *held;
  }
  return ToCp1252(QLocale::c().toCurrencyString(rounded, code, 0));
}

std::string QtLocale::decimalSeparator() const {
  return InCodePage(locale_.decimalPoint()).value_or(".");
}

std::string QtLocale::shortDate() const {
  return ToCp1252(locale_.toString(QDate::currentDate(), QLocale::ShortFormat));
}

int QtLocale::compareText(std::string_view a, std::string_view b) const {
  // A sort of a report list compares thousands of texts, most of them zero-padded figures.
  // Texts of ASCII digits alone collate as their bytes in every locale (no locale reorders the
  // digits, and numeric collation is off); other short texts are converted on the stack.
  if (AllDigits(a) && AllDigits(b)) return a.compare(b);
  constexpr std::size_t kShort = 64;
  if (a.size() > kShort || b.size() > kShort) {
    return collator_.compare(FromCp1252(a), FromCp1252(b));
  }
  std::array<char16_t, kShort> wideA;
  std::array<char16_t, kShort> wideB;
  for (std::size_t i = 0; i < a.size(); ++i) wideA[i] = FromCp1252(static_cast<std::uint8_t>(a[i]));
  for (std::size_t i = 0; i < b.size(); ++i) wideB[i] = FromCp1252(static_cast<std::uint8_t>(b[i]));
  return collator_.compare(QStringView(wideA.data(), static_cast<qsizetype>(a.size())),
                           QStringView(wideB.data(), static_cast<qsizetype>(b.size())));
}

}  // namespace quintrell
