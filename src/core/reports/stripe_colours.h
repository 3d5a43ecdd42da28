// The Quintrell Editor — the ink and paper colours of the report lists' two stripes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "reports/team_view.h"

namespace quintrell {

/// The ten items of each stripe colour submenu, in menu order.
enum class StripeItem {
  kOff,
  kBright,
  kBlack,
  kBlue,
  kRed,
  kMagenta,
  kGreen,
  kCyan,
  kYellow,
  kWhite
};
inline constexpr int kStripeItems = 10;

/// The four submenus, numbered as their items are (Off1 .. White4).
enum class StripeMenu { kStripe1Ink = 1, kStripe1Paper = 2, kStripe2Ink = 3, kStripe2Paper = 4 };

/// One setting: a ZxPalette index and the check marks of its submenu. From the first
/// ResetStripeColours on it keeps an invariant: while "Off" is unchecked, exactly one colour
/// item is checked and the index is that item's colour number (0..7), plus 8 while "Bright" is
/// checked. While "Off" is checked the index is not used and may lie anywhere.
struct StripeSetting {
  std::int64_t index = 0;
  std::array<bool, kStripeItems> checked{};  // by StripeItem
  [[nodiscard]] bool isChecked(StripeItem item) const {
    return checked[static_cast<std::size_t>(item)];
  }
  friend bool operator==(const StripeSetting&, const StripeSetting&) = default;
};

/// The four settings by StripeMenu − 1. At program start every index is 0 and nothing is
/// checked.
struct StripeColours {
  std::array<StripeSetting, 4> setting{};
  [[nodiscard]] const StripeSetting& of(StripeMenu menu) const {
    return setting[static_cast<std::size_t>(menu) - 1];
  }
  friend bool operator==(const StripeColours&, const StripeColours&) = default;
};

/// The click of one of the forty items (Off1Click .. White4Click) on its own submenu's setting:
/// "Off" checks Off and unchecks Bright and the colours; "Bright" toggles Bright and moves the
/// index by 8 up (now checked) or down; a colour unchecks Off, checks itself alone among the
/// colours and sets the index to its number, plus 8 while Bright is checked.
void StripeItemClick(StripeColours& colours, StripeMenu menu, StripeItem item);

/// The load-time step: Off1, Bright2 and Cyan2, Off3 and Off4 checked, every other item
/// unchecked; the stripe 1 paper index becomes 13 (bright cyan). The other indices stay.
void ResetStripeColours(StripeColours& colours);

/// True when the setting keeps the invariant above.
[[nodiscard]] bool StripeInvariantHolds(const StripeSetting& setting);

/// The colours of a row; nullopt keeps the list's default colour.
struct RowColours {
  std::optional<Rgb> ink;
  std::optional<Rgb> paper;
  friend bool operator==(const RowColours&, const RowColours&) = default;
};

/// The colours of the row at display position k (0-based, in the current order): stripe 1 for
/// even k, stripe 2 for odd k, each setting that is not "Off" by its ZxPalette colour. An index
/// outside 0..15, which only an "Off" setting can hold, is never looked up.
[[nodiscard]] RowColours DrawStripedRow(const StripeColours& colours, int k);

}  // namespace quintrell
