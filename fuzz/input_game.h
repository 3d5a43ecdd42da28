// The Quintrell Editor — the loaded game of one fuzz input after another, decoded without waste.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "byte_reader.h"
#include "game.h"

namespace quintrell::fuzz {

/// Whether a snapshot must pass the signature test to be loaded (the load asks for it; the
/// reports must be safe on any image).
enum class Signature { kAsked, kNotAsked };

/// The game an input stands for (fuzz_format.h), as the user would have it loaded. Each seed
/// league is decoded once and an input without patches gets a copy of its seed's game.
/// A patched seed is decoded once for as long as it stays among the last snapshots read: most
/// inputs of a run differ from one before them only in the bytes that choose the work, and get
/// a copy of the game decoded then. A whole file is decoded as a file the user loads. One
/// object serves input after input, its storage reused, so that no image is allocated afresh.
class InputGame {
 public:
  InputGame();

  /// False when the snapshot is refused: with the signature asked for, as the load refuses it
  /// (AcceptSnapshot); without, only when it is too short.
  [[nodiscard]] bool read(std::span<const std::uint8_t> input,
                          Signature signature = Signature::kAsked);

  /// IsSoundLayout of the game as loaded (worked out once for each snapshot).
  [[nodiscard]] bool sound();

  /// A number for the snapshot the game was loaded from, the same for each input that stands
  /// for the same snapshot for as long as it stays decoded: what may be derived from the game
  /// as loaded can be kept under it.
  [[nodiscard]] std::uint64_t snapshotId() const { return loaded_->id; }

  Game game;
  ByteReader work;  // the rest of the input: the bytes that choose the work

 private:
  // A snapshot as decoded: the input's bytes up to the work, and the game they stand for.
  struct Decoded {
    std::vector<std::uint8_t> snapshotBytes;
    bool signed_ = false;
    Game game;
    std::optional<bool> sound;
    std::uint64_t id = 0;
    std::uint64_t lastUsed = 0;
  };
  static constexpr std::size_t kKept = 64;

  Decoded& decode(std::span<const std::uint8_t> snapshotBytes, std::size_t seed);

  std::vector<std::uint8_t> bytes_;
  std::vector<Decoded> seeds_;  // the seeds without patches, decoded once
  std::array<Decoded, kKept> decoded_;
  Decoded raw_;               // the last whole file
  Decoded* loaded_ = nullptr;  // what `game` was copied from
  std::uint64_t reads_ = 0;
  std::uint64_t decodes_ = 0;
};

}  // namespace quintrell::fuzz
