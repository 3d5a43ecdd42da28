// The Quintrell Editor — reading a snapshot chosen for loading.
#pragma once

#include <QString>
#include <optional>

#include "snapshot_format.h"

namespace quintrell::editor {

class Prompts;

/// Reads the file whole and returns its image, and what the file holds besides, when it holds
/// the game: a .sna, or a .z80 or .szx of a 48K or 128K machine. Otherwise shows the box that
/// says why (the system's reason for a file it could not read, the refusal for a file that is
/// too short, not the game or a snapshot the editor cannot take) and returns nullopt; nothing
/// else changes.
[[nodiscard]] std::optional<LoadedSnapshot> ReadSnapshotFile(const QString& path, Prompts& prompts);

}  // namespace quintrell::editor
