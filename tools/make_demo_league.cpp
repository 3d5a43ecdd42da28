// The Quintrell Editor — writes the demo league as a snapshot file.
//
//   make-demo-league OUT.sna [--seed N]
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "fixture/snapshot_builder.h"

namespace {

// Gives main its exit status for a bad command line, 2, which keeps it apart from the 1 returned
// when building or writing fails.
int Usage() {
  std::fputs("usage: make-demo-league OUT.sna [--seed N]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using quintrell::fixture::kDemoLeagueSeed;
  if (argc != 2 && argc != 4) return Usage();
  std::uint32_t seed = kDemoLeagueSeed;
  if (argc == 4) {
    const std::string_view option = argv[2];
    const std::string_view value = argv[3];
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
    // The end check refuses trailing characters: "12x" parses as 12 but stops at the x. An empty
    // value, a minus sign or a number above 4294967295 sets error instead.
    if (option != "--seed" || error != std::errc() || end != value.data() + value.size()) {
      return Usage();
    }
  }
  try {
    const auto bytes = quintrell::fixture::DemoLeague(seed).build();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so it must come before the test of the stream, which
    // then catches a failed open, write or flush alike.
    out.close();
    if (!out) {
      std::fprintf(stderr, "make-demo-league: cannot write %s: %s\n", argv[1],
                   std::strerror(errno));
      return 1;
    }
  } catch (const std::logic_error& error) {
    std::fprintf(stderr, "make-demo-league: %s\n", error.what());
    return 1;
  }
  return 0;
}
