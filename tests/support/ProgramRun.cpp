#include "tests/support/ProgramRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "tests/support/FileBytes.h"

ProgramRun RunDrawlens(const ScratchHome& home, const std::vector<std::string>& args,
                       const std::string& stdoutPath, const char* program,
                       const std::string& stdinPath) {
  const std::filesystem::path out = home / "stdout", err = home / "stderr";
  const std::string outPath = stdoutPath.empty() ? out.string() : stdoutPath;
  const pid_t child = ::fork();
  if (child == 0) {
    home.Enter();
    if (!std::freopen(outPath.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr) ||
        !std::freopen(stdinPath.empty() ? "/dev/null" : stdinPath.c_str(), "r", stdin))
      ::_exit(126);
    // A run that hangs (waiting on a FIFO) is ended rather than the whole suite: the
    // alarm outlives exec, and its signal ends the program, so exitCode is -1.
    ::alarm(MostSecondsOfARun);
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(program, argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return ProgramRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                    stdoutPath.empty() ? FileBytes(out) : std::string(), FileBytes(err)};
}
