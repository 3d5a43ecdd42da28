// The Quintrell Editor — the core's locale interface over QLocale.
#pragma once

#include <QCollator>
#include <QLocale>

#include "user_locale.h"

namespace quintrell {

/// Money ("%.0m"), the decimal separator, the short date and case-insensitive comparison from
/// a QLocale. Texts are converted to Windows-1252; characters it cannot hold become "?".
class QtLocale final : public Locale {
 public:
  explicit QtLocale(QLocale locale = QLocale());
  [[nodiscard]] std::string money(double amount) const override;
  [[nodiscard]] std::string decimalSeparator() const override;
  [[nodiscard]] std::string shortDate() const override;
  [[nodiscard]] int compareText(std::string_view a, std::string_view b) const override;

 private:
  QLocale locale_;
  /// Made once: a sort compares thousands of times, and a collator is slow to make.
  QCollator collator_;
};

}  // namespace quintrell
