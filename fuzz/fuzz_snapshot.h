// The Quintrell Editor — the snapshot a fuzz input stands for.
#pragma once

#include <cstddef>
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

/// What ReadFuzzSnapshotInto found besides the file bytes.
struct FuzzInputParts {
  ByteReader work;
  bool raw = false;
  std::size_t seed = 0;  // the seed league (Seeds()), for an input that is not a whole file
  int patches = 0;       // how many patches were applied onto it
};

/// ReadFuzzSnapshot with the file bytes written into `bytes`, whose storage is reused: no
/// allocation once it has held a snapshot.
FuzzInputParts ReadFuzzSnapshotInto(std::span<const std::uint8_t> input,
                                    std::vector<std::uint8_t>& bytes);

}  // namespace quintrell::fuzz
