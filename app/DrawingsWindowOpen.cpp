#include <memory>

#include "app/AnalyzerApp.h"
#include "app/DataCommands.h"
#include "app/DrawingsWindow.h"
#include "app/HistoryStatusLine.h"
#include "app/ToolCommands.h"
#include "window/Window.h"

void OpenDrawingsWindow(AnalyzerApp& app, Window& main) {
  AppState& state = app.State();
  auto changed = [&app, &main] {
    main.SetTitle(MainTitle(app.State().History));
    RefreshHistoryStatus(main);
  };
  app.ShowDialog(std::make_unique<DrawingsWindow>(state, changed, PromptsOver(app, main)), main);
}
