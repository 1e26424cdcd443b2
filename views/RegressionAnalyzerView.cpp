#include "views/RegressionAnalyzerView.h"

#include <array>
#include <cstdio>
#include <string>

#include "analysis/Regression.h"
#include "app/Commands.h"
#include "app/ViewId.h"
#include "app/ViewMenu.h"
#include "history/Game.h"
#include "views/ViewParts.h"
#include "window/Palette.h"
#include "window/Primitives.h"

namespace {
constexpr std::array<ButtonLayout, 3> ViewButtons{{
    {Command::NumberDown, "Number DOWN", 7, 395, 208, 40},
    {Command::NumberUp, "Number UP", 215, 395, 208, 40},
    {Command::ExitView, "Exit", 423, 395, 209, 40},
}};

// Index w - 1 for the windows 1..5.
constexpr std::array<Color, 5> WindowColours{
    Palette::Blue, Palette::DarkGreen, Palette::Grey, Palette::Red, Palette::Magenta,
};

constexpr int HitLineHeight = 270;

std::string PadLeft(std::string text, std::size_t length) {
  if (text.size() < length) text.insert(0, length - text.size(), ' ');
  return text;
}

// Rounded fixed point; an exact zero never shows a minus sign.
std::string Fixed(double value, int decimals) {
  if (value == 0) value = 0.0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// The share of the draws that holds a given number: k of N, in percent.
std::string ExpectedFrequency(const Game& game) {
  return "{" + PadLeft(Fixed(100.0 * game.numbers / game.of, 2), 5) + "%}";
}

void DrawFigures(DeviceContext& dc, const DrawHistory& history, int window,
                 const WindowRegression& r) {
  const int y = 15 * window + 3;
  dc.SetTextColor(WindowColours[static_cast<std::size_t>(window - 1)]);
  dc.TextOut(10, y, PastDrawsLegend(history, window));

  dc.TextOut(280, y, "Cor=", 4);
  const std::string correlation = r.HasCorrelation ? Fixed(r.Correlation, 4) : "--.---";
  dc.TextOut(310, y, PadLeft(correlation, 8), 8);
  const std::string determination =
      r.HasCorrelation ? Fixed(100 * r.Correlation * r.Correlation, 3) : "--.---";
  dc.TextOut(370, y, "{" + PadLeft(determination, 6) + "%}", 9);

  dc.TextOut(130, y, "Reg.Factor=", 11);
  const std::string factor = r.HasRegressionFactor ? Fixed(r.RegressionFactor, 2) : " ---.--";
  dc.TextOut(205, y, PadLeft(factor, 7), 7);

  dc.TextOut(470, y, "Freq=", 5);
  dc.TextOut(510, y, PadLeft(Fixed(100 * r.HitRate, 2), 5) + "%", 6);
  dc.TextOut(570, y, ExpectedFrequency(GameOf(history)), 8);
}

void DrawRegressionLine(DeviceContext& dc, int window, const WindowRegression& r) {
  const int y0 = static_cast<int>(HitLineHeight * r.Intercept);
  const int y1 = static_cast<int>(HitLineHeight * r.EndValue);
  const int base = 331 - 34 * window;
  DrawLine(dc, 3 * WindowStart[window] + 18, base + y1 - y0, 617, base, PenStyle::Solid, 3,
           WindowColours[static_cast<std::size_t>(window - 1)]);
}
}  // namespace

RegressionAnalyzerView::RegressionAnalyzerView(AnalyzerWindow& parent, const std::string& title)
    : AnalyzerWindow(parent, title) {
  State().ViewState = ViewId::RegressionAnalyzer;
  AddButtons(ViewButtons);
  State().WindowChoice = 1;
  SetMenu(ViewMenu("menu2", State().History));
}

void RegressionAnalyzerView::Paint(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  DrawBox(dc, 1, 1, 637, 439, 3, Palette::Red);

  dc.SetTextColor(Palette::DarkRed);
  dc.TextOut(230, 375, "Frequency and Regression Chart", 30);
  dc.SetTextColor(Palette::DarkBlue);
  dc.TextOut(10, 3, "Tested Draws", 12);
  dc.TextOut(19, 375, "<-200 Draws Back", 16);
  dc.TextOut(557, 375, "Present->", 9);
  dc.TextOut(500, 3, "Tested Number:", 14);

  for (int i = 1; i <= RecentRows; ++i)
    DrawLine(dc, 3 * i + 18, 368, 3 * i + 18, 371, PenStyle::Solid, 2, Palette::DarkBlue);

  // A number left from a game of more numbers becomes this game's largest.
  const int largest = GameOf(State().History).of;
  if (State().TestedNumber > largest) State().TestedNumber = static_cast<std::int16_t>(largest);
  const int tested = State().TestedNumber;
  dc.SetTextColor(Palette::Yellow);
  dc.TextOut(610, 3, FormatNumber(tested, 2), 2);

  const HitSeries hits = BuildHitSeries(State().History, tested);
  for (int i = 1; i <= RecentRows; ++i)
    if (hits[static_cast<std::size_t>(i)] == 1)
      DrawLine(dc, 3 * i + 18, 365, 3 * i + 18, 95, PenStyle::Solid, 2, Palette::Purple);

  for (int w = 1; w <= 5; ++w) {
    const WindowRegression r = ComputeRegression(hits, w);
    DrawFigures(dc, State().History, w, r);
    DrawRegressionLine(dc, w, r);
  }
}
