// The Quintrell Editor — exporting the game's data as a tape file.
#pragma once

#include <QString>

#include "image/game_image.h"
#include "user_locale.h"

namespace quintrell::editor {

class Prompts;

/// The "Save Data Tape" command: asks for a tape name (again while it is empty or longer than
/// 10 characters), writes it into the image, asks for a file name (proposing `proposed`, none
/// when it is empty), applies the tape name rule,
/// asks before replacing a file, and writes the tape (a .tzx for a name ending .tzx, else a
/// .tap). The marker and check sums go into the
/// image only once the file has been written; a failed write leaves just the name there.
void SaveDataTape(GameImage& image, const Locale& locale, const QString& proposed,
                  Prompts& prompts);

}  // namespace quintrell::editor
