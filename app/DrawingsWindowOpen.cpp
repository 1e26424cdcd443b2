#include <memory>

#include "app/AnalyzerApp.h"
#include "app/DataCommands.h"
#include "app/DrawingsWindow.h"
#include "app/HistoryStatusLine.h"
#include "window/Window.h"

void OpenDrawingsWindow(AnalyzerApp& app, Window& main) {
  AppState& state = app.State();
  app.ShowDialog(std::make_unique<DrawingsWindow>(state,
                                                  [&app, &main] {
                                                    main.SetTitle(MainTitle(app.State().History));
                                                    RefreshHistoryStatus(main);
                                                  }),
                 main);
}
