#pragma once

#include <string>

#include "views/SelectDateView.h"

// "Frequency Chart - Select Date": picks the end date of the Frequency Chart.
class FrequencyChartSelectView : public SelectDateView {
 public:
  FrequencyChartSelectView(AnalyzerWindow& parent, const std::string& title);
};
