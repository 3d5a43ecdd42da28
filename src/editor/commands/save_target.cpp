// The Quintrell Editor — from a path chosen in a save dialog to the file to write.
#include "commands/save_target.h"

#include <QFileInfo>

#include "commands/failure_text.h"
#include "file_io.h"
#include "prompts/prompts.h"

namespace quintrell::editor {
namespace {

constexpr const char* kUnusableCaption = "Error Saving Snapshot";
constexpr const char* kUnusableText = "Could not overwrite your file.";
constexpr const char* kOverwriteCaption = "Overwrite?";

}  // namespace

std::optional<QString> ConfirmSaveTarget(const SaveName& name, const QString& overwriteText,
                                         Prompts& prompts) {
  switch (name.kind) {
    case SaveName::Kind::kIgnore:
      return std::nullopt;
    case SaveName::Kind::kUnusable:
      prompts.error(SaveErrorCaption(), QString::fromLatin1(kUnusableText));
      return std::nullopt;
    case SaveName::Kind::kUse:
      break;
  }
  const QString path = QString::fromStdString(name.path);
  if (!ConfirmReplacing(path, overwriteText, prompts)) return std::nullopt;
  return path;
}

bool ConfirmReplacing(const QString& path, const QString& overwriteText, Prompts& prompts) {
  // As a file-exists test does, a folder of that name is no file to replace: writing over it
  // fails and reports the system's reason.
  return !QFileInfo(path).isFile() ||
         prompts.confirm(QString::fromLatin1(kOverwriteCaption), overwriteText);
}

QString SaveErrorCaption() {
  return QString::fromLatin1(kUnusableCaption);
}

std::string ChosenPathForRule(const QString& path) {
  return path.toStdString();
}

bool WriteReportingFailure(const QString& path, std::span<const std::uint8_t> bytes,
                           Prompts& prompts) {
  const FileResult written = WriteFileSafely(path, bytes);
  if (!written.ok) {
    prompts.error(PlatformFailureCaption(), written.stage == WriteStage::kWrite
                                                ? CannotWriteText(path, written.error)
                                                : CannotCreateText(path, written.error));
  }
  return written.ok;
}

}  // namespace quintrell::editor
