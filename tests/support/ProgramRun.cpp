/*
 * Runs the program in a child process with a home of its own, sends its output to files, and
 * returns its exit code and texts once it has ended.
 */
#include "tests/support/ProgramRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "tests/support/FileBytes.h"

ProgramRun RunDrawlens(const ScratchHome& home, const std::vector<std::string>& args,
                       const std::string& stdoutPath, const char* program) {
  const std::filesystem::path out = home / "stdout", err = home / "stderr";
  const std::string outPath = stdoutPath.empty() ? out.string() : stdoutPath;
  const pid_t child = ::fork();
  if (child == 0) {
    // Entered after the fork, so the test process keeps its own surroundings.
    home.Enter();
    if (!std::freopen(outPath.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr))
      ::_exit(126);
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(program, argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // -1 means that a signal ended the program. 126 and 127 can come from the child's own failed
  // redirection or execv.
  return ProgramRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                    stdoutPath.empty() ? FileBytes(out) : std::string(), FileBytes(err)};
}
