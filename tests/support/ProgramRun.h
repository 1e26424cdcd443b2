#pragma once

#include <string>
#include <vector>

#include "tests/support/ScratchHome.h"

// How a run of the drawlens program ended and what it printed.
struct ProgramRun {
  int exitCode = -1;  // -1 when it did not exit by itself
  std::string out;
  std::string err;
};

// Runs the drawlens program with `args` as given, byte for byte, in `home`.
// Standard output goes to `stdoutPath` when one is given (then `out` is empty).
// `program` runs instead when a shell is to start drawlens itself.
ProgramRun RunDrawlens(const ScratchHome& home, const std::vector<std::string>& args,
                       const std::string& stdoutPath = "", const char* program = DRAWLENS_BINARY);
