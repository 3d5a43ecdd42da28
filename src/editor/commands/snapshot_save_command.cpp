// The Quintrell Editor — saving the image as a snapshot.
#include "commands/snapshot_save_command.h"

#include "commands/save_target.h"
#include "files/save_names.h"
#include "prompts/prompts.h"
#include "text_codec.h"

namespace quintrell::editor {

// Builds the complete snapshot in memory before the overwrite question is asked or the disk is
// touched, so a refusal costs nothing.
std::optional<QString> SaveSnapshot(const GameImage& image, const SnapshotOrigin& origin,
                                    const QString& proposed, Prompts& prompts) {
  const std::optional<QString> chosen = prompts.saveSnapshotPath(origin.format, proposed);
  if (!chosen || chosen->isEmpty()) return std::nullopt;
  const SnapshotTarget target = SnapshotSaveTarget(ChosenPathForRule(*chosen));
  std::vector<std::uint8_t> file;
  // Any other kind of name skips the formatting and leaves `file` empty; the write below then
  // relies on ConfirmSaveTarget giving no path.
  if (target.name.kind == SaveName::Kind::kUse) {
    auto written = WriteSnapshot(image, origin, target.format);
    if (const auto* refusal = std::get_if<FormatRefusal>(&written)) {
      prompts.error(SaveErrorCaption(), FromCp1252(refusal->reason));
      return std::nullopt;
    }
    file = std::get<std::vector<std::uint8_t>>(std::move(written));
  }
  const std::optional<QString> path = ConfirmSaveTarget(
      target.name, QStringLiteral("Snapshot already exists. Overwrite?"), prompts);
  // Without a path the short circuit ends here, and `*path` is not read.
  if (!path || !WriteReportingFailure(*path, file, prompts)) return std::nullopt;
  return path;
}

}  // namespace quintrell::editor
