// The Quintrell Editor — "-" as a file: the standard input and output of the tool.
#pragma once

#include <QIODevice>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "file_io.h"

namespace quintrell::cli {

/// Where "-" reads and writes. The program passes the descriptors of its standard input and
/// output, an in-process caller devices of its own; a caller without them (nullptr and -1)
/// refuses "-" with a sentence.
struct StandardStreams {
  QIODevice* in = nullptr;
  QIODevice* out = nullptr;
  int inDescriptor = -1;   // read with the system's calls where `in` is nullptr
  int outDescriptor = -1;  // written with the system's calls where `out` is nullptr
  bool inTaken = false;        // the input has been read for one SNAPSHOT already
  bool outIsTerminal = false;  // the output is a terminal, which takes no file's bytes
};

/// True for "-", the name that stands for the standard input or output.
[[nodiscard]] bool IsStandardStream(const QString& path);

/// Reads at most `fileLimit` bytes of the file at `path` (as ReadWholeFile) or, for "-", of the
/// standard input, which is read once. A caller passes one byte more than it takes, so that a
/// file or stream longer than it takes (an endless stream) is told and refused by the caller
/// with its own sentence instead of being read on.
[[nodiscard]] FileResult ReadInput(const QString& path, StandardStreams& streams,
                                   std::vector<std::uint8_t>& bytes, std::size_t fileLimit);

/// Why no file can be written to the standard output (there is none, or it is a terminal,
/// which a file's bytes would only garble), or nullopt when one can.
[[nodiscard]] std::optional<QString> StandardOutputRefusal(const StandardStreams& streams);

/// Writes all of `bytes` to the standard output; the refusal above, or the system's reason
/// when the writing fails.
[[nodiscard]] FileResult WriteStandardOutput(StandardStreams& streams,
                                             std::span<const std::uint8_t> bytes);

}  // namespace quintrell::cli
