#include "main/InstalledViews.h"

#include <memory>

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
  return std::make_unique<View>(parent, title);
}

// A new view adds its line here.
constexpr ViewEntry Views[] = {
    {1, &Make<FrequencyAnalyzerView>},    {2, &Make<RegressionAnalyzerView>},
    {3, &Make<ConjunctionAnalyzerView>},  {4, &Make<OverdueChartView>},
    {5, &Make<FrequencyChartSelectView>}, {6, &Make<PatternsView>},
    {7, &Make<DataEntrySelectView>},      {8, &Make<TrendGraphSelectView>},
    {9, &Make<SkippingHabitView>},        {10, &Make<RandomNumbersView>},
    {11, &Make<FrequencyChartView>},      {12, &Make<TrendGraphView>},
    {13, &Make<DataEntryView>},
};
}  // namespace

std::span<const ViewEntry> InstalledViews() {
  return Views;
}
