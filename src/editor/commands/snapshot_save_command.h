// The Quintrell Editor — saving the image as a snapshot.
#pragma once

#include "image/game_image.h"

namespace quintrell::editor {

class Prompts;

/// The "Save Snapshot" command: asks for a name, applies the snapshot name rule, asks before
/// replacing a file, and writes the 49,179 bytes of the image. The old file is replaced only
/// once the new one is complete, so a failed write leaves it as it was. The image is not
/// changed. True when the file was written.
bool SaveSnapshot(const GameImage& image, Prompts& prompts);

}  // namespace quintrell::editor
