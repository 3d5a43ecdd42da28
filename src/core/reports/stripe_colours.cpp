// The Quintrell Editor — the ink and paper colours of the report lists' two stripes.
#include "reports/stripe_colours.h"

#include <algorithm>

namespace quintrell {

namespace {

constexpr std::int64_t kBrightStep = 8;
// The colours must be the last items of StripeItem, in one unbroken run: UncheckColours clears
// from here to the end of the array, and ColourNumber counts from the same item.
constexpr auto kFirstColour = static_cast<std::size_t>(StripeItem::kBlack);

// The colour number 0..7 of a colour item.
std::int64_t ColourNumber(StripeItem item) {
  return static_cast<std::int64_t>(item) - static_cast<std::int64_t>(StripeItem::kBlack);
}

// Menus count from 1 and settings from 0, so the menu must be 1..4; StripeItemClick tests this
// before it calls.
StripeSetting& SettingOf(StripeColours& colours, StripeMenu menu) {
  return colours.setting[static_cast<std::size_t>(menu) - 1];
}

void Check(StripeSetting& setting, StripeItem item, bool on) {
  setting.checked[static_cast<std::size_t>(item)] = on;
}

void UncheckColours(StripeSetting& setting) {
  std::fill(setting.checked.begin() + kFirstColour, setting.checked.end(), false);
}

// The index means nothing while Off is checked and may even leave 0..15: from 13, Off and then
// Bright make it 21. Hence Off is tested first and the range before the palette is asked.
std::optional<Rgb> ColourOf(const StripeSetting& setting) {
  if (setting.isChecked(StripeItem::kOff) || setting.index < 0 || setting.index > 15) {
    return std::nullopt;
  }
  return ZxPalette(static_cast<int>(setting.index));
}

}  // namespace

void StripeItemClick(StripeColours& colours, StripeMenu menu, StripeItem item) {
  if (static_cast<int>(menu) < 1 || static_cast<int>(menu) > 4) return;
  StripeSetting& setting = SettingOf(colours, menu);
  switch (item) {
    case StripeItem::kOff:
      Check(setting, StripeItem::kOff, true);
      Check(setting, StripeItem::kBright, false);
      UncheckColours(setting);
      return;
    case StripeItem::kBright: {
      const bool bright = !setting.isChecked(StripeItem::kBright);
      Check(setting, StripeItem::kBright, bright);
      // Bright moves the index by 8 and leaves the colour's check alone: 5 becomes 13, and a
      // second click brings back 5.
      setting.index += bright ? kBrightStep : -kBrightStep;
      return;
    }
    default:
      break;
  }
  const std::int64_t colour = ColourNumber(item);
  // Any other item is turned away before a check is touched, so the setting stays as it was.
  if (colour < 0 || colour >= 8) return;
  Check(setting, StripeItem::kOff, false);
  UncheckColours(setting);
  Check(setting, item, true);
  // The index is built anew rather than adjusted, which also clears whatever was left from the
  // time under Off. Colour 5 gives 13 with Bright checked and 5 without.
  setting.index = colour + (setting.isChecked(StripeItem::kBright) ? kBrightStep : 0);
}

void ResetStripeColours(StripeColours& colours) {
  // Only the checks are cleared. The three settings put to Off keep their old index, which is not
  // used until a colour is picked.
  for (StripeSetting& setting : colours.setting) setting.checked.fill(false);
  Check(SettingOf(colours, StripeMenu::kStripe1Ink), StripeItem::kOff, true);
  StripeSetting& paper1 = SettingOf(colours, StripeMenu::kStripe1Paper);
  Check(paper1, StripeItem::kBright, true);
  Check(paper1, StripeItem::kCyan, true);
  paper1.index = ColourNumber(StripeItem::kCyan) + kBrightStep;
  Check(SettingOf(colours, StripeMenu::kStripe2Ink), StripeItem::kOff, true);
  Check(SettingOf(colours, StripeMenu::kStripe2Paper), StripeItem::kOff, true);
}

// With Off checked any index passes. Otherwise exactly one colour must be checked and the index
// must agree with it: colour 2 with Bright needs 10.
bool StripeInvariantHolds(const StripeSetting& setting) {
  if (setting.isChecked(StripeItem::kOff)) return true;
  const auto first = setting.checked.begin() + kFirstColour;
  if (std::count(first, setting.checked.end(), true) != 1) return false;
  const auto colour = std::find(first, setting.checked.end(), true) - first;
  return setting.index == colour + (setting.isChecked(StripeItem::kBright) ? kBrightStep : 0);
}

RowColours DrawStripedRow(const StripeColours& colours, int k) {
  // Row 0 takes the first stripe and row 1 the second. Ink and paper are looked up separately, so
  // one can be empty while the other has a colour.
  const bool odd = k % 2 != 0;
  const StripeSetting& ink = colours.of(odd ? StripeMenu::kStripe2Ink : StripeMenu::kStripe1Ink);
  const StripeSetting& paper =
      colours.of(odd ? StripeMenu::kStripe2Paper : StripeMenu::kStripe1Paper);
  return RowColours{ColourOf(ink), ColourOf(paper)};
}

}  // namespace quintrell
