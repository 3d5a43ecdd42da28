// The Quintrell Editor — what a fuzz target does when something that must hold does not.
#pragma once

#include <cstdio>

namespace quintrell::fuzz {

/// Names the broken rule on stderr and stops the run, so that libFuzzer keeps the input.
inline void Require(bool holds, const char* rule) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", rule);
  __builtin_trap();
}

}  // namespace quintrell::fuzz
