/*
 * Pins down to the pixel what the drawing helpers put on a window. The tests draw through a device
 * context, read pixels back with PixelsOf or At, and compare whole shapes with rectangles expanded
 * by PointsIn; both lists run row by row, so equality means exactly the same set. Where the light
 * grey fill matters, the window is first cleared to black, because light grey is also its blank
 * colour. The last test checks number padding and needs no window.
 */
#include "window/Primitives.h"

#include <cmath>
#include <cstdlib>

#include "tests/support/NamedCase.h"
#include "tests/window/LayerTestWindow.h"

namespace {
using namespace Palette;

struct LineCase : NamedCase {
  Point from, to;
  PenStyle style;
  int width;
  // Half-open rectangles: right and bottom are left out, so {10, 10, 11, 20} is column 10, rows 10
  // to 19.
  std::vector<Rect> covered;
};

class LinePixels : public LayerTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LinePixels, CoverExactlyTheExpectedPixels) {
  const LineCase& c = GetParam();
  Draw([&](DeviceContext& dc) {
    DrawLine(dc, c.from.x, c.from.y, c.to.x, c.to.y, c.style, c.width, Red);
  });
  EXPECT_EQ(PixelsOf(Red), PointsIn(c.covered));
}

// Dotted runs are listed pixel by pixel: one on, one off from the start point.
INSTANTIATE_TEST_SUITE_P(
    Lines, LinePixels,
    ::testing::Values(
        LineCase{
            "DownLeavesOutEndPoint", {10, 10}, {10, 20}, PenStyle::Solid, 1, {{10, 10, 11, 20}}},
        LineCase{"UpLeavesOutEndPoint",
                 {100, 355},
                 {100, 300},
                 PenStyle::Solid,
                 1,
                 {{100, 301, 101, 356}}},
        LineCase{
            "RightLeavesOutEndPoint", {10, 10}, {20, 10}, PenStyle::Solid, 1, {{10, 10, 20, 11}}},
        LineCase{
            "LeftLeavesOutEndPoint", {20, 10}, {10, 10}, PenStyle::Solid, 1, {{11, 10, 21, 11}}},
        LineCase{
            "WidthTwoCoversOneBefore", {50, 10}, {50, 20}, PenStyle::Solid, 2, {{49, 10, 51, 20}}},
        LineCase{"WidthThreeIsCentred", {50, 10}, {50, 20}, PenStyle::Solid, 3, {{49, 10, 52, 20}}},
        LineCase{"WidthFiveIsCentred", {50, 20}, {50, 10}, PenStyle::Solid, 5, {{48, 11, 53, 21}}},
        LineCase{
            "HorizontalWidthThree", {10, 30}, {40, 30}, PenStyle::Solid, 3, {{10, 29, 40, 32}}},
        LineCase{"DiagonalLeavesOutEndPoint",
                 {0, 0},
                 {4, 4},
                 PenStyle::Solid,
                 1,
                 {{0, 0, 1, 1}, {1, 1, 2, 2}, {2, 2, 3, 3}, {3, 3, 4, 4}}},
        LineCase{"DottedRightAlternates",
                 {10, 10},
                 {20, 10},
                 PenStyle::Dotted,
                 1,
                 {{10, 10, 11, 11},
                  {12, 10, 13, 11},
                  {14, 10, 15, 11},
                  {16, 10, 17, 11},
                  {18, 10, 19, 11}}},
        LineCase{"DottedUpStartsAtItsStart",
                 {10, 21},
                 {10, 10},
                 PenStyle::Dotted,
                 1,
                 {{10, 21, 11, 22},
                  {10, 19, 11, 20},
                  {10, 17, 11, 18},
                  {10, 15, 11, 16},
                  {10, 13, 11, 14},
                  {10, 11, 11, 12}}},
        LineCase{
            "ClippedToClientArea", {630, 5}, {700, 5}, PenStyle::Solid, 1, {{630, 5, 640, 6}}}),
    CaseName);

class Primitives : public LayerTest {};

