// The Quintrell Editor — reading a snapshot chosen for loading.
#pragma once

#include <QString>
#include <optional>

#include "image/game_image.h"

namespace quintrell::editor {

class Prompts;

/// Reads the file whole and returns its image when it holds the game. Otherwise shows the box
/// that says why (the system's reason for a file it could not read, the refusal for a file
/// that is too short or not the game) and returns nullopt; nothing else changes.
[[nodiscard]] std::optional<GameImage> ReadSnapshotFile(const QString& path, Prompts& prompts);

}  // namespace quintrell::editor
