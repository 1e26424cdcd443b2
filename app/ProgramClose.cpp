#include "app/ProgramClose.h"

#include <optional>

#include "app/KeyBindings.h"
#include "window/Application.h"
#include "window/Window.h"

void CloseWithViews(Application& app, Window& main) {
  while (app.Top() != nullptr && app.Top() != &main) {
    Window* top = app.Top();
    if (std::optional<UserPrompt> question = top->DropQuestion()) {
      app.Ask(*question, *top, [&app, &main, top](const PromptAnswer& answer) {
        if (answer.choice != 0) return;
        PressExit(*top);
        if (app.Top() != top) CloseWithViews(app, main);
      });
      return;
    }
    PressExit(*top);
    // An Exit that leaves its view open leaves the rest to the main window's close.
    if (app.Top() == top) break;
  }
  app.Close(main);
}
