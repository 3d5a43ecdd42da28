// The Quintrell Editor — writes the full league (66 clubs of 18 players) as a snapshot file.
//
//   make-full-league OUT.sna
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "fixture/full_league.h"

// Builds the league in memory before opening the output, so a std::logic_error from the build
// leaves an existing file untouched; exits 2 for wrong usage, 1 for failure.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make-full-league OUT.sna\n", stderr);
    return 2;
  }
  try {
    const auto bytes = quintrell::fixture::FullLeague().build();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so the single test below catches a failed open, write or
    // flush.
    out.close();
    if (!out) {
      std::fprintf(stderr, "make-full-league: cannot write %s: %s\n", argv[1],
                   std::strerror(errno));
      return 1;
    }
  } catch (const std::logic_error& error) {
    std::fprintf(stderr, "make-full-league: %s\n", error.what());
    return 1;
  }
  return 0;
}
