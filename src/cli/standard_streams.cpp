// The Quintrell Editor — "-" as a file: the standard input and output of the tool.
#include "standard_streams.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace quintrell::cli {

// Reads one whole input or writes one whole output under the name "-", through the caller's Qt
// device if there is one, else through the descriptor. ReadInput hands other names to
// ReadWholeFile, and WriteStandardOutput asks StandardOutputRefusal before it sends a byte. The
// StandardStreams object carries state between calls: the first read of "-" marks it, and later
// ones are refused.
bool IsStandardStream(const QString& path) {
  return path == QLatin1String("-");
}

FileResult ReadInput(const QString& path, StandardStreams& streams,
                     std::vector<std::uint8_t>& bytes, std::size_t fileLimit) {
  if (!IsStandardStream(path)) return ReadWholeFile(path, bytes, fileLimit);
  if (streams.in == nullptr && streams.inDescriptor < 0) {
    return {false, QStringLiteral("No standard input")};
  }
  if (streams.inTaken) {
    return {false, QStringLiteral("The standard input holds one snapshot; it has been read "
                                  "already for an earlier \"-\".")};
  }
  // Set before the first read, so an attempt that fails halfway uses up the input too: the bytes
  // it consumed cannot be had again.
  streams.inTaken = true;
  // At most fileLimit bytes, as from a file: the caller's limit lies one byte below it, so that
  // a stream that goes on is told from one that ends at the limit, and refused, not read on.
  bytes.clear();
  std::size_t filled = 0;
  while (filled < fileLimit) {
    if (filled == bytes.size()) {
      // Doubles from 64 KiB up to the limit: for a fileLimit of 200000 the sizes are 65536, 131072
      // and 200000. As filled is below fileLimit here, room is never zero. Growing may move the
      // buffer, so `into` is worked out afresh each round.
      bytes.resize(std::min(fileLimit, std::max<std::size_t>(bytes.size() * 2, 64 * 1024)));
    }
    char* const into = reinterpret_cast<char*>(bytes.data() + filled);
    const std::size_t room = bytes.size() - filled;
    qint64 got = 0;
    if (streams.in != nullptr) {
      got = streams.in->read(into, static_cast<qint64>(room));
      if (got < 0) return {false, streams.in->errorString()};
    } else {
      got = ::read(streams.inDescriptor, into, room);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return {false, SystemReason(errno)};
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return {true, {}};
}

std::optional<QString> StandardOutputRefusal(const StandardStreams& streams) {
  if (streams.out == nullptr && streams.outDescriptor < 0) {
    return QStringLiteral("No standard output");
  }
  if (streams.outIsTerminal) {
    return QStringLiteral(
        "The standard output is a terminal, which a file is not written to: send it to a pipe "
        "or a file");
  }
  return std::nullopt;
}

FileResult WriteStandardOutput(StandardStreams& streams, std::span<const std::uint8_t> bytes) {
  if (const std::optional<QString> refusal = StandardOutputRefusal(streams)) {
    return {false, *refusal};
  }
  const char* data = reinterpret_cast<const char*>(bytes.data());
  if (streams.out == nullptr) {
    const int error = WriteToDescriptor(streams.outDescriptor, {data, bytes.size()});
    if (error != 0) return {false, SystemReason(error), WriteStage::kWrite};
    return {true, {}};
  }
  auto left = static_cast<qint64>(bytes.size());
  while (left > 0) {
    const qint64 written = streams.out->write(data, left);
    // Zero counts as a failure too: `left` would not shrink and the loop would not end.
    if (written <= 0) return {false, streams.out->errorString(), WriteStage::kWrite};
    data += written;
    left -= written;
  }
  return {true, {}};
}

}  // namespace quintrell::cli
