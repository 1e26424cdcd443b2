#pragma once

#include <string>

#include "views/SelectDateView.h"

// "Enter New or Change Old Data - Select Date": picks the draw to enter or correct, one of the 200
// most recent or the one after them.
class DataEntrySelectView : public SelectDateView {
 public:
  DataEntrySelectView(AnalyzerWindow& parent, const std::string& title);
};
