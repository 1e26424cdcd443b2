#include "views/PatternsView.h"

#include <cstdint>

#include "app/Commands.h"
#include "window/Palette.h"
#include "window/Primitives.h"

namespace {

constexpr ButtonSpec ViewButtons[] = {
    {Command::ExitView, "Exit", 7, 395, 625, 40},
};

struct TextSpec {
  int x, y;
  const char* text;
  int count;
  Color color;
};

constexpr TextSpec FixedTexts[] = {
    {19, 376, "<-200 Draws Back", 16, Palette::DarkBlue},
    {557, 376, "Present->", 9, Palette::DarkBlue},
    {266, 376, "Past 200 Draws", 14, Palette::Blue},
    {480, 10, "Indicated Number:", 17, Palette::DarkRed},
};

// Clicks outside the grid's bands (y 34..363) choose nothing.
constexpr int FirstBandY = 34;
constexpr int BandAfterLastY = 364;
constexpr double BandHeight = 11.0;

constexpr int ColumnX(int row) {
  return 3 * row + 17;
}
constexpr int MarkTop(int number) {
  return 11 * number + 28;
}

void OnLeftButtonDown(Window& window, const Message& message) {
  auto& view = static_cast<PatternsView&>(window);
  if (message.point.y < FirstBandY || message.point.y >= BandAfterLastY) return;
  view.State().PendingClickY = static_cast<std::int16_t>(message.point.y);
  view.App().SendCommand(Command::RedrawPatterns);
}

// A typed number is a click on its row of marks.
void ClickOnNumber(AnalyzerWindow& view, int number) {
  view.Dispatch(Message{WmLButtonDown, Point{100, MarkTop(number) + 3}});
}

constexpr HandlerRow Rows[] = {
    {WmLButtonDown, &OnLeftButtonDown},
};

}  // namespace

PatternsView::PatternsView(AnalyzerWindow& parent, const std::string& title)
    : AnalyzerWindow(parent, title) {
  State().PendingClickY = -1;
  State().ViewState = 6;
  AddButtons(ViewButtons);
  State().WindowChoice = 1;
  SetMenu("menu6");
  TypeNumbersWith(&ClickOnNumber);
}

const HandlerTable& PatternsView::Handlers() const {
  static const HandlerTable table{Rows, &AnalyzerWindow::SharedHandlers()};
  return table;
}

void PatternsView::Paint(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  DrawFrame(dc, 1, 1, 636, 438, 3, Palette::Violet);
  for (int i = 1; i <= RecentRows; ++i)
    DrawLine(dc, ColumnX(i), 368, ColumnX(i), 374, PenStyle::Solid, 1, Palette::DarkRed);
  for (const TextSpec& t : FixedTexts) {
    dc.SetTextColor(t.color);
    dc.TextOut(t.x, t.y, t.text, t.count);
  }
  RedrawPatterns();
}

void PatternsView::RedrawPatterns() {
  const auto dc = GetDC();
  dc->SetBkColor(Palette::LightGrey);
  AppState& state = State();
  if (state.PendingClickY >= FirstBandY) {
    state.TestedNumber = static_cast<std::int16_t>(
        static_cast<int>((state.PendingClickY - FirstBandY) / BandHeight) + 1);
    state.PendingClickY = -1;
  }

  // The trailing blank covers the second digit of a former two-digit number as
  // far as its cell reaches; a blank of this font is narrower than a digit, so
  // the field is cleared to two digits' width first.
  dc->FillRect(Rect{604, 10, 604 + dc->TextWidth("00 "), 10 + App().SystemFontHeight()},
               Palette::LightGrey);
  dc->SetTextColor(Palette::Yellow);
  dc->TextOut(604, 10, FormatNumber(state.TestedNumber, 2) + " ", 3);

  // Every mark is drawn again, so the former indicated row turns purple without erasing.
  const auto& rows = state.History.RecentDraws;
  for (int i = 1; i <= RecentRows; ++i)
    for (const std::uint8_t b : rows[i].Numbers()) {
      const Color color = b == state.TestedNumber ? Palette::Yellow : Palette::Purple;
      DrawBox(*dc, ColumnX(i), MarkTop(b), ColumnX(i) + 1, MarkTop(b) + 6, 1, color);
    }
}
