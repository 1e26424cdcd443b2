/*
 * Connects view states to the code that builds their views. InstallViews registers one function
 * pointer per state with the application; each pointer is an instance of the same template, so a
 * view can be built knowing only its number, parent and title.
 */
#include "views/ViewRegistry.h"

#include <memory>

#include "shell/Application.h"
#include "views/ConjunctionAnalyzerView.h"
#include "views/DataEntrySelectView.h"
#include "views/DataEntryView.h"
#include "views/FrequencyAnalyzerView.h"
#include "views/FrequencyChartSelectView.h"
#include "views/FrequencyChartView.h"
#include "views/OverdueChartView.h"
#include "views/PatternsView.h"
#include "views/RandomNumbersView.h"
#include "views/RegressionAnalyzerView.h"
#include "views/SkippingHabitView.h"
#include "views/TrendGraphSelectView.h"
#include "views/TrendGraphView.h"

namespace {
template <typename View>
std::unique_ptr<AnalyzerWindow> Make(AnalyzerWindow& parent, const std::string& title) {
  // The new view is returned as its base type, which gives every instance the same signature.
  return std::make_unique<View>(parent, title);
}
}  // namespace

// Each view adds its line here: app.SetViewFactory(<ViewState>, &Make<TheView>);
void InstallViews(Application& app) {
  (void)app;
  // The number must equal the ViewState that the view's own constructor stores, as 12 does in
  // TrendGraphView.
  app.SetViewFactory(1, &Make<FrequencyAnalyzerView>);
  app.SetViewFactory(2, &Make<RegressionAnalyzerView>);
  app.SetViewFactory(3, &Make<ConjunctionAnalyzerView>);
  app.SetViewFactory(4, &Make<OverdueChartView>);
  app.SetViewFactory(6, &Make<PatternsView>);
  app.SetViewFactory(9, &Make<SkippingHabitView>);
  app.SetViewFactory(10, &Make<RandomNumbersView>);
  app.SetViewFactory(5, &Make<FrequencyChartSelectView>);
  app.SetViewFactory(7, &Make<DataEntrySelectView>);
  app.SetViewFactory(8, &Make<TrendGraphSelectView>);
  app.SetViewFactory(11, &Make<FrequencyChartView>);
  app.SetViewFactory(12, &Make<TrendGraphView>);
  app.SetViewFactory(13, &Make<DataEntryView>);
}
