// The Quintrell Editor — a picture of the player rankings with a scout report, for the
// documentation.
#pragma once

#include <QString>

namespace quintrell::editor {

class TForm1;

/// Opens "Player Rankings" in `form` (a snapshot must be loaded), points at the name of the
/// player in `row` so that his scout report shows, and saves the window with the hint window
/// laid over it as a PNG. False when there is no such row or the file cannot be written.
bool SaveRankingsScreenshot(TForm1& form, const QString& path, int row = 4);

}  // namespace quintrell::editor
