// The Quintrell Editor — loading a snapshot file as the editor's "Load Snapshot" does, and the
// bytes of the file a snapshot save writes.
#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "game.h"
#include "snapshot_format.h"
#include "standard_streams.h"

namespace quintrell::cli {

/// The reason a snapshot file was not loaded, as one line for the user.
struct LoadRefusal {
  QString reason;
};

/// Applies the editor's acceptance test to a file's bytes already read: a .sna, or a .z80 or
/// .szx of a 48K or 128K machine (told by the content, and the name for a .z80). The image and
/// what the file holds besides, or the reason the editor would refuse the file.
[[nodiscard]] std::variant<LoadedSnapshot, LoadRefusal> AcceptSnapshotBytes(
    std::span<const std::uint8_t> bytes, const QString& name);

/// Reads the file whole (the standard input for "-") and applies the editor's acceptance test
/// (AcceptSnapshotBytes); a refusal's reason begins with the file's name, "FILE: ".
[[nodiscard]] std::variant<LoadedSnapshot, LoadRefusal> ReadSnapshotFile(const QString& path,
                                                                         StandardStreams& streams);

/// The image the editor would take, or the reason it would refuse the file.
[[nodiscard]] std::variant<GameImage, LoadRefusal> ReadAcceptedSnapshot(const QString& path,
                                                                        StandardStreams& streams);

/// Reads the file whole (the standard input for "-"), applies the editor's acceptance test and
/// runs the core's load-time steps. Every refusal begins with the file's name: then the
/// system's reason for a file that cannot be read, the editor's own texts for one that is too
/// short or fails the signature test, a sentence saying why for a snapshot the editor cannot
/// take. `origin`, when given,
/// receives what the file holds besides the image, for a save.
[[nodiscard]] std::variant<Game, LoadRefusal> LoadSnapshotFile(const QString& path,
                                                               StandardStreams& streams,
                                                               SnapshotOrigin* origin = nullptr);

/// The bytes of the snapshot file of `format` that holds the image and all else the loaded file
/// held, or the sentence saying why it cannot be written.
[[nodiscard]] std::variant<std::vector<std::uint8_t>, LoadRefusal> SnapshotFileBytes(
    const GameImage& image, const SnapshotOrigin& origin, SnapshotFormat format);

}  // namespace quintrell::cli
