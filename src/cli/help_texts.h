// The Quintrell Editor — the tool's help: the overview and each command's page.
#pragma once

#include <QString>

namespace quintrell::cli {

/// The options every command takes, as a command's help lists them.
[[nodiscard]] QString CommonOptionsHelp();

// Each command's help: usage, what it does, arguments, options, exit status and an example.
[[nodiscard]] QString CheckHelp();
[[nodiscard]] QString DiffHelp();
[[nodiscard]] QString DumpHelp();
[[nodiscard]] QString EditHelp();
[[nodiscard]] QString ExportHelp();
[[nodiscard]] QString ImportHelp();
[[nodiscard]] QString HintHelp();
[[nodiscard]] QString ListHelp();
[[nodiscard]] QString TapeHelp();
[[nodiscard]] QString ViewHelp();

/// What an operation of `edit` does, in one line for its help; empty for an unknown word.
[[nodiscard]] QString EditOperationSummary(const QString& word);

}  // namespace quintrell::cli
