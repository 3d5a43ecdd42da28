// The Quintrell Editor — reading a snapshot chosen for loading.
#include "commands/snapshot_load_command.h"

#include <QFileInfo>
#include <variant>
#include <vector>

#include "commands/failure_text.h"
#include "file_io.h"
#include "files/snapshot.h"
#include "prompts/prompts.h"
#include "text_codec.h"

namespace quintrell::editor {

// Reads the chosen file and parses its bytes as a snapshot. Either step can fail; each shows its
// own error box before returning nullopt, so the caller need not report again.
std::optional<LoadedSnapshot> ReadSnapshotFile(const QString& path, Prompts& prompts) {
  std::vector<std::uint8_t> bytes;
  const FileResult read = ReadLimitedFile(path, bytes);
  if (!read.ok) {
    prompts.error(PlatformFailureCaption(), CannotOpenText(path, read.error));
    return std::nullopt;
  }
  // The parser gets the file name without its folders, in UTF-8.
  auto accepted = ReadSnapshot(bytes, QFileInfo(path).fileName().toStdString());
  if (const auto* refusal = std::get_if<FormatRefusal>(&accepted)) {
    prompts.error(QString::fromLatin1(kNotASnapshotCaption), FromCp1252(refusal->reason));
    return std::nullopt;
  }
  return std::get<LoadedSnapshot>(std::move(accepted));
}

}  // namespace quintrell::editor
