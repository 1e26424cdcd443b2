#include "cli/ProcessEnd.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int StatusWithOutputFlushed(int status) {
  const bool written = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
  if (written || status != 0) return status;  // a failed command has said why already
  std::fprintf(stderr, "drawlens: standard output could not be written: %s\n",
               std::strerror(errno));
  return 1;
}

void EndWithoutTeardown([[maybe_unused]] int status) {
#if !defined(__SANITIZE_ADDRESS__)
  const int finished = StatusWithOutputFlushed(status);
  std::fflush(stderr);
  std::_Exit(finished);
#endif
}
