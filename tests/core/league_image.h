// The Quintrell Editor — a small builder of synthetic images for the core's own tests.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "image/game_image.h"
#include "image/packed_text.h"

namespace quintrell::testing {

/// A zeroed image whose team pointer table leads to 66 blank TeamRecords; players are added
/// one after another from kPoolStart upwards.
class LeagueImage {
 public:
  static constexpr Address kTeamBase = 0x6400;
  static constexpr Address kPoolStart = 0x7800;

  LeagueImage() {
    for (int team = 1; team <= map::kTeams; ++team) {
      EXPECT_TRUE(image.setWord(map::kTeamPointerTable + 2 * static_cast<Address>(team - 1),
                                static_cast<std::uint16_t>(teamRecord(team))));
    }
  }

  [[nodiscard]] static Address teamRecord(int team) {
    return kTeamBase + team_record::kSize * static_cast<Address>(team - 1);
  }

  void setTeamName(int team, std::string_view name) {
    EXPECT_TRUE(image.setRange(teamRecord(team) + team_record::kName, EncodeTeamName(name)));
  }

  void setSquadPointer(int team, int slot, Address pointer) {
    EXPECT_TRUE(
        image.setWord(teamRecord(team) + team_record::kSquad + 2 * static_cast<Address>(slot),
                      static_cast<std::uint16_t>(pointer)));
  }

  /// Writes a record at `at` (N = PackedLength of the name) and points (team, slot) at it.
  Address putPlayer(Address at, int team, int slot, std::string_view name, std::uint8_t strength,
                    std::uint8_t status = 1) {
    const int n = PackedLength(static_cast<int>(name.size()));
    const auto packed = EncodePlayerName(name);
    EXPECT_TRUE(image.setByte(at, static_cast<std::uint8_t>(n)));
    EXPECT_TRUE(image.setRange(at + 1, std::span(packed).first(static_cast<std::size_t>(n))));
    const Address fields = at + static_cast<Address>(n);
    EXPECT_TRUE(image.setByte(fields + player_record::kStatus, status));
    EXPECT_TRUE(image.setByte(fields + player_record::kStrength, strength));
    setSquadPointer(team, slot, at);
    return at;
  }

  /// putPlayer at the next free address of the pool.
  Address addPlayer(int team, int slot, std::string_view name, std::uint8_t strength,
                    std::uint8_t status = 1) {
    const Address at = putPlayer(next_, team, slot, name, strength, status);
    next_ += static_cast<Address>(PackedLength(static_cast<int>(name.size()))) + 5;
    return at;
  }

  void setWageElements(int division, std::array<std::uint8_t, 4> elements) {
    EXPECT_TRUE(
        image.setRange(map::kWageElements + 4 * static_cast<Address>(division - 1), elements));
  }

  void setValuationElements(int division, std::array<std::uint16_t, 4> elements) {
    for (Address k = 0; k < 4; ++k) {
      EXPECT_TRUE(image.setWord(
          map::kValuationElements + 8 * static_cast<Address>(division - 1) + 2 * k, elements[k]));
    }
  }

  GameImage image;

 private:
  Address next_ = kPoolStart;
};

}  // namespace quintrell::testing
