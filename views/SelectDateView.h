#pragma once

#include <string>
#include <string_view>

#include "app/AnalyzerWindow.h"

// What the three select-date views share: their construction steps, their
// buttons and the calendar panel as their paint. The selection lives in the
// shared state.
class SelectDateView : public AnalyzerWindow {
 public:
  void Paint(DeviceContext& dc) override;
  void PaintDatePanel() override;

 protected:
  // `actionLabel` is the caption of the button (1020) that opens the view's
  // second-level view.
  SelectDateView(AnalyzerWindow& parent, const std::string& title, int viewState,
                 std::string_view actionLabel, std::string_view menuName);
};
