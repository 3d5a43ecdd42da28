// The Quintrell Editor — the loaded snapshot, addressed by game address.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "image/memory_map.h"

namespace quintrell {

/// An address fixed when the program is built (a location of the memory map such as
/// map::kManagedTeam, or one in a test), checked then to lie in memory with kRoom bytes from it:
/// a write there cannot fail. An address read from the file is never one.
class FixedAddress {
 public:
  /// The most bytes a write at a fixed address may cover.
  static constexpr std::size_t kRoom = 64;

  // Implicit, so that a named location is written as it is: setFixedByte(map::kManagedTeam, n).
  consteval FixedAddress(Address address) : address_(address) {
    if (address < map::kFirstRamAddress || address > map::kLastRamAddress + 1 - kRoom) {
      throw "a fixed address must lie in memory with room for its write";
    }
  }
  [[nodiscard]] constexpr Address value() const { return address_; }
  constexpr operator Address() const { return address_; }

 private:
  Address address_;
};

/// The snapshot held whole in memory: the 27-byte register header and the 49,152 bytes of RAM.
/// It is always exactly map::kSnapshotSize bytes long. Every access is by game address and is
/// checked: an address outside 0x4000..0xFFFF (or a value that would run past 0xFFFF) is never
/// read or written. The optional readers return nullopt there, the writers return false and
/// change nothing, so each caller decides what a bad pointer means for its operation.
class GameImage {
 public:
  /// An image of zero bytes (header and RAM), for builders and tests.
  GameImage();
  /// Keeps the first map::kSnapshotSize bytes; nullopt when there are fewer.
  [[nodiscard]] static std::optional<GameImage> FromBytes(std::span<const std::uint8_t> bytes);

 public:  // reading
  /// True when the `width` bytes from `address` all lie in 0x4000..0xFFFF.
  [[nodiscard]] static bool contains(Address address, std::size_t width = 1);
  [[nodiscard]] std::optional<std::uint8_t> byteAt(Address address) const;
  [[nodiscard]] std::optional<std::uint16_t> wordAt(Address address) const;  // little-endian
  [[nodiscard]] std::optional<std::uint32_t> tripleAt(
      Address address) const;  // 24-bit, little-endian
  /// The same reads with the program's default rule for a pointer that leads outside memory:
  /// the bytes there read as 0.
  [[nodiscard]] std::uint8_t byteOr0(Address address) const { return byteAt(address).value_or(0); }
  [[nodiscard]] std::uint16_t wordOr0(Address address) const { return wordAt(address).value_or(0); }
  [[nodiscard]] std::uint32_t tripleOr0(Address address) const {
    return tripleAt(address).value_or(0);
  }
  /// The bytes `address`..`address + count − 1`; empty when any of them lies outside memory.
  [[nodiscard]] std::span<const std::uint8_t> range(Address address, std::size_t count) const;
  /// The whole file image, header first: what a snapshot save writes.
  [[nodiscard]] std::span<const std::uint8_t> bytes() const { return bytes_; }

 public:  // editing through an address that may lie outside memory
  /// Each returns false and changes nothing when the bytes would lie outside memory; the caller
  /// says what that means for its operation.
  [[nodiscard]] bool setByte(Address address, std::uint8_t value);
  [[nodiscard]] bool setWord(Address address, std::uint16_t value);
  [[nodiscard]] bool setTriple(Address address, std::uint32_t value);  // the low 24 bits
  [[nodiscard]] bool setRange(Address address, std::span<const std::uint8_t> values);

 public:  // editing at a fixed address, which cannot fail
  void setFixedByte(FixedAddress address, std::uint8_t value);
  void setFixedWord(FixedAddress address, std::uint16_t value);
  /// `values` of a size known when the program is built, at most FixedAddress::kRoom bytes.
  template <std::size_t N>
  void setFixedRange(FixedAddress address, std::span<const std::uint8_t, N> values) {
    static_assert(N != std::dynamic_extent && N <= FixedAddress::kRoom);
    copyIn(address, values);
  }

  friend bool operator==(const GameImage&, const GameImage&) = default;

 private:
  // Copies `values` to `address`, which with them lies in memory.
  void copyIn(Address address, std::span<const std::uint8_t> values);

  std::vector<std::uint8_t> bytes_;
};

}  // namespace quintrell
