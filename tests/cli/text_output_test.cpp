// The Quintrell Editor — the program's own output streams: text held until it is passed on, in
// the order written, and a write the system refuses remembered with its reason.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "file_io.h"
#include "text_output.h"

namespace quintrell::cli::testing {
namespace {

// A pipe whose reading end the test drains.
class Pipe {
 public:
  Pipe() {
    EXPECT_EQ(::pipe2(ends_, O_CLOEXEC | O_NONBLOCK), 0);
    // The writing end blocks as the program's output would.
    ::fcntl(ends_[1], F_SETFL, 0);
  }
  ~Pipe() {
    closeReader();
    ::close(ends_[1]);
  }
  [[nodiscard]] int writer() const { return ends_[1]; }
  void closeReader() {
    if (ends_[0] >= 0) ::close(ends_[0]);
    ends_[0] = -1;
  }
  // What has arrived so far.
  std::string drain() {
    std::string got;
    char buffer[4096];
    for (ssize_t n; (n = ::read(ends_[0], buffer, sizeof buffer)) > 0;) got.append(buffer, n);
    return got;
  }

 private:
  int ends_[2] = {-1, -1};
};

TEST(DescriptorOutput, HoldsShortTextUntilFlushedAndKeepsItsOrder) {
  Pipe pipe;
  DescriptorOutput out(pipe.writer());
  out << "team " << QStringLiteral("5 £ CITY") << ':' << QLatin1StringView(" ok") << '\n';
  EXPECT_EQ(pipe.drain(), "");
  out.flush();
  EXPECT_EQ(pipe.drain(), "team 5 \xC2\xA3 CITY: ok\n");

  // A piece too large to hold goes on at once, after what was held before it.
  const std::string block(20000, 'x');
  out << "head,";
  out.writeUtf8(block);
  out << ",tail";
  EXPECT_EQ(pipe.drain(), "head," + block);
  EXPECT_EQ(out.flushToFile(), std::nullopt);
  EXPECT_EQ(pipe.drain(), ",tail");
  EXPECT_FALSE(out.failed());
}

TEST(DescriptorOutput, AFailedWriteIsRememberedWithTheSystemsReason) {
  struct Case {
    const char* name;
    int error;
  };
  for (const Case c : {Case{"a full disk", ENOSPC}, Case{"a pipe without a reader", EPIPE}}) {
    SCOPED_TRACE(c.name);
    Pipe pipe;
    int descriptor = pipe.writer();
    int full = -1;
    if (c.error == ENOSPC) {
      full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
      ASSERT_GE(full, 0);
      descriptor = full;
    } else {
      pipe.closeReader();
    }
    struct sigaction ignore {};
    struct sigaction saved {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &saved);
    {
      DescriptorOutput out(descriptor);
      out << "ok\n";
      EXPECT_FALSE(out.failed());
      EXPECT_EQ(out.flushToFile(), SystemReason(c.error));
      EXPECT_TRUE(out.failed());
      out << "more\n";
      EXPECT_EQ(out.flushToFile(), SystemReason(c.error));
    }
    sigaction(SIGPIPE, &saved, nullptr);
    if (full >= 0) ::close(full);
  }
}

}  // namespace
}  // namespace quintrell::cli::testing
