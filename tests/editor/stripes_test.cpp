// The Quintrell Editor — the stripe colours: the forty Colours items and their check marks,
// and the ink and paper of the rows as the report lists draw them.
#include <QHeaderView>
#include <QImage>
#include <QTest>

#include "report_window.h"
#include "reports/stripe_colours.h"
#include "window/main_menu.h"

namespace quintrell::editor {
namespace {

using fixture::PlayerSpec;

// Six players whose wages differ, so that a sort by name moves every one of them.
fixture::SnapshotBuilder StripedLeague() {
  fixture::SnapshotBuilder b;
  b.club(1).name = "ASHFORD";
  const char* names[] = {"FOX", "BELL", "ELLIS", "ADAMS", "DAVIES", "CROSS"};
  for (int i = 0; i < 6; ++i) {
    b.club(1).squad.push_back(
        PlayerSpec{.name = names[i], .position = 2, .strength = static_cast<std::uint8_t>(40 * i)});
  }
  return b;
}

QColor Palette(int index) {
  const Rgb rgb = ZxPalette(index);
  return {rgb.red, rgb.green, rgb.blue};
}

// The item of each submenu in the game's naming: "Green4" is (4, kGreen).
const char* ItemName(int menu, StripeItem item) {
  static std::string name;
  name = std::string(kStripeColourCaptions[static_cast<std::size_t>(item)]) + std::to_string(menu);
  return name.c_str();
}

class StripesTest : public ReportWindowTest {
 protected:
  void SetUp() override {
    load(StripedLeague());
    activate();
  }
  void click(int menu, StripeItem item) { action(ItemName(menu, item))->trigger(); }
  // The check marks of the forty items, as the menus show them.
  [[nodiscard]] StripeColours shownMarks() const {
    StripeColours marks;
    for (int menu = 1; menu <= 4; ++menu) {
      for (int item = 0; item < kStripeItems; ++item) {
        marks.setting[static_cast<std::size_t>(menu - 1)].checked[static_cast<std::size_t>(item)] =
            action(ItemName(menu, static_cast<StripeItem>(item)))->isChecked();
      }
    }
    return marks;
  }
  // The paper of a row: a pixel of its first cell clear of the text.
  [[nodiscard]] static QColor paperOf(const QImage& drawn, const ReportListView* list, int row) {
    const QRect cell = list->visualRect(list->model()->index(row, 0));
    return drawn.pixelColor(cell.left() + 3, cell.center().y());
  }
  // Whether any pixel of the row's text has exactly `ink`.
  [[nodiscard]] static bool inkedWith(const QImage& drawn, const ReportListView* list, int row,
                                      const QColor& ink) {
    const QRect cells = list->visualRect(list->model()->index(row, 0))
                            .united(list->visualRect(list->model()->index(row, 4)));
    for (int y = cells.top(); y <= cells.bottom(); ++y) {
      for (int x = cells.left(); x <= cells.right(); ++x) {
        if (drawn.pixelColor(x, y) == ink) return true;
      }
    }
    return false;
  }
  // The rows as drawn, with the current row moved to the last with Ctrl+End first: the style
  // lays its focus frame over that row's colours.
  [[nodiscard]] static QImage drawn(ReportListView* list) {
    QTest::keyClick(list, Qt::Key_End, Qt::ControlModifier);
    return list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
};

TEST_F(StripesTest, EachItemSetsTheMarksOfItsOwnSubmenuOnly) {
  StripeColours expected;
  ResetStripeColours(expected);
  EXPECT_EQ(shownMarks().setting[0].checked, expected.setting[0].checked) << "the load's defaults";
  EXPECT_EQ(shownMarks().setting[1].checked, expected.setting[1].checked);
  using enum StripeItem;
  const std::pair<int, StripeItem> clicks[] = {
      {1, kBright}, {1, kBlack},  {2, kOff},    {2, kBright}, {3, kRed}, {3, kBright},
      {3, kBright}, {4, kYellow}, {4, kOff},    {4, kBright}, {4, kOff}, {4, kBright},
      {4, kGreen},  {2, kWhite},  {1, kBright}, {1, kCyan},   {3, kOff}, {3, kOff}};
  for (const auto& [menu, item] : clicks) {
    SCOPED_TRACE(ItemName(menu, item));
    click(menu, item);
    StripeItemClick(expected, static_cast<StripeMenu>(menu), item);
    const StripeColours marks = shownMarks();
    for (std::size_t s = 0; s < 4; ++s)
      EXPECT_EQ(marks.setting[s].checked, expected.setting[s].checked) << s + 1;
  }
  load(StripedLeague());
  ResetStripeColours(expected);
  for (std::size_t s = 0; s < 4; ++s)
    EXPECT_EQ(shownMarks().setting[s].checked, expected.setting[s].checked);
}

TEST_F(StripesTest, BeforeAnyLoadNoItemIsChecked) {
  TForm1 fresh(prompts);
  for (QAction* item : fresh.findChildren<QAction*>()) {
    if (item->objectName().contains(QRegularExpression("^(Off|Bright|Black|Blue|Red|Magenta|"
                                                       "Green|Cyan|Yellow|White)[1-4]$"))) {
      EXPECT_FALSE(item->isChecked()) << item->objectName().toStdString();
    }
  }
}

TEST_F(StripesTest, RowsAreDrawnInTheStripeOfTheirDisplayPosition) {
  open(3);
  ReportListView* list = rankings();
  const QColor base = list->palette().color(QPalette::Base);
  const QColor text = list->palette().color(QPalette::Text);
  QImage image = drawn(list);
  for (int row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(paperOf(image, list, row), row % 2 == 0 ? Palette(13) : base);
    EXPECT_TRUE(inkedWith(image, list, row, text)) << "ink Off: the list's own";
  }

  // A new order: the stripes stay with the positions, not with the rows. One row that was at
  // an odd place is looked at in its even one.
  QStringList before;
  for (int row = 0; row < 6; ++row) before << cell(list, row, 4);
  clickHeader(list, 4);
  int moved = -1;
  for (int row = 0; row < 5 && moved < 0; row += 2) {
    if (before.indexOf(cell(list, row, 4)) % 2 == 1) moved = row;
  }
  ASSERT_GE(moved, 0);
  image = drawn(list);
  EXPECT_EQ(paperOf(image, list, 0), Palette(13));
  EXPECT_EQ(paperOf(image, list, 1), base);
  EXPECT_EQ(paperOf(image, list, moved), Palette(13));
  QTest::keyClick(list, Qt::Key_Escape);

  using enum StripeItem;
  click(1, kRed);                        // stripe 1 ink: red, 2
  click(2, kOff);                        // stripe 1 paper: the list's own
  click(4, kBright), click(4, kYellow);  // stripe 2 paper: bright yellow, 14
  click(3, kWhite);                      // stripe 2 ink: white, 7
  open(3);
  image = drawn(list);
  for (int row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    const bool even = row % 2 == 0;
    EXPECT_EQ(paperOf(image, list, row), even ? base : Palette(14));
    EXPECT_TRUE(inkedWith(image, list, row, even ? Palette(2) : Palette(7)));
    EXPECT_FALSE(inkedWith(image, list, row, text));
  }
}

// A stripe whose ink is "Off" keeps the list's own text colour where it can be read on its
// paper (black on the default cyan, above), and takes black or white where it cannot: a dark
// palette's white text on bright cyan.
TEST_F(StripesTest, TextWithoutInkCanBeReadOnItsPaperInADarkPalette) {
  open(3);
  ReportListView* list = rankings();
  QPalette dark = list->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    dark.setColor(group, QPalette::Base, QColor(32, 32, 32));
    dark.setColor(group, QPalette::Text, QColor(255, 255, 255));
  }
  list->setPalette(dark);
  struct Case {
    std::vector<std::pair<int, StripeItem>> clicks;  // before the list is opened again
    QColor paper;
    QColor ink;
  };
  using enum StripeItem;
  const Case cases[] = {{{}, Palette(13), QColor(0, 0, 0)},
                        {{{2, kBright}, {2, kBlue}}, Palette(1), QColor(255, 255, 255)},
                        {{{2, kWhite}}, Palette(7), QColor(0, 0, 0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paper.name().toStdString());
    QTest::keyClick(list, Qt::Key_Escape);
    for (const auto& [menu, item] : c.clicks) click(menu, item);
    open(3);
    const QImage image = drawn(list);
    for (int row = 0; row < 4; ++row) {
      SCOPED_TRACE(row);
      const bool even = row % 2 == 0;
      EXPECT_EQ(paperOf(image, list, row), even ? c.paper : QColor(32, 32, 32));
      EXPECT_TRUE(inkedWith(image, list, row, even ? c.ink : QColor(255, 255, 255)));
      if (even && c.ink != QColor(255, 255, 255)) {
        EXPECT_FALSE(inkedWith(image, list, row, QColor(255, 255, 255)));
      }
    }
  }
}

TEST_F(StripesTest, TheLeagueTableIsStripedToo) {
  using enum StripeItem;
  click(3, kBlue);
  action("Division1")->trigger();
  ReportListView* table = leagueTable();
  ASSERT_TRUE(isOpen(table));
  const QImage image = drawn(table);
  EXPECT_EQ(paperOf(image, table, 0), Palette(13));
  EXPECT_EQ(paperOf(image, table, 1), table->palette().color(QPalette::Base));
  EXPECT_TRUE(inkedWith(image, table, 1, Palette(1)));
  EXPECT_EQ(paperOf(image, table, 20), Palette(13));
  EXPECT_EQ(paperOf(image, table, 19), table->palette().color(QPalette::Base));
}

}  // namespace
}  // namespace quintrell::editor
