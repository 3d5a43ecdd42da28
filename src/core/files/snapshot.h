// The Quintrell Editor — accepting a snapshot file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "image/game_image.h"

namespace quintrell {

/// True when the bytes hold the game: 0x4D ("M") at game address 0xE83A or 0x41 ("A") at
/// 0xE83B; one matching byte is enough. False when the bytes are too short to hold them.
[[nodiscard]] bool SignatureTest(std::span<const std::uint8_t> bytes);

/// Why a file's bytes were refused.
enum class SnapshotRefusal {
  kTooShort,    // fewer than 49,179 bytes: not a whole 48K snapshot
  kNotTheGame,  // the signature test failed
};

/// The texts of the refusal. For kNotTheGame the message box's text and caption; for kTooShort
/// a sentence naming the length found.
[[nodiscard]] std::string RefusalText(SnapshotRefusal refusal, std::size_t fileSize);
inline constexpr const char* kNotASnapshotText = "Not a Quintrell Snapshot!";
inline constexpr const char* kNotASnapshotCaption = "Invalid Quintrell Snapshot";

/// The bytes of a file chosen for loading become the image when they are at least 49,179 long
/// (only the first 49,179 are kept, and so ever saved) and pass the signature test. The length
/// is tested first.
[[nodiscard]] std::variant<GameImage, SnapshotRefusal> AcceptSnapshot(
    std::span<const std::uint8_t> fileBytes);

}  // namespace quintrell
