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
    std::string result;
    text(maxLength, result);
    return result;
  }
  /// The same text read into `into`, whose storage is reused.
  void text(std::size_t maxLength, std::string& into) {
    const std::size_t length = byte() % (maxLength + 1);
    into.clear();
    for (std::size_t i = 0; i < length && !empty(); ++i) into += static_cast<char>(byte());
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

}  // namespace quintrell::fuzz
