#pragma once

#include <string>

#include "views/SelectDateView.h"

// "Archives - Trend Graph Select Date": picks the start date of the Trend Graph.
class TrendGraphSelectView : public SelectDateView {
 public:
  TrendGraphSelectView(AnalyzerWindow& parent, const std::string& title);
};
