// The Quintrell Editor — saving the image as a snapshot.
#include "commands/snapshot_save_command.h"

#include "commands/save_target.h"
#include "files/save_names.h"
#include "prompts/prompts.h"

namespace quintrell::editor {

bool SaveSnapshot(const GameImage& image, Prompts& prompts) {
  const std::optional<QString> chosen = prompts.saveSnapshotPath();
  if (!chosen || chosen->isEmpty()) return false;
  const std::optional<QString> path =
      ConfirmSaveTarget(SnapshotSaveName(ChosenPathForRule(*chosen)),
                        QStringLiteral("Snapshot already exists. Overwrite?"), prompts);
  if (!path) return false;
  return WriteReportingFailure(*path, image.bytes(), prompts);
}

}  // namespace quintrell::editor
