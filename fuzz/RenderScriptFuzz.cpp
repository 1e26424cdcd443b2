// The render script on any text, one step a line: each line is a step or is
// refused with a message that names it; the steps that parse run on the
// embedded history without a store, and the shared state stays whole. Steps
// that name files (file, drop) are parsed but not run: they would read and
// write wherever the input says.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <QApplication>

#include "app/AnalyzerApp.h"
#include "app/AnalyzerWindow.h"
#include "app/StartUp.h"
#include "cli/RenderScript.h"
#include "main/InstalledViews.h"
#include "store/EmbeddedHistory.h"

namespace {
constexpr std::size_t MostSteps = 40;

// The window stack that each ViewState has: the main window, a view, a second-level view.
std::size_t Depth(int viewState) {
  return viewState == 0 ? 1 : viewState <= 10 ? 2 : 3;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "*=false");
  // Never destroyed: torn down at exit it would outlive Qt's own global caches.
  static QApplication* const application = new QApplication(*argc, *argv);
  (void)application;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  RenderScript script;
  RenderScript parsedOnly;
  for (std::size_t lines = 0; lines < MostSteps && !text.empty(); ++lines) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string step(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    const std::size_t first = step.find_first_not_of(" \t");
    const std::string_view verb =
        first == std::string::npos ? std::string_view() : std::string_view(step).substr(first, 4);
    RenderScript& into = verb == "file" || verb == "drop" ? parsedOnly : script;
    std::string error;
    if (!into.Add(step, error) && !error.starts_with("step \"" + step + "\": ")) __builtin_trap();
  }

  AppState state;
  StartUp(state, EmbeddedHistory(), nullptr, [] { return TimeOfDay{12, 34, 56, 78}; });
  {
    AnalyzerApp app(state, Application::Mode::Headless, InstalledViews());
    app.Open(std::make_unique<AnalyzerWindow>(app));
    const RenderScript::Outcome outcome = script.Run(app, [&state] {
      std::optional<std::string> failure;
      if (!state.ActionFailure.empty()) failure = std::exchange(state.ActionFailure, {});
      return failure;
    });
    if (outcome.stop && outcome.stop->reason.empty()) __builtin_trap();
    if (!app.Stack().empty() && app.Stack().size() != Depth(state.ViewState)) __builtin_trap();
    if (app.Stack().empty() && !app.QuitRequested()) __builtin_trap();
  }
  if (state.ViewState < 0 || state.ViewState > 13) __builtin_trap();
  if (state.TestedNumber < 1 || state.TestedNumber > 30) __builtin_trap();
  if (state.WindowChoice < 0 || state.WindowChoice > 6) __builtin_trap();
  if (!(state.History.DrawArchive == EmbeddedHistory().DrawArchive))
    __builtin_trap();  // nothing was saved
  return 0;
}
