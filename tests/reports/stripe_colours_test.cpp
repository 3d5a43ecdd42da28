// The Quintrell Editor — tests of the stripe colour settings and the colours of a row.
#include "reports/stripe_colours.h"

#include <gtest/gtest.h>

#include <random>

namespace quintrell {
namespace {

using enum StripeItem;
using enum StripeMenu;

// Drives a StripeColours value through the reset and through menu clicks, then compares its
// checked items, its index and the colours drawn for a row. Each click goes through
// StripeItemClick to one of four settings, in the order stripe 1 ink, stripe 1 paper, stripe 2
// ink, stripe 2 paper. Most tests start from AfterLoad, where stripe 1 paper is bright cyan and
// the other settings are off. DrawStripedRow then turns the settings into an optional ink and
// paper, with stripe 1 on even rows and stripe 2 on odd ones.
constexpr Rgb kBrightCyan{0, 255, 255};

StripeColours AfterLoad() {
  StripeColours colours;
  ResetStripeColours(colours);
  return colours;
}

// Lists items in enum order, not in click order, so expected lists must put kOff first, then
// kBright, then the colour.
std::vector<StripeItem> Checked(const StripeSetting& setting) {
  std::vector<StripeItem> items;
  for (int i = 0; i < kStripeItems; ++i) {
    if (setting.checked[static_cast<std::size_t>(i)]) items.push_back(static_cast<StripeItem>(i));
  }
  return items;
}

TEST(StripeColours, TheLoadGivesBrightCyanPaperToTheFirstStripeOnly) {
  StripeColours colours;
  // Stale values set before the reset show that it clears old checks, while a setting that ends up
  // off keeps its old index.
  colours.setting[0].index = 99;
  colours.setting[3].index = 6;
  colours.setting[3].checked[static_cast<std::size_t>(kRed)] = true;
  ResetStripeColours(colours);
  EXPECT_EQ(Checked(colours.of(kStripe1Ink)), (std::vector<StripeItem>{kOff}));
  EXPECT_EQ(Checked(colours.of(kStripe1Paper)), (std::vector<StripeItem>{kBright, kCyan}));
  // Bright adds 8 to the colour number, and cyan is colour 5, so 8 + 5 = 13.
  EXPECT_EQ(colours.of(kStripe1Paper).index, 13);
  EXPECT_EQ(Checked(colours.of(kStripe2Ink)), (std::vector<StripeItem>{kOff}));
  EXPECT_EQ(Checked(colours.of(kStripe2Paper)), (std::vector<StripeItem>{kOff}));
  EXPECT_EQ(colours.of(kStripe1Ink).index, 99);  // the load keeps the unused indices
  EXPECT_EQ(colours.of(kStripe2Paper).index, 6);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const RowColours expected = k % 2 == 0 ? RowColours{std::nullopt, kBrightCyan} : RowColours{};
    EXPECT_EQ(DrawStripedRow(colours, k), expected);
  }
}

TEST(StripeColours, EachOfTheFortyItemsActsOnItsOwnSetting) {
  // From the load's state; only stripe 1 paper has "Bright" checked.
  for (int menu = 1; menu <= 4; ++menu) {
    for (int item = 0; item < kStripeItems; ++item) {
      SCOPED_TRACE("menu " + std::to_string(menu) + " item " + std::to_string(item));
      const StripeColours before = AfterLoad();
      StripeColours colours = before;
      const auto m = static_cast<StripeMenu>(menu);
      const auto it = static_cast<StripeItem>(item);
      StripeItemClick(colours, m, it);
      // A click must leave the three other settings exactly as they were.
      for (int other = 1; other <= 4; ++other) {
        if (other != menu) {
          EXPECT_EQ(colours.of(static_cast<StripeMenu>(other)),
                    before.of(static_cast<StripeMenu>(other)));
        }
      }
      const StripeSetting& s = colours.of(m);
      const bool wasBright = m == kStripe1Paper;
      EXPECT_TRUE(StripeInvariantHolds(s));
      if (it == kOff) {
        EXPECT_EQ(Checked(s), (std::vector<StripeItem>{kOff}));
        EXPECT_EQ(s.index, before.of(m).index);
      } else if (it == kBright) {
        // Bright toggles. On stripe 1 paper it goes from 13 to 5 and leaves cyan checked; on a
        // setting that is off, kOff stays checked beside it.
        const std::vector<StripeItem> expected =
            wasBright ? std::vector<StripeItem>{kCyan} : std::vector<StripeItem>{kOff, kBright};
        EXPECT_EQ(Checked(s), expected);
        EXPECT_EQ(s.index, before.of(m).index + (wasBright ? -8 : 8));
      } else {
        // Items 0 and 1 are Off and Bright, so the colours start at item 2: kCyan is item 7 and
        // colour 5.
        const int colour = item - 2;
        const std::vector<StripeItem> expected =
            wasBright ? std::vector<StripeItem>{kBright, it} : std::vector<StripeItem>{it};
        EXPECT_EQ(Checked(s), expected);
        // A colour replaces the index instead of adding to it; only the 8 of a checked Bright is
        // carried over.
        EXPECT_EQ(s.index, colour + (wasBright ? 8 : 0));
        const bool ink = m == kStripe1Ink || m == kStripe2Ink;
        const RowColours row = DrawStripedRow(colours, menu <= 2 ? 0 : 1);
        EXPECT_EQ(ink ? row.ink : row.paper, ZxPalette(colour + (wasBright ? 8 : 0)));
      }
    }
  }
}

TEST(StripeColours, BrightAndOffSequences) {
  struct Case {
    const char* what;
    std::vector<StripeItem> clicks;
    std::int64_t index;
    std::vector<StripeItem> checked;
    std::optional<Rgb> ink;
  };
  // Off unchecks Bright but keeps the index, so Off, Bright, Off, Bright counts 0, 8, 8, 16. Green
  // then sets the index anew, to 4 + 8 = 12.
  const Case cases[] = {
      {"bright black draws black", {kBright, kBlack}, 8, {kBright, kBlack}, Rgb{0, 0, 0}},
      {"red, then bright", {kRed, kBright}, 10, {kBright, kRed}, Rgb{255, 0, 0}},
      {"bright again", {kRed, kBright, kBright}, 2, {kRed}, Rgb{205, 0, 0}},
      {"and once more", {kRed, kBright, kBright, kBright}, 10, {kBright, kRed}, Rgb{255, 0, 0}},
      {"off and bright twice run past 15",
       {kOff, kBright, kOff, kBright},
       16,
       {kOff, kBright},
       std::nullopt},
      {"the next colour starts afresh",
       {kOff, kBright, kOff, kBright, kGreen},
       12,
       {kBright, kGreen},
       Rgb{0, 255, 0}},
      {"off keeps its index", {kWhite, kOff}, 7, {kOff}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StripeColours colours = AfterLoad();
    for (StripeItem item : c.clicks) StripeItemClick(colours, kStripe1Ink, item);
    const StripeSetting& s = colours.of(kStripe1Ink);
    EXPECT_EQ(s.index, c.index);
    EXPECT_EQ(Checked(s), c.checked);
    EXPECT_EQ(DrawStripedRow(colours, 0).ink, c.ink);
    EXPECT_EQ(DrawStripedRow(colours, 0).paper, kBrightCyan);
  }
}

TEST(StripeColours, AnyClickSequenceKeepsTheInvariantAndDrawsInsideThePalette) {
  // The fixed seed gives the same clicks on each run, so a failure can be repeated.
  std::mt19937 random(2718);
  StripeColours colours = AfterLoad();
  for (int click = 0; click < 20000; ++click) {
    const auto menu = static_cast<StripeMenu>(1 + random() % 4);
    // Off and Bright are drawn often, so that the indices run far past 15.
    const unsigned pick = random() % 16;
    // Picks 0 to 5 alternate between Off and Bright, and picks 6 to 15 give items 0 to 9; pick 13,
    // for example, is item 7, cyan.
    const auto item = static_cast<StripeItem>(pick < 6 ? pick % 2 : pick - 6);
    StripeItemClick(colours, menu, item);
    for (const StripeSetting& s : colours.setting) ASSERT_TRUE(StripeInvariantHolds(s));
    for (int k = 0; k < 2; ++k) {
      const RowColours row = DrawStripedRow(colours, k);
      // Settings 0 and 2 are the inks of stripes 1 and 2.
      const StripeSetting& ink = colours.setting[k == 0 ? 0 : 2];
      ASSERT_EQ(row.ink.has_value(), !ink.isChecked(kOff));
      if (row.ink) {
        // An index may pass 15 only while Off is checked, so an ink that is drawn must have an
        // index the palette knows.
        ASSERT_EQ(*row.ink, ZxPalette(static_cast<int>(ink.index)));
      }
    }
  }
}

}  // namespace
}  // namespace quintrell
