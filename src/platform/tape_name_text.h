// The Quintrell Editor — the characters a tape name typed by the user cannot have.
#pragma once

#include <QString>
#include <optional>

namespace quintrell {

/// Why a tape name as typed cannot go on the tape, naming each character it cannot hold (one
/// with no byte in Windows-1252, or whose byte the name cannot hold: a control character), in
/// one sentence; nullopt when the tape can hold every character.
[[nodiscard]] std::optional<QString> TapeNameCharacterRefusal(const QString& typed);

}  // namespace quintrell
