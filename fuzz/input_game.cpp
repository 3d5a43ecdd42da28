// The Quintrell Editor — the loaded game of one fuzz input after another, decoded without waste.
#include "input_game.h"

#include <algorithm>
#include <utility>

#include "files/snapshot.h"
#include "fuzz_format.h"
#include "fuzz_seeds.h"
#include "fuzz_snapshot.h"
#include "sound_layout.h"

namespace quintrell::fuzz {

// Turns each fuzz input into a loaded game, decoding a snapshot only when no kept copy matches.
// The constructor decodes the seeds; read() then points loaded_ at a seed, a kept patched snapshot
// or the last whole file, and copies its game out. sound() answers from that same entry, so read()
// must come first.
InputGame::InputGame() {
  for (const Seed& seed : Seeds()) {
    Decoded& decoded = seeds_.emplace_back();
    decoded.signed_ = SignatureTest(seed.bytes);
    decoded.game = LoadGame(*GameImage::FromBytes(seed.bytes));
    // Ids start at 1, so a cache entry whose id is still 0, as in OpenedList, matches no snapshot.
    decoded.id = ++decodes_;
  }
  for (Decoded& kept : decoded_) kept.snapshotBytes.reserve(2 + kMaxPatches * kPatchSize);
}

bool InputGame::read(std::span<const std::uint8_t> input, Signature signature) {
  ++reads_;
  const FuzzInputParts parts = ReadFuzzSnapshotInto(input, bytes_);
  work = parts.work;
  if (parts.raw) {
    raw_.signed_ = SignatureTest(bytes_);
    raw_.game = LoadGame(*GameImage::FromBytes(bytes_));
    raw_.sound.reset();
    raw_.id = ++decodes_;
    loaded_ = &raw_;
  } else if (parts.patches == 0) {
    loaded_ = &seeds_[parts.seed];
  } else {
    // The key leaves out the work bytes: a 20-byte input with 10 left for work is looked up by its
    // first 10.
    loaded_ = &decode(input.first(input.size() - parts.work.left()), parts.seed);
  }
  if (signature == Signature::kAsked && !loaded_->signed_) return false;
  // A copy, so that edits to `game` never reach the kept entry that later inputs reuse.
  game = loaded_->game;
  return true;
}

bool InputGame::sound() {
  if (!loaded_->sound) loaded_->sound = IsSoundLayout(loaded_->game);
  return *loaded_->sound;
}

InputGame::Decoded& InputGame::decode(std::span<const std::uint8_t> snapshotBytes,
                                      std::size_t seed) {
  const auto same = [&](const Decoded& kept) {
    return std::equal(kept.snapshotBytes.begin(), kept.snapshotBytes.end(), snapshotBytes.begin(),
                      snapshotBytes.end());
  };
  auto found = std::find_if(decoded_.begin(), decoded_.end(), same);
  if (found == decoded_.end()) {
    // Entries not yet used have lastUsed 0 and are filled before any other is replaced.
    found = std::min_element(
        decoded_.begin(), decoded_.end(),
        [](const Decoded& a, const Decoded& b) { return a.lastUsed < b.lastUsed; });
    Decoded& kept = *found;
    kept.snapshotBytes.assign(snapshotBytes.begin(), snapshotBytes.end());
    kept.signed_ = SignatureTest(bytes_);
    // The seed's header and the patched memory, in the storage of an image decoded before.
    kept.game.image = seeds_[seed].game.image;
    // The input is a whole snapshot, so its memory fills the image's exactly.
    static_cast<void>(kept.game.image.setRange(map::kFirstRamAddress,
                                               std::span(bytes_).subspan(map::kHeaderSize)));
    kept.game = LoadGame(std::move(kept.game.image));
    // The entry may have held another snapshot, whose answer sound() would otherwise return.
    kept.sound.reset();
    kept.id = ++decodes_;
  }
  found->lastUsed = reads_;
  return *found;
}

}  // namespace quintrell::fuzz
