// The Quintrell Editor — the bytes of a fuzz input, read as the choices of a run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace quintrell::fuzz {

/// Reads an input from the front. Past its end every read gives 0, so any input is a whole
/// run: a short one simply makes the same choice again and again.
class ByteReader {
 public:
  ByteReader() = default;
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  [[nodiscard]] bool empty() const { return at_ >= bytes_.size(); }
  [[nodiscard]] std::size_t left() const { return empty() ? 0 : bytes_.size() - at_; }

  std::uint8_t byte() { return empty() ? 0 : bytes_[at_++]; }
  std::uint16_t word() {
    const std::uint8_t low = byte();
    return static_cast<std::uint16_t>(low | byte() << 8);
  }
  /// 0..n − 1.
  int below(int n) { return byte() % n; }
  /// A length byte (0..maxLength), then that many bytes of any value.
  std::string text(std::size_t maxLength) {
    const std::size_t length = byte() % (maxLength + 1);
    std::string result;
    for (std::size_t i = 0; i < length && !empty(); ++i) result += static_cast<char>(byte());
    return result;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

}  // namespace quintrell::fuzz
