// The Quintrell Editor — what differs between two games, as the lists of changes show it.
#include "commands/change_lines.h"

#include "reports/diff_lines.h"
#include "text_codec.h"

namespace quintrell::editor {

QStringList ChangeLinesText(const GameImage& before, const GameImage& after) {
  QStringList lines;
  for (const std::string& line : ChangeLines(before, after)) lines << FromCp1252(line);
  return lines;
}

}  // namespace quintrell::editor
