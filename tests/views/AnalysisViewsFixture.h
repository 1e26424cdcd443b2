#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "history/DrawHistory.h"
#include "tests/support/ChartColumns.h"
#include "tests/support/DrawnTexts.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/Pixels.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TestDraws.h"
#include "window/Geometry.h"
#include "window/HandlerTable.h"
#include "window/Palette.h"
#include "window/Window.h"

namespace analysis_views {

// A 200-draw history in which RecentDraws row r (1..200) holds rows[r]; rows
// not given hold no numbers.
inline DrawHistory HistoryOfRows(const std::vector<std::pair<int, Draw>>& rows) {
  std::vector<Draw> archive(RecentRows);
  for (const auto& [row, draw] : rows) archive[static_cast<std::size_t>(row - 1)] = draw;
  return HistoryFromArchive(std::move(archive));
}

// The most recent `draws` rows hold exactly counts[n] draws of each number n
// (the counts add up to 5 x draws, none above draws); the older rows are empty.
// Draw i takes the i-th, (i + draws)-th, ... entry of the numbers listed in order.
inline DrawHistory HistoryWithCounts(const std::array<int, 31>& counts, int draws) {
  std::vector<int> listed;
  for (int n = 1; n <= 30; ++n) listed.insert(listed.end(), static_cast<std::size_t>(counts[n]), n);
  EXPECT_EQ(listed.size(), static_cast<std::size_t>(5 * draws));
  std::vector<std::pair<int, Draw>> rows;
  for (int i = 0; i < draws; ++i) {
    Draw draw;
    for (std::size_t k = 0; k < 5; ++k)
      draw.numbers[k] = static_cast<std::uint8_t>(listed[static_cast<std::size_t>(i) + k * draws]);
    rows.emplace_back(RecentRows - draws + 1 + i, draw);
  }
  return HistoryOfRows(rows);
}

// value right-aligned in `width` characters.
inline std::string Padded(int value, int width) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%*d", width, value);
  return buffer;
}

// The texts drawn at left edge x, top to bottom in drawing order.
inline std::vector<std::string> TextsInColumn(const std::vector<TextRecord>& texts, int x) {
  std::vector<std::string> found;
  for (const TextRecord& t : texts)
    if (t.x == x) found.push_back(t.text);
  return found;
}

// Opens a view with its main-window button on `history`, which replaces the embedded one.
inline Window& OpenView(GuiTestEnvironment& env, int button, const DrawHistory& history) {
  env.state.History = history;
  EXPECT_TRUE(env.Click(button));
  return env.Top();
}

}  // namespace analysis_views
