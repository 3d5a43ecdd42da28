// The Quintrell Editor — Windows-1252 at the Qt edge.
#include "text_codec.h"

#include <gtest/gtest.h>

namespace quintrell {
namespace {

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const QString text = FromCp1252(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(ToCp1252(text), all);
}

// Every byte from 0x80 to 0x9F is the code page's character; the five bytes it leaves undefined
// are the control characters of the same number.
TEST(Cp1252, BytesBecomeTheirCharacters) {
  const std::pair<const char*, char16_t> cases[] = {
      {"\x80", u'\u20AC'},  // €
      {"\x81", u'\u0081'},  // undefined
      {"\x82", u'\u201A'},  // ‚
      {"\x83", u'\u0192'},  // ƒ
      {"\x84", u'\u201E'},  // „
      {"\x85", u'\u2026'},  // …
      {"\x86", u'\u2020'},  // †
      {"\x87", u'\u2021'},  // ‡
      {"\x88", u'\u02C6'},  // ˆ
      {"\x89", u'\u2030'},  // ‰
      {"\x8A", u'\u0160'},  // Š
      {"\x8B", u'\u2039'},  // ‹
      {"\x8C", u'\u0152'},  // Œ
      {"\x8D", u'\u008D'},  // undefined
      {"\x8E", u'\u017D'},  // Ž
      {"\x8F", u'\u008F'},  // undefined
      {"\x90", u'\u0090'},  // undefined
      {"\x91", u'\u2018'},  // ‘
      {"\x92", u'\u2019'},  // ’
      {"\x93", u'\u201C'},  // “
      {"\x94", u'\u201D'},  // ”
      {"\x95", u'\u2022'},  // •
      {"\x96", u'\u2013'},  // –
      {"\x97", u'\u2014'},  // —
      {"\x98", u'\u02DC'},  // ˜
      {"\x99", u'\u2122'},  // ™
      {"\x9A", u'\u0161'},  // š
      {"\x9B", u'\u203A'},  // ›
      {"\x9C", u'\u0153'},  // œ
      {"\x9D", u'\u009D'},  // undefined
      {"\x9E", u'\u017E'},  // ž
      {"\x9F", u'\u0178'},  // Ÿ
      {"\xA3", u'\u00A3'},  // £
      {"\xE9", u'\u00E9'},  // é
      {"Z", u'Z'},
  };
  for (const auto& [byte, character] : cases) {
    EXPECT_EQ(FromCp1252(byte), QString(QChar(character)))
        << int(static_cast<unsigned char>(*byte));
  }
}

TEST(Cp1252, PoundSignRoundTrips) {
  EXPECT_EQ(ToCp1252(QStringLiteral("£1,234")),
            "\xA3"
            "1,234");
  EXPECT_EQ(FromCp1252("\xA3"
                       "1,234"),
            QStringLiteral("£1,234"));
}

TEST(Cp1252, CharactersTheCodePageCannotHoldBecomeOneQuestionMarkEach) {
  EXPECT_EQ(ToCp1252(QStringLiteral("a\u03A9b")), "a?b");               // Ω
  EXPECT_EQ(ToCp1252(QStringLiteral("\u20BD")), "?");                   // ₽
  EXPECT_EQ(ToCp1252(QString::fromUtf8("x\xF0\x9F\x98\x80y")), "x?y");  // one character, two units
  EXPECT_EQ(ToCp1252(QString(QChar(0x0080))), "?");  // byte 0x80 is the euro sign, not U+0080
  EXPECT_EQ(ToCp1252(QString(QChar(0xD800))), "?");  // a lone surrogate
}

}  // namespace
}  // namespace quintrell
