// The Quintrell Editor — from a path chosen in a save dialog to the file to write.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "files/save_names.h"

namespace quintrell::editor {

class Prompts;

/// Applies a name rule's outcome the way both save commands do: an ignored name ends silently,
/// an unusable one shows "Could not overwrite your file.", an existing file asks `overwriteText`
/// (Cancel ends). Returns the path to write, or nullopt when the command ends here.
[[nodiscard]] std::optional<QString> ConfirmSaveTarget(const SaveName& name,
                                                       const QString& overwriteText,
                                                       Prompts& prompts);

/// True when the file at `path` may be written: there is none, or the "Overwrite?" question,
/// asking `overwriteText`, was answered OK.
[[nodiscard]] bool ConfirmReplacing(const QString& path, const QString& overwriteText,
                                    Prompts& prompts);

/// "Error Saving Snapshot", the caption of the box that says a file cannot be written as asked.
[[nodiscard]] QString SaveErrorCaption();

/// The chosen path in the form the name rules take (UTF-8, "/" between folders).
[[nodiscard]] std::string ChosenPathForRule(const QString& path);

/// Writes the bytes through a safe replacement; a failure shows the system's reason, in a box
/// that says whether the file could not be created or could not be written. True when the
/// file was written.
bool WriteReportingFailure(const QString& path, std::span<const std::uint8_t> bytes,
                           Prompts& prompts);

}  // namespace quintrell::editor
