// The Quintrell Editor — loading a snapshot file as the editor's "Load Snapshot" does, and the
// bytes of the file a snapshot save writes.
#include "snapshot_file.h"

#include <utility>

#include "file_io.h"
#include "text_codec.h"

namespace quintrell::cli {

std::variant<LoadedSnapshot, LoadRefusal> AcceptSnapshotBytes(std::span<const std::uint8_t> bytes,
                                                              const QString& name) {
  // The file's own name, without its folders: what its extension is judged by.
  auto read = ReadSnapshot(bytes, name.mid(name.lastIndexOf(QLatin1Char('/')) + 1).toStdString());
  if (auto* refusal = std::get_if<FormatRefusal>(&read)) {
    return LoadRefusal{FromCp1252(refusal->reason)};
  }
  return std::get<LoadedSnapshot>(std::move(read));
}

std::variant<LoadedSnapshot, LoadRefusal> ReadSnapshotFile(const QString& path,
                                                           StandardStreams& streams) {
  if (path.isEmpty()) return LoadRefusal{QStringLiteral("No snapshot file was named.")};
  std::vector<std::uint8_t> bytes;
  // One byte past the limit tells a file that is longer: it is refused with the sentence the
  // standard input gets, not read in part.
  if (const FileResult read = ReadInput(path, streams, bytes, kReadLimit + 1); !read.ok) {
    return LoadRefusal{path + ": " + read.error};
  }
  if (bytes.size() > kReadLimit) return LoadRefusal{path + ": " + TooLongText()};
  auto accepted = AcceptSnapshotBytes(bytes, path);
  if (auto* refusal = std::get_if<LoadRefusal>(&accepted)) {
    refusal->reason = path + ": " + refusal->reason;
  }
  return accepted;
}

std::variant<GameImage, LoadRefusal> ReadAcceptedSnapshot(const QString& path,
                                                          StandardStreams& streams) {
  auto read = ReadSnapshotFile(path, streams);
  if (auto* refusal = std::get_if<LoadRefusal>(&read)) return std::move(*refusal);
  return std::move(std::get<LoadedSnapshot>(read).image);
}

std::variant<Game, LoadRefusal> LoadSnapshotFile(const QString& path, StandardStreams& streams,
                                                 SnapshotOrigin* origin) {
  auto read = ReadSnapshotFile(path, streams);
  if (auto* refusal = std::get_if<LoadRefusal>(&read)) return std::move(*refusal);
  LoadedSnapshot& loaded = std::get<LoadedSnapshot>(read);
  // Moved out only after the file was accepted, so a refusal leaves the caller's origin as it was.
  if (origin != nullptr) *origin = std::move(loaded.origin);
  return LoadGame(std::move(loaded.image));
}

std::variant<std::vector<std::uint8_t>, LoadRefusal> SnapshotFileBytes(const GameImage& image,
                                                                       const SnapshotOrigin& origin,
                                                                       SnapshotFormat format) {
  auto written = WriteSnapshot(image, origin, format);
  if (auto* refusal = std::get_if<FormatRefusal>(&written)) {
    return LoadRefusal{FromCp1252(refusal->reason)};
  }
  return std::get<std::vector<std::uint8_t>>(std::move(written));
}

}  // namespace quintrell::cli
