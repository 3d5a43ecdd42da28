// The Quintrell Editor — the snapshot a fuzz input stands for.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "byte_reader.h"

namespace quintrell::fuzz {

/// The file bytes of the input's snapshot and the rest of the input, which chooses the work.
struct FuzzSnapshot {
  std::vector<std::uint8_t> bytes;
  ByteReader work;
  bool raw = false;  // the input was a whole file rather than patches onto a seed
};

/// Reads an input laid out as fuzz_format.h describes.
[[nodiscard]] FuzzSnapshot ReadFuzzSnapshot(std::span<const std::uint8_t> input);

}  // namespace quintrell::fuzz