TEST_F(Primitives, SlantedLineHasOnePixelPerColumnNearTheIdealLine) {
  Draw([](DeviceContext& dc) { DrawLine(dc, 20, 100, 220, 30, PenStyle::Solid, 1, Blue); });
  const std::vector<Point> pixels = PixelsOf(Blue);
  // Columns 20 to 219 get one pixel each; the end point at 220 is left out.
  ASSERT_EQ(pixels.size(), 200u);
  std::vector<int> perColumn(640, 0);
  for (const Point& p : pixels) {
    ++perColumn[p.x];
    // Height of the exact line at this column: at x = 120 it is 100 + 100 * -70 / 200 = 65. The
    // pixel may be half a row off, and the tiny extra allows for floating-point error.
    const double ideal = 100.0 + (p.x - 20) * (30.0 - 100.0) / 200.0;
    EXPECT_LE(std::abs(p.y - ideal), 0.5 + 1e-9) << p.x;
  }
  for (int x = 20; x < 220; ++x) EXPECT_EQ(perColumn[x], 1) << x;
  EXPECT_EQ(At(220, 30), LightGrey);
}

// The dots alternate along the longer axis: columns 10 to 29 give 10 pixels, at 10, 12 and so on
// up to 28.
TEST_F(Primitives, DottedSlantedLineDrawsEveryOtherPixel) {
  Draw([](DeviceContext& dc) { DrawLine(dc, 10, 10, 30, 20, PenStyle::Dotted, 1, Blue); });
  const std::vector<Point> pixels = PixelsOf(Blue);
  ASSERT_EQ(pixels.size(), 10u);
  for (const Point& p : pixels) EXPECT_EQ((p.x - 10) % 2, 0) << p.x;
}

TEST_F(Primitives, BoxFillsInsideLightGreyAndOutlinesItsOuterRows) {
  Clear(Black);
  Draw([](DeviceContext& dc) { DrawBox(dc, 10, 10, 20, 15, 1, Red); });
  // The box's right and bottom are exclusive, so the outline runs on columns 10 and 19 and rows 10
  // and 14, and the fill covers what lies between.
  EXPECT_EQ(PixelsOf(Red, {0, 0, 40, 40}),
            PointsIn({{10, 10, 20, 11}, {10, 14, 20, 15}, {10, 10, 11, 15}, {19, 10, 20, 15}}));
  EXPECT_EQ(PixelsOf(LightGrey, {0, 0, 40, 40}), PointsIn({{11, 11, 19, 14}}));
}

TEST_F(Primitives, WideBoxOutlineIsCentredOnTheEdges) {
  Clear(Black);
  Draw([](DeviceContext& dc) { DrawBox(dc, 10, 10, 20, 15, 3, Red); });
  // Three pixels centred on the same edges reach one pixel outside the box: columns 9 to 11 and 18
  // to 20, rows 9 to 11 and 13 to 15. Only row 12 is left for the fill.
  EXPECT_EQ(PixelsOf(Red, {0, 0, 40, 40}),
            PointsIn({{9, 9, 21, 12}, {9, 13, 21, 16}, {9, 9, 12, 16}, {18, 9, 21, 16}}));
  EXPECT_EQ(PixelsOf(LightGrey, {0, 0, 40, 40}), PointsIn({{12, 12, 18, 13}}));
}

TEST_F(Primitives, BoxGivenFromBottomRightIsTheSameBox) {
  Clear(Black);
  Draw([](DeviceContext& dc) { DrawBox(dc, 20, 15, 10, 10, 1, Red); });
  EXPECT_EQ(PixelsOf(Red, {0, 0, 40, 40}),
            PointsIn({{10, 10, 20, 11}, {10, 14, 20, 15}, {10, 10, 11, 15}, {19, 10, 20, 15}}));
}

TEST_F(Primitives, PatternsMarkIsOnePixelWideAndSixHigh) {
  Clear(Black);
  // With a width of one, the left and right edges fall on the same column, so nothing is left to
  // fill.
  Draw([](DeviceContext& dc) { DrawBox(dc, 20, 39, 21, 45, 1, Purple); });
  EXPECT_EQ(PixelsOf(Purple, {0, 0, 60, 60}), PointsIn({{20, 39, 21, 45}}));
}

TEST_F(Primitives, FrameClosesItsCornersAndLeavesTheInside) {
  Clear(Black);
  Draw([](DeviceContext& dc) { DrawFrame(dc, 10, 10, 20, 20, 1, Red); });
  // Unlike DrawBox, the frame includes column 20 and row 20. Each side leaves out one corner and
  // its neighbour supplies it: the top stops at column 19, and the right side starts at 20, 10.
  EXPECT_EQ(PixelsOf(Red, {0, 0, 40, 40}),
            PointsIn({{10, 10, 20, 11}, {20, 10, 21, 20}, {11, 20, 21, 21}, {10, 11, 11, 21}}));
  EXPECT_EQ(At(15, 15), Black);
}

