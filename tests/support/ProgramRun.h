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

// Far longer than any run takes; a run still going then is ended (a hang).
inline constexpr unsigned MostSecondsOfARun = 240;

// Runs the drawlens program with `args` as given, byte for byte, in `home`.
// Standard output goes to `stdoutPath` when one is given (then `out` is empty).
// `program` runs instead when a shell is to start drawlens itself. Standard
// input is `stdinPath`, or empty.
ProgramRun RunDrawlens(const ScratchHome& home, const std::vector<std::string>& args,
                       const std::string& stdoutPath = "", const char* program = DRAWLENS_BINARY,
                       const std::string& stdinPath = "");
