// The Quintrell Editor — the core's locale interface over QLocale.
#include "qt_locale.h"

#include <QCollator>
#include <QDate>
#include <cmath>
#include <utility>

#include "text_codec.h"

namespace quintrell {

QtLocale::QtLocale(QLocale locale) : locale_(std::move(locale)) {}

std::string QtLocale::money(double amount) const {
  double rounded = std::round(amount);  // halves away from zero
  if (rounded == 0.0) rounded = 0.0;    // no "-£0" for a small debt
  return ToCp1252(locale_.toCurrencyString(rounded, QString(), 0));
}

std::string QtLocale::decimalSeparator() const {
  return ToCp1252(locale_.decimalPoint());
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
