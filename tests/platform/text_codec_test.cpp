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

TEST(Cp1252, BytesBecomeTheirCharacters) {
  const std::pair<const char*, char16_t> cases[] = {
      {"\xA3", u'\u00A3'},  // £
      {"\x80", u'\u20AC'},  // €
      {"\x8A", u'\u0160'},  // Š
      {"\x9F", u'\u0178'},  // Ÿ
      {"\x96", u'\u2013'},  // –
      {"\x81", u'\u0081'},  // undefined in the code page: its control character
      {"\x9D", u'\u009D'}, {"\xE9", u'\u00E9'},  // é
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
