// The Quintrell Editor — loading a snapshot file as the editor's "Load Snapshot" does.
#pragma once

#include <QString>
#include <variant>

#include "game.h"
#include "standard_streams.h"

namespace quintrell::cli {

/// The reason a snapshot file was not loaded, as one line for the user.
struct LoadRefusal {
  QString reason;
};

/// Reads the file whole (the standard input for "-") and applies the editor's acceptance test:
/// the image the editor would take, or the reason it would refuse the file (as
/// LoadSnapshotFile gives it).
[[nodiscard]] std::variant<GameImage, LoadRefusal> ReadAcceptedSnapshot(const QString& path,
                                                                        StandardStreams& streams);

/// Reads the file whole, applies the editor's acceptance test and runs the core's load-time
/// steps. A file that cannot be read is refused with its name and the system's reason; a file
/// that is too short or fails the signature test with the editor's own texts.
[[nodiscard]] std::variant<Game, LoadRefusal> LoadSnapshotFile(const QString& path,
                                                               StandardStreams& streams);

}  // namespace quintrell::cli
