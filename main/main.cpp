#include <string_view>

#include "app/GuiMain.h"
#include "cli/EntryPoints.h"
#include "cli/ProcessEnd.h"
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
  return StatusWithOutputFlushed(RunCommand(argc, argv));
}
