// The Quintrell Editor — the loaded snapshot, addressed by game address.
#include "image/game_image.h"

#include <algorithm>

namespace quintrell {

namespace {

// image offset = game address − 0x3FE5; only called for addresses that contains() accepted, or
// fixed ones.
std::size_t OffsetOf(Address address) {
  // 0x4000 gives 27, the first byte after the header, and 0xFFFF gives 49178, the last byte held.
  // An address below the base would wrap to a huge unsigned offset.
  return address - map::kOffsetBase;
}

// Writes the `width` low bytes of `value` at `at`, least significant first.
void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value,
                     std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) {
    bytes[at + i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
  }
}

}  // namespace

GameImage::GameImage() : bytes_(map::kSnapshotSize, 0) {}

std::optional<GameImage> GameImage::FromBytes(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < map::kSnapshotSize) return std::nullopt;
  GameImage image;
  std::copy_n(bytes.begin(), map::kSnapshotSize, image.bytes_.begin());
  return image;
}

bool GameImage::contains(Address address, std::size_t width) {
  if (address < map::kFirstRamAddress) return false;
  // An empty stretch may start just past the last byte; a non-empty one must end by 0xFFFF.
  // The room left is compared instead of forming address + width, which could wrap.
  if (width == 0) return address <= map::kLastRamAddress + 1;
  // Without this test, an address above 0x10000 would wrap the subtraction below and appear to
  // have plenty of room.
  if (address > map::kLastRamAddress) return false;
  // At 0xFFFE the room is 2 bytes, so a word fits and a triple does not.
  return width <= std::size_t{map::kLastRamAddress} - address + 1;
}

std::optional<std::uint8_t> GameImage::byteAt(Address address) const {
  if (!contains(address, 1)) return std::nullopt;
  return bytes_[OffsetOf(address)];
}

std::optional<std::uint16_t> GameImage::wordAt(Address address) const {
  if (!contains(address, 2)) return std::nullopt;
  const std::size_t at = OffsetOf(address);
  // The bytes are promoted to int before the shift, so the high byte keeps its bits: 0x34 then
  // 0x12 reads as 0x1234.
  return static_cast<std::uint16_t>(bytes_[at] | (bytes_[at + 1] << 8));
}

std::optional<std::uint32_t> GameImage::tripleAt(Address address) const {
  if (!contains(address, 3)) return std::nullopt;
  const std::size_t at = OffsetOf(address);
  return static_cast<std::uint32_t>(bytes_[at]) |
         (static_cast<std::uint32_t>(bytes_[at + 1]) << 8) |
         (static_cast<std::uint32_t>(bytes_[at + 2]) << 16);
}

std::span<const std::uint8_t> GameImage::range(Address address, std::size_t count) const {
  // The result is a view into the image's own bytes, not a copy: it shows later edits and must not
  // outlive the image.
  if (count == 0 || !contains(address, count)) return {};
  return std::span<const std::uint8_t>(bytes_).subspan(OffsetOf(address), count);
}

bool GameImage::setByte(Address address, std::uint8_t value) {
  if (!contains(address, 1)) return false;
  bytes_[OffsetOf(address)] = value;
  return true;
}

bool GameImage::setWord(Address address, std::uint16_t value) {
  if (!contains(address, 2)) return false;
  PutLittleEndian(bytes_, OffsetOf(address), value, 2);
  return true;
}

bool GameImage::setTriple(Address address, std::uint32_t value) {
  if (!contains(address, 3)) return false;
  PutLittleEndian(bytes_, OffsetOf(address), value, 3);
  return true;
}

bool GameImage::setRange(Address address, std::span<const std::uint8_t> values) {
  if (values.empty()) return contains(address, 0);
  if (!contains(address, values.size())) return false;
  copyIn(address, values);
  return true;
}

void GameImage::setFixedByte(FixedAddress address, std::uint8_t value) {
  bytes_[OffsetOf(address)] = value;
}

void GameImage::setFixedWord(FixedAddress address, std::uint16_t value) {
  PutLittleEndian(bytes_, OffsetOf(address), value, 2);
}

void GameImage::copyIn(Address address, std::span<const std::uint8_t> values) {
  std::copy(values.begin(), values.end(),
            bytes_.begin() + static_cast<std::ptrdiff_t>(OffsetOf(address)));
}

}  // namespace quintrell
