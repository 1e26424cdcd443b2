#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/AnalyzerWindow.h"

// What the three select-date views share: their construction steps and the
// calendar panel as their paint. The selection lives in the shared state.
class SelectDateView : public AnalyzerWindow {
 public:
  void Paint(DeviceContext& dc) override;
  void PaintDatePanel() override;

 protected:
  SelectDateView(AnalyzerWindow& parent, const std::string& title, int viewState,
                 std::span<const ButtonSpec> buttons, std::string_view menuName);
};
