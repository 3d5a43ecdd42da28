// The Quintrell Editor — saving the image as a snapshot.
#pragma once

#include <QString>
#include <optional>

#include "snapshot_format.h"

namespace quintrell::editor {

class Prompts;

/// The "Save Snapshot" command: asks for a name (the dialog offers the loaded file's kind
/// first and proposes `proposed`, none when it is empty), applies the snapshot name rule, and
/// writes the format the name ends with: a .z80 or .szx from the loaded snapshot with the image's
/// 48K put back, else a .sna of the image's 49,179 bytes (and a 128K .sna's other pages). A
/// snapshot the format cannot hold is refused with a box saying why before anything is asked about
/// an existing file, which is asked before it is replaced. The old file is replaced only once the
/// new one is complete, so a failed write leaves it as it was. The image is not changed. The path
/// written, or nullopt when nothing was.
std::optional<QString> SaveSnapshot(const GameImage& image, const SnapshotOrigin& origin,
                                    const QString& proposed, Prompts& prompts);

}  // namespace quintrell::editor
