#pragma once

// Column x of the bar of number n (1..30) on the 30-bar charts, and the left
// edge of its label under the chart.
constexpr int BarX(int n) {
  return 19 * n + 39;
}
constexpr int LabelX(int n) {
  return 19 * n + 35;
}
