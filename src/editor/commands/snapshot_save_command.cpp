// The Quintrell Editor — saving the image as a snapshot.
#include "commands/snapshot_save_command.h"

#include "commands/save_target.h"
#include "files/save_names.h"
#include "prompts/prompts.h"
#include "text_codec.h"

namespace quintrell::editor {

// Asks for a path, lets the name rule settle target and format, and builds the whole file in
// memory before ConfirmSaveTarget may ask about overwriting and the bytes are written.
bool SaveSnapshot(const GameImage& image, const SnapshotOrigin& origin, Prompts& prompts) {
  const std::optional<QString> chosen = prompts.saveSnapshotPath(origin.format);
  if (!chosen || chosen->isEmpty()) return false;
  const SnapshotTarget target = SnapshotSaveTarget(ChosenPathForRule(*chosen));
  std::vector<std::uint8_t> file;
  // With a name of another kind nothing is built and `file` stays empty; ConfirmSaveTarget then
  // ends the command, so the empty buffer does not reach the disk.
  if (target.name.kind == SaveName::Kind::kUse) {
    auto written = WriteSnapshot(image, origin, target.format);
    if (const auto* refusal = std::get_if<FormatRefusal>(&written)) {
      prompts.error(SaveErrorCaption(), FromCp1252(refusal->reason));
      return false;
    }
    file = std::get<std::vector<std::uint8_t>>(std::move(written));
  }
  const std::optional<QString> path = ConfirmSaveTarget(
      target.name, QStringLiteral("Snapshot already exists. Overwrite?"), prompts);
  if (!path) return false;
  return WriteReportingFailure(*path, file, prompts);
}

}  // namespace quintrell::editor
