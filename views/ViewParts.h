#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "history/DrawHistory.h"
#include "window/DeviceContext.h"
#include "window/Window.h"

class Window;

// "200 Draws" .. "10 Draws" (commands 717..721) and "Exit", under the charts
// whose window of past draws the user chooses.
extern const std::array<ButtonLayout, 6> WindowChoiceButtons;

// A text with the count of characters that is output.
struct CountedText {
  std::string_view text;
  int count;
};

// "Past 200 Draws" .. "Past 10 Draws" for the windows 1..5; other values are clamped.
const CountedText& PastDrawsHeading(int window);

// The heading of a window of past draws: PastDrawsHeading while the history
// holds the whole window, else "Past 37 Draws (all there are)".
std::string PastDrawsTitle(const DrawHistory& history, int window);
// The same for a row of figures, where the short "All 37 Draws" stands instead.
std::string PastDrawsLegend(const DrawHistory& history, int window);

// The columns of the numbers 1..N along the base line of the bar charts: N
// equal columns from x = 45 to at most 630, each holding its number's bar and,
// under the base line, its label (for N = 30 the 19-pixel columns of the
// default game). In a column of 11 pixels or more the label's two characters
// stand one above the other; in narrower ones (N above 53) their digits would
// run together, and the labels are written across instead, odd numbers in the
// upper row and even ones in the lower, each centred under its bar.
struct NumberColumns {
  static constexpr int First = 45;
  static constexpr int Width = 585;
  int highest = 30;

  constexpr int Pitch() const { return Width / highest; }
  // Column n (1..N) covers Left(n) .. Left(n + 1) - 1.
  constexpr int Left(int n) const { return First + Pitch() * (n - 1); }
  // The bar stands where a 19-pixel column has it, 13 pixels in; narrower ones centre it.
  constexpr int BarX(int n) const { return Left(n) + (Pitch() + 7) / 2; }
  constexpr int LabelX(int n) const { return BarX(n) - 4; }
  constexpr bool StackedLabels() const { return Pitch() >= 11; }
  // The end of the last column.
  constexpr int Right() const { return Left(highest + 1); }
  // The number whose column holds x, for First <= x < Right().
  constexpr int NumberAt(int x) const { return (x - First) / Pitch() + 1; }
};
static_assert(NumberColumns{30}.BarX(1) == 58 && NumberColumns{30}.BarX(30) == 609);
static_assert(NumberColumns{30}.LabelX(7) == 19 * 7 + 35 && NumberColumns{30}.Right() == 615);
static_assert(NumberColumns{53}.StackedLabels() && !NumberColumns{54}.StackedLabels());
// Two-digit labels of 15 pixels, every other column in a row.
static_assert(2 * NumberColumns{70}.Pitch() > 15 && NumberColumns{70}.Right() <= 630);

NumberColumns ColumnsOf(const DrawHistory& history);

// The labels 1..N under the bar charts, as NumberColumns places them;
// `highlighted` (0 for none) gets its own colour.
void DrawNumberLabels(DeviceContext& dc, const NumberColumns& columns, Color colour,
                      int highlighted = 0, Color highlightColour = {});
