/*
 * Creates the drawings window over the main window, with a callback that shows the current history
 * there after each change.
 */
#include <memory>

#include "app/AnalyzerApp.h"
#include "app/DataCommands.h"
#include "app/DrawingsWindow.h"
#include "app/ToolCommands.h"
#include "window/Window.h"

void OpenDrawingsWindow(AnalyzerApp& app, Window& main) {
  AppState& state = app.State();
  auto changed = [&app, &main] { ShowHistoryOf(main, app.State().History); };
  app.ShowDialog(std::make_unique<DrawingsWindow>(state, changed, PromptsOver(app, main)), main);
}
