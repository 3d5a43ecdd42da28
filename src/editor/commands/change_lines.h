// The Quintrell Editor — what differs between two games, as the lists of changes show it.
#pragma once

#include <QStringList>

#include "image/game_image.h"

namespace quintrell::editor {

/// The lines `quintrell diff` prints for two snapshot files holding `before` and `after`, one
/// line a difference (none when they are the same).
[[nodiscard]] QStringList ChangeLinesText(const GameImage& before, const GameImage& after);

}  // namespace quintrell::editor
