// The Quintrell Editor — the core's locale interface over QLocale.
#include "qt_locale.h"

#include <QCollator>
#include <QDate>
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

}  // namespace

QtLocale::QtLocale(QLocale locale) : locale_(std::move(locale)) {}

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
  QCollator collator(locale_);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  return collator.compare(FromCp1252(a), FromCp1252(b));
}

}  // namespace quintrell
