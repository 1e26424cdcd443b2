#include "views/RandomNumbersView.h"

#include <utility>

#include "app/Commands.h"
#include "views/DigitFont.h"
#include "window/Palette.h"
#include "window/Primitives.h"

namespace {

constexpr ButtonSpec ViewButtons[] = {
    {Command::GenerateRandom, "Generate New Random Numbers", 7, 386, 410, 50},
    {Command::ExitView, "Exit", 417, 386, 215, 50},
};

// By position in the sorted set: the boxes zigzag between a top and a lower row.
struct BoxStyle {
  Color outline;
  Color digit;
  int top;
};

constexpr BoxStyle Boxes[] = {
    {Palette::Yellow, Palette::Blue, 0},  {Palette::Green, Palette::Orange, 198},
    {Palette::Cyan, Palette::Magenta, 0}, {Palette::Magenta, Palette::Yellow, 198},
    {Palette::Red, Palette::Green, 0},
};

constexpr int BoxWidth = 120;
constexpr int TensX = 47;
constexpr int UnitsX = 90;

// A lit cell: ten vertical lines from the cell's x - 3 to x + 6, 20 pixels high.
void DrawDigit(DeviceContext& dc, int digit, int left, int boxTop) {
  for (int r = 0; r < DigitFont::Rows; ++r) {
    const int y1 = 19 * (r + 2) + boxTop - 10;
    const int y2 = 19 * (r + 2) + boxTop + 10;
    for (int c = 0; c < DigitFont::Columns; ++c) {
      if (!DigitFont::IsLit(digit, r, c)) continue;
      for (int m = -3; m <= 6; ++m) {
        dc.MoveTo(left + 10 * c + m, y1);
        dc.LineTo(left + 10 * c + m, y2);
      }
    }
  }
}

}  // namespace

RandomNumbersView::RandomNumbersView(AnalyzerWindow& parent, const std::string& title)
    : AnalyzerWindow(parent, title) {
  State().ViewState = 10;
  SetMenu("menu0");
  AddButtons(ViewButtons);
}

void RandomNumbersView::Paint(DeviceContext& dc) {
  DrawFrame(dc, 1, 1, 636, 438, 3, Palette::Magenta);

  NumberSet& set = State().RandomSet;
  for (std::size_t i = 0; i + 1 < set.size(); ++i)
    for (std::size_t k = i + 1; k < set.size(); ++k)
      if (set[i] > set[k]) std::swap(set[i], set[k]);

  for (int j = 0; j < static_cast<int>(set.size()); ++j) {
    const BoxStyle& style = Boxes[j];
    const int x0 = BoxWidth * j;
    const int n = set[j];
    const Pen previous = dc.SelectPen(Pen{PenStyle::Solid, 1, style.digit});
    DrawBox(dc, x0 + 18, style.top + 10, x0 + 140, style.top + 180, 5, style.outline);
    // A set holds 1..30; the modulo only keeps a stray value inside the font.
    const int tens = (n / 10) % 10;
    const int units = n % 10;
    if (tens > 0) DrawDigit(dc, tens, x0 + TensX, style.top);
    DrawDigit(dc, units, x0 + UnitsX, style.top);
    dc.SelectPen(previous);
  }
}
