#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "app/GuiMain.h"
#include "cli/EntryPoints.h"
#include "main/InstalledViews.h"

namespace {
int RunCommand(int argc, char** argv) {
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "report") return RunReport(argc, argv);
  if (command == "render") return RunRender(argc, argv, InstalledViews());
  if (command == "import") return RunImport(argc, argv);
  if (command == "export") return RunExport(argc, argv);
  if (command == "games") return RunGames(argc, argv);
  if (command == "tickets") return RunTickets(argc, argv);
  return RunGui(argc, argv, InstalledViews());
}
}  // namespace

int main(int argc, char** argv) {
  const int status = RunCommand(argc, argv);
  // What was printed is part of the result: a full disk or a closed pipe is a failure.
  const bool written = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
  if (written || status != 0) return status;  // a failed command has said why already
  std::fprintf(stderr, "drawlens: standard output could not be written: %s\n",
               std::strerror(errno));
  return 1;
}
