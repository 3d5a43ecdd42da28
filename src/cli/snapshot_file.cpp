// The Quintrell Editor — loading a snapshot file as the editor's "Load Snapshot" does.
#include "snapshot_file.h"

#include <cstdint>
#include <vector>

#include "file_io.h"
#include "files/snapshot.h"
#include "text_codec.h"

namespace quintrell::cli {

std::variant<Game, LoadRefusal> LoadSnapshotFile(const QString& path) {
  std::vector<std::uint8_t> bytes;
  if (const FileResult read = ReadWholeFile(path, bytes); !read.ok) {
    return LoadRefusal{path + ": " + read.error};
  }
  std::variant<GameImage, SnapshotRefusal> accepted = AcceptSnapshot(bytes);
  if (const auto* refusal = std::get_if<SnapshotRefusal>(&accepted)) {
    return LoadRefusal{FromCp1252(RefusalText(*refusal, bytes.size()))};
  }
  return LoadGame(std::move(std::get<GameImage>(accepted)));
}

}  // namespace quintrell::cli
