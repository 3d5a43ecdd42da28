// The Quintrell Editor — the keys that close a report list.
#pragma once

class QKeyEvent;

namespace quintrell::editor {

/// True for a key press that types a character and so closes a report list: a printable
/// character, a control character such as Enter, Escape or Backspace, and Ctrl with a letter,
/// "[", "\", "]", Enter or Backspace, which type control characters too (Ctrl+C types 3, Ctrl+A
/// types 1). Keys that move within the list (arrows, Page Up, Page Down, Home, End), Tab, the
/// other keys that type nothing and Alt combinations are false.
[[nodiscard]] bool ClosesReportList(const QKeyEvent& event);

}  // namespace quintrell::editor
