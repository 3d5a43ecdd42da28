// The Quintrell Editor — case-insensitive comparison by the locale's collation, in every locale,
// for the short figures and names that the report lists sort.
#include <gtest/gtest.h>

#include <QCollator>

#include "qt_locale.h"
#include "text_codec.h"

namespace quintrell {
namespace {

int Sign(int value) {
  return (value > 0) - (value < 0);
}

// The collation itself, over texts made afresh on every call.
int Collated(const QCollator& collator, std::string_view a, std::string_view b) {
  return Sign(collator.compare(FromCp1252(a), FromCp1252(b)));
}

TEST(Collation, CompareTextIsTheLocalesCollationInEveryLocale) {
  const std::string longName(70, 'a');
  const std::string_view texts[] = {"",          "0",         "00",    "001",   "01",     "1",
                                    "10",        "100",       "1000",  "1020",  "101",    "103",
                                    "099",       "9",         "99999", "05",    "5",      "ASHFORD",
                                    "ashford",   "ASH FORD",  "McKAY", "MCKAY", "O'NEIL", "\xA3",
                                    "\xC9TOILE", "\xE9toile", "1A",    "A1",    longName};
  const QList<QLocale> locales =
      QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  ASSERT_GT(locales.size(), 100);
  for (const QLocale& locale : locales) {
    SCOPED_TRACE(locale.name().toStdString());
    const QtLocale compared(locale);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    int mismatches = 0;
    for (const std::string_view a : texts) {
      for (const std::string_view b : texts) {
        if (Sign(compared.compareText(a, b)) != Collated(collator, a, b)) ++mismatches;
      }
    }
    EXPECT_EQ(mismatches, 0);
  }
}

}  // namespace
}  // namespace quintrell
