#include "views/ViewRegistry.h"

#include <memory>

#include "shell/Application.h"

namespace {
template <typename View>
std::unique_ptr<AnalyzerWindow> Make(AnalyzerWindow& parent, const std::string& title) {
  return std::make_unique<View>(parent, title);
}
}  // namespace

// Each view adds its line here: app.SetViewFactory(<ViewState>, &Make<TheView>);
void InstallViews(Application& app) {
  (void)app;
}
