// The Quintrell Editor — small leagues for the tests of the report lists.
#pragma once

#include <string>
#include <utility>

#include "fixture/snapshot_builder.h"
#include "game.h"

namespace quintrell::testing {

inline fixture::PlayerSpec Player(std::string name, int position, std::uint8_t strength,
                                  std::uint8_t goals = 0, std::uint8_t games = 0) {
  fixture::PlayerSpec p;
  p.name = std::move(name);
  p.position = position;
  p.strength = strength;
  p.goals = goals;
  p.games = games;
  return p;
}

/// A builder whose prices are easy to work out by hand: wage elements 1, 2, 3, 4 and valuation
/// elements 5, 10, 15, 20 in every division.
inline fixture::SnapshotBuilder PlainBuilder() {
  fixture::SnapshotBuilder b;
  for (int d = 1; d <= 3; ++d) {
    b.wageElements(d, {1, 2, 3, 4});
    b.valuationElements(d, {5, 10, 15, 20});
  }
  return b;
}

inline Game Load(const fixture::SnapshotBuilder& b) {
  return LoadGame(b.image());
}

}  // namespace quintrell::testing
