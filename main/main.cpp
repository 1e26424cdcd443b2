#include <string_view>

#include "app/GuiMain.h"
#include "cli/EntryPoints.h"
#include "main/InstalledViews.h"

int main(int argc, char** argv) {
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "report") return RunReport(argc, argv);
  if (command == "render") return RunRender(argc, argv, InstalledViews());
  if (command == "import") return RunImport(argc, argv);
  if (command == "export") return RunExport(argc, argv);
  return RunGui(argc, argv, InstalledViews());
}
