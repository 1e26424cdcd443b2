/*
 * Picks a command by the first argument; a missing or unknown one goes to RunGui, and the
 * command's result becomes the exit status.
 */
#include <string_view>

#include "shell/EntryPoints.h"
#include "views/ViewRegistry.h"

int main(int argc, char** argv) {
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "report") return RunReport(argc, argv);
  if (command == "render") return RunRender(argc, argv, &InstallViews);
  if (command == "import") return RunImport(argc, argv);
  if (command == "export") return RunExport(argc, argv);
  return RunGui(argc, argv, &InstallViews);
}
