// The Quintrell Editor — accepting a snapshot file.
#include "files/snapshot.h"

#include <utility>

namespace quintrell {
namespace {

// Decides whether a file's bytes become a GameImage, and words the refusal when they do not.
// AcceptSnapshot returns either the image or a reason, and RefusalText turns that reason and the
// file's size into text. SignatureTest works on the raw bytes, before an image exists, so game
// addresses are first turned into file offsets.
constexpr std::size_t OffsetOf(Address address) {
  return address - map::kOffsetBase;
}

// 49179 → "49,179": the refusal sentence is the program's own, not the user's locale.
std::string WithThousands(std::size_t value) {
  std::string digits = std::to_string(value);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // In 49179 three digits remain at i = 2, so the comma goes before the 1; i > 0 keeps 123456
    // from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

bool SignatureTest(std::span<const std::uint8_t> bytes) {
  const std::size_t m = OffsetOf(map::kSignatureM);
  const std::size_t a = OffsetOf(map::kSignatureA);
  return (m < bytes.size() && bytes[m] == map::kSignatureMValue) ||
         (a < bytes.size() && bytes[a] == map::kSignatureAValue);
}

std::string RefusalText(SnapshotRefusal refusal, std::size_t fileSize) {
  switch (refusal) {
    case SnapshotRefusal::kNotTheGame:
      return kNotASnapshotText;
    case SnapshotRefusal::kTooShort:
      break;
  }
  return "The file is " + WithThousands(fileSize) + (fileSize == 1 ? " byte" : " bytes") +
         " long; a 48K snapshot has " + WithThousands(map::kSnapshotSize) + " bytes.";
}

std::variant<GameImage, SnapshotRefusal> AcceptSnapshot(std::span<const std::uint8_t> fileBytes) {
  if (fileBytes.size() < map::kSnapshotSize) return SnapshotRefusal::kTooShort;
  if (!SignatureTest(fileBytes)) return SnapshotRefusal::kNotTheGame;
  std::optional<GameImage> image = GameImage::FromBytes(fileBytes);
  if (!image) return SnapshotRefusal::kTooShort;
  return std::move(*image);
}

}  // namespace quintrell
