// The Quintrell Editor — the boxes that report a file the system would not open or write.
#pragma once

#include <QString>

namespace quintrell::editor {

/// The caption of the boxes that pass on the system's own reason, the program's title.
[[nodiscard]] QString PlatformFailureCaption();
/// "Cannot open file "…". <reason>"
[[nodiscard]] QString CannotOpenText(const QString& path, const QString& reason);
/// "Cannot create file "…". <reason>"
[[nodiscard]] QString CannotCreateText(const QString& path, const QString& reason);
/// "Cannot write file "…". <reason>": the file was created and writing its bytes failed (a full
/// disk, the file-size limit).
[[nodiscard]] QString CannotWriteText(const QString& path, const QString& reason);

}  // namespace quintrell::editor
