#pragma once

#include <memory>
#include <string>

class AnalyzerWindow;

// Makes the view of one ViewState value above its parent, with the opener's title.
using ViewFactory = std::unique_ptr<AnalyzerWindow> (*)(AnalyzerWindow& parent,
                                                        const std::string& title);

// One line of the table of views that the program is given at start-up.
struct ViewEntry {
  int viewState = 0;
  ViewFactory make = nullptr;
};
