// The Quintrell Editor — the program's title.
#pragma once

namespace quintrell::editor {

/// The window's caption and the application's title.
inline constexpr const char* kWindowTitle = "The Quintrell Editor";

}  // namespace quintrell::editor
