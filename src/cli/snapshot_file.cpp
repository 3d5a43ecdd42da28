// The Quintrell Editor — loading a snapshot file as the editor's "Load Snapshot" does.
#include "snapshot_file.h"

#include <cstdint>
#include <vector>

#include "file_io.h"
#include "files/snapshot.h"
#include "image/memory_map.h"
#include "text_codec.h"

namespace quintrell::cli {

std::variant<GameImage, LoadRefusal> ReadAcceptedSnapshot(const QString& path,
                                                          StandardStreams& streams) {
  if (path.isEmpty()) return LoadRefusal{QStringLiteral("No snapshot file was named.")};
  std::vector<std::uint8_t> bytes;
  // Only the first 49,179 bytes of a file are ever used; reading one more tells a longer file.
  if (const FileResult read = ReadInput(path, streams, bytes, map::kSnapshotSize + 1); !read.ok) {
    return LoadRefusal{path + ": " + read.error};
  }
  std::variant<GameImage, SnapshotRefusal> accepted = AcceptSnapshot(bytes);
  if (const auto* refusal = std::get_if<SnapshotRefusal>(&accepted)) {
    return LoadRefusal{FromCp1252(RefusalText(*refusal, bytes.size()))};
  }
  return std::move(std::get<GameImage>(accepted));
}

std::variant<Game, LoadRefusal> LoadSnapshotFile(const QString& path, StandardStreams& streams) {
  std::variant<GameImage, LoadRefusal> accepted = ReadAcceptedSnapshot(path, streams);
  if (auto* refusal = std::get_if<LoadRefusal>(&accepted)) return std::move(*refusal);
  return LoadGame(std::move(std::get<GameImage>(accepted)));
}

}  // namespace quintrell::cli
