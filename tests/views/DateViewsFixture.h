#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/AnalyzerWindow.h"
#include "history/Draw.h"
#include "history/DrawHistory.h"
#include "tests/support/DrawnTexts.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TestDraws.h"
#include "window/Geometry.h"

namespace date_views {

// The pixel of the top window at (x, y) has the colour.
inline ::testing::AssertionResult PixelIs(GuiTestEnvironment& env, int x, int y, Color expected) {
  const Color actual = env.PixelColor(x, y);
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "pixel (" << x << "," << y << ") is " << ::testing::PrintToString(actual)
         << ", expected " << ::testing::PrintToString(expected);
}

inline constexpr Color LightGrey{192, 192, 192};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Purple{127, 0, 127};
inline constexpr Color Magenta{255, 0, 255};
inline constexpr Color Yellow{255, 255, 0};

// Main-window buttons of the three date paths.
inline constexpr int FrequencyChartButton = 1004;
inline constexpr int DataEntryButton = 1006;
inline constexpr int TrendGraphButton = 1007;

// Six draws that hold each number exactly once, repeated: every span of a
// whole number of cycles gives thirty equal counts, and number 1 is drawn on
// every sixth draw from the first.
inline DrawHistory CyclicHistory(int draws) {
  std::vector<Draw> archive;
  for (int i = 0; i < draws; ++i) {
    const int base = (i % 6) * 5;
    archive.push_back(MakeDraw(base + 1, base + 2, base + 3, base + 4, base + 5));
  }
  return HistoryFromArchive(std::move(archive));
}

inline AnalyzerWindow& Analyzer(Window& window) {
  return static_cast<AnalyzerWindow&>(window);
}

}  // namespace date_views
