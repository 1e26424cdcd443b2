#include "views/RandomNumbersView.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "app/Commands.h"
#include "app/ViewId.h"
#include "history/Game.h"
#include "views/DigitFont.h"
#include "window/Palette.h"
#include "window/Primitives.h"

namespace {

constexpr ButtonLayout ViewButtons[] = {
    {Command::GenerateRandom, "Generate New Random Numbers", 7, 386, 410, 50},
    {Command::ExitView, "Exit", 417, 386, 215, 50},
};

// By position in the sorted set: the boxes zigzag between a top and a lower
// row, and a set of more than five takes the colours again from the first.
struct BoxStyle {
  Color outline;
  Color digit;
};

constexpr BoxStyle Boxes[] = {
    {Palette::Yellow, Palette::Blue},  {Palette::Green, Palette::Orange},
    {Palette::Cyan, Palette::Magenta}, {Palette::Magenta, Palette::Yellow},
    {Palette::Red, Palette::Green},
};
constexpr int LowerRowTop = 198;

// Five boxes 120 pixels apart fill the width; more come closer, the rows keeping
// them apart; fewer stand in the middle.
constexpr int SetSpan = 480;
constexpr int BoxPitch = 120;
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
  State().ViewState = ViewId::RandomNumbers;
  SetMenu("menu0");
  AddButtons(ViewButtons);
}

RandomNumbersView::BoxPlace RandomNumbersView::PlaceOfBox(int position, int count) {
  const int pitch = count > 1 ? std::min(BoxPitch, SetSpan / (count - 1)) : BoxPitch;
  const int x0 = (SetSpan - pitch * (count - 1)) / 2 + pitch * position;
  const int top = position % 2 == 0 ? 0 : LowerRowTop;
  return {x0, top, Rect{x0 + 18, top + 10, x0 + 140, top + 180}};
}

void RandomNumbersView::Paint(DeviceContext& dc) {
  DrawFrame(dc, 1, 1, 636, 438, 3, Palette::Magenta);

  NumberSet& set = State().RandomSet;
  const int count = std::min(GameOf(State().History).numbers, static_cast<int>(set.size()));
  for (int i = 0; i + 1 < count; ++i)
    for (int k = i + 1; k < count; ++k)
      if (set[i] > set[k]) std::swap(set[i], set[k]);

  for (int j = 0; j < count; ++j) {
    const BoxStyle& style = Boxes[j % std::size(Boxes)];
    const BoxPlace place = PlaceOfBox(j, count);
    const int x0 = place.x0;
    const int n = set[j];
    const Pen previous = dc.SelectPen(Pen{PenStyle::Solid, 1, style.digit});
    DrawBox(dc, place.box.left, place.box.top, place.box.right, place.box.bottom, 5, style.outline);
    // A set holds 1..70; the modulo only keeps a stray value inside the font.
    const int tens = (n / 10) % 10;
    const int units = n % 10;
    if (tens > 0) DrawDigit(dc, tens, x0 + TensX, place.top);
    DrawDigit(dc, units, x0 + UnitsX, place.top);
    dc.SelectPen(previous);
  }
}
