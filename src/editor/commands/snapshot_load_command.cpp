// The Quintrell Editor — reading a snapshot chosen for loading.
#include "commands/snapshot_load_command.h"

#include <variant>
#include <vector>

#include "commands/failure_text.h"
#include "file_io.h"
#include "files/snapshot.h"
#include "image/memory_map.h"
#include "prompts/prompts.h"
#include "text_codec.h"

namespace quintrell::editor {

std::optional<GameImage> ReadSnapshotFile(const QString& path, Prompts& prompts) {
  std::vector<std::uint8_t> bytes;
  // Only the first 49,179 bytes of a file are ever used; reading one more tells a longer file.
  const FileResult read = ReadWholeFile(path, bytes, map::kSnapshotSize + 1);
  if (!read.ok) {
    prompts.error(PlatformFailureCaption(), CannotOpenText(path, read.error));
    return std::nullopt;
  }
  auto accepted = AcceptSnapshot(bytes);
  if (const auto* refusal = std::get_if<SnapshotRefusal>(&accepted)) {
    prompts.error(QString::fromLatin1(kNotASnapshotCaption),
                  FromCp1252(RefusalText(*refusal, bytes.size())));
    return std::nullopt;
  }
  return std::get<GameImage>(std::move(accepted));
}

}  // namespace quintrell::editor
