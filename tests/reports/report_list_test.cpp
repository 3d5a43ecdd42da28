// The Quintrell Editor — tests of the clipboard text of the report lists.
#include "reports/report_list.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

#include "fixture/fixed_locale.h"
#include "report_fixture.h"
#include "reports/rankings.h"

namespace quintrell {
namespace {

// An item is quoted if it holds a space, a control character, a comma or a quote, and quotes
// inside it are doubled. Apostrophes, hyphens, dots and the byte 0xA3 need none. An empty item
// adds only its comma, so {"", "X", ""} becomes ",X,".
TEST(ReportList, CommaTextQuotesItemsWithSpacesControlsCommasAndQuotes) {
  struct Case {
    std::vector<std::string> items;
    // A std::string, since one expected text contains a zero byte at which a C string would end.
    std::string text;
  };
  const Case cases[] = {
      {{"001", "SMITH"}, "001,SMITH"},
      {{"JOHN SMITH", "CLUB A"}, "\"JOHN SMITH\",\"CLUB A\""},
      {{"O'NEIL", "A-B", "J.R.", "\xA3"}, "O'NEIL,A-B,J.R.,\xA3"},
      {{"A,B"}, "\"A,B\""},
      {{"SAY \"HI\""}, "\"SAY \"\"HI\"\"\""},
      {{"\"Q"}, "\"\"\"Q\""},
      {{"TAB\tX", std::string("N\0L", 3)}, "\"TAB\tX\",\"" + std::string("N\0L", 3) + "\""},
      {{"", "X", ""}, ",X,"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CommaText(c.items), c.text);
  }
}

// The selection may come in any order, with repeats and indexes outside the list: {3, 0, 0, 9}
// copies rows 0 and 3, once each.
TEST(ReportList, CopyWritesTheSelectedRowsInDisplayOrderEachEndingInCrLf) {
  const std::vector<ListRow> rows = {
      {"01", {"A TEAM", "00"}}, {"02", {"B", "01"}}, {"03", {"C", "02"}}, {"04", {"D", "03"}}};
  struct Case {
    std::vector<int> selected;
    // No value when no valid row is selected, unlike AllRowsText, which returns an empty text for
    // an empty list.
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {{}, std::nullopt},  // the clipboard keeps its content
      {{7, -1}, std::nullopt},
      {{2}, "03,C,02\r\n"},
      {{3, 0, 0, 9}, "01,\"A TEAM\",00\r\n04,D,03\r\n"},
      {SelectAllRows(rows), "01,\"A TEAM\",00\r\n02,B,01\r\n03,C,02\r\n04,D,03\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.selected));
    EXPECT_EQ(CopySelectedRows(rows, c.selected), c.text);
  }
  // Index 4 must remain the SelectAllRows case.
  EXPECT_EQ(AllRowsText(rows), *cases[4].text);
  EXPECT_EQ(AllRowsText({}), "");
}

TEST(ReportList, ARankingsRowCopiesAsRankFiguresNameAndQuotedClub) {
  fixture::SnapshotBuilder b = testing::PlainBuilder();
  b.club(30).name = "BETA TOWN";
  b.club(30).squad = {testing::Player("McBAIN", 11, 200)};
  const RankingsList list =
      OpenRankingsList(testing::Load(b), RankingsMode::kPlayers, FixedLocale());
  // Strength 200 is 3020 in base 4, so the wage is 4 + 1 + 3 + 1 = 9.
  EXPECT_EQ(AllRowsText(list.rows), "001,009,200,11,McBAIN,\"BETA TOWN\"\r\n");
}

TEST(ReportList, ZeroPaddingKeepsEveryDigitOfLongerNumbers) {
  EXPECT_EQ(ZeroPadded(7, 2), "07");
  EXPECT_EQ(ZeroPadded(0, 5), "00000");
  EXPECT_EQ(ZeroPadded(1020, 3), "1020");
  EXPECT_EQ(ZeroPadded(123456, 5), "123456");
  // Every other case as "%.*lld" writes it.
  for (const long long value : {0LL, 7LL, -7LL, 99999LL, -123456LL, LLONG_MIN, LLONG_MAX}) {
    // Precision counts digits without the sign, so -7 with 5 gives "-00007". A negative precision
    // counts as none given, and 0 with precision 0 writes nothing.
    for (const int digits : {-1, 0, 1, 2, 5, 25}) {
      char expected[64];
      std::snprintf(expected, sizeof expected, "%.*lld", digits, value);
      EXPECT_EQ(ZeroPadded(value, digits), expected) << value << " " << digits;
    }
  }
}

}  // namespace
}  // namespace quintrell