TEST_F(Primitives, LightGreyFrameErasesRedFrameOfTheSameRectangle) {
  Draw([](DeviceContext& dc) {
    DrawFrame(dc, 1, 1, 636, 438, 3, Red);
    DrawFrame(dc, 1, 1, 636, 438, 3, LightGrey);
  });
  EXPECT_TRUE(PixelsOf(Red).empty());
}

TEST_F(Primitives, ClearingFrameLeavesChartAreaLightGrey) {
  Clear(Black);
  Draw([](DeviceContext& dc) { DrawBox(dc, 1, 1, 637, 439, 3, Red); });
  // Inside the outline: x 3..634, y 3..436.
  EXPECT_EQ(PixelsOf(LightGrey), PointsIn({{3, 3, 635, 437}}));
  // The outline is centred on columns 1 and 636, so it covers 0 to 2 and 635 to 637, and 638 stays
  // black.
  EXPECT_EQ(At(0, 0), Red);
  EXPECT_EQ(At(637, 439), Red);
  EXPECT_EQ(At(638, 439), Black);
  EXPECT_EQ(At(3, 3), LightGrey);
  EXPECT_EQ(At(2, 3), Red);
}

TEST_F(Primitives, BitmapIsCopiedAtItsPlace) {
  QImage bitmap(3, 2, QImage::Format_RGB32);
  bitmap.fill(QColor(0, 0, 255));
  bitmap.setPixel(0, 0, qRgb(255, 0, 0));
  bitmap.setPixel(2, 1, qRgb(0, 255, 0));
  Draw([&](DeviceContext& dc) { DrawBitmap(dc, 5, 7, bitmap); });
  EXPECT_EQ(At(5, 7), Red);
  EXPECT_EQ(At(6, 7), Blue);
  EXPECT_EQ(At(7, 8), Green);
  EXPECT_EQ(At(8, 8), LightGrey);
  EXPECT_EQ(At(5, 9), LightGrey);
}

TEST_F(Primitives, EachPrimitiveKeepsTheSelectedPen) {
  const Pen chosen{PenStyle::Dotted, 2, Magenta};
  Draw([&](DeviceContext& dc) {
    // This pen differs from those passed to the primitives in style, width and colour, so one left
    // selected by them would show.
    dc.SelectPen(chosen);
    DrawLine(dc, 0, 0, 10, 0, PenStyle::Solid, 3, Red);
    DrawBox(dc, 0, 0, 10, 10, 1, Red);
    DrawFrame(dc, 0, 0, 10, 10, 1, Red);
    EXPECT_EQ(dc.CurrentPen().style, chosen.style);
    EXPECT_EQ(dc.CurrentPen().width, chosen.width);
    EXPECT_EQ(dc.CurrentPen().color, chosen.color);
  });
}

TEST_F(Primitives, DrawingStaysInsideTheContextClip) {
  Clear(Black);
  {
    // The box outline lies on columns and rows 0 and 39, outside the clip, so no red shows. Only
    // the fill and the line cross the clip, and the line on row 15 splits the grey in two.
    DeviceContext dc(window.GetCanvas(), Rect{10, 10, 20, 20});
    DrawBox(dc, 0, 0, 40, 40, 1, Red);
    DrawLine(dc, 0, 15, 40, 15, PenStyle::Solid, 1, Blue);
  }
  EXPECT_EQ(PixelsOf(LightGrey), PointsIn({{10, 10, 20, 15}, {10, 16, 20, 20}}));
  EXPECT_EQ(PixelsOf(Blue), PointsIn({{10, 15, 20, 16}}));
  EXPECT_TRUE(PixelsOf(Red).empty());
}

TEST(FormatNumber, PadsWithLeadingBlanksToTheWidth) {
  EXPECT_EQ(FormatNumber(7, 2), " 7");
  EXPECT_EQ(FormatNumber(12, 2), "12");
  // The width is a minimum: longer numbers are not cut, and a minus sign counts towards it.
  EXPECT_EQ(FormatNumber(123, 2), "123");
  EXPECT_EQ(FormatNumber(5, 0), "5");
  EXPECT_EQ(FormatNumber(0, 3), "  0");
  EXPECT_EQ(FormatNumber(-4, 3), " -4");
}
}  // namespace
