// The Quintrell Editor — small leagues for the tests of player and club figures.
#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "fixture/fixed_locale.h"
#include "fixture/snapshot_builder.h"
#include "game.h"
#include "reports/team_view.h"

namespace quintrell::figures_test {

using fixture::PlayerSpec;
using fixture::SnapshotBuilder;

inline PlayerSpec Player(std::string name, int position, std::uint8_t strength) {
  PlayerSpec p;
  p.name = std::move(name);
  p.position = position;
  p.strength = strength;
  return p;
}

/// Wage elements 1, 2, 3, 4 and valuation elements 5, 10, 15, 20 in every division, so that
/// every wage and valuation can be worked out by hand.
inline SnapshotBuilder PlainBuilder() {
  SnapshotBuilder b;
  for (int d = 1; d <= 3; ++d) {
    b.wageElements(d, {1, 2, 3, 4});
    b.valuationElements(d, {5, 10, 15, 20});
  }
  return b;
}

inline Game Load(const SnapshotBuilder& b) {
  return LoadGame(b.image());
}

/// Where a click on an up-down control leaves its position: one step towards the arrow's end,
/// held within the range, as the window's arrows move before they report the click.
inline int Clicked(const ArrowState& arrows, int step) {
  return std::clamp(arrows.position + step, arrows.min, arrows.max);
}

inline const FixedLocale kLocale;

}  // namespace quintrell::figures_test
