#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/EmbeddedHistory.h"
#include "tests/views/AnalysisViewsFixture.h"
#include "views/FrequencyAnalyzerView.h"

namespace {
using namespace analysis_views;

constexpr int OpenFrequency = 1000;

// 28 draws in rows 173..200. Over 200 draws: 1 drawn 3 times (the smallest
// count, on the first number), 2 in all 28, 3 and 4 13 times, 5 8 times, the
// rest 3 times: S = 3, L = 28, Scale 13, LabelStep 2. Over the last 10 draws
// 2 and 4 are drawn in every one and 1 in none: S = 0, L = 10, Scale 33.
DrawHistory SpreadHistory() {
  std::array<int, 31> counts{};
  counts.fill(3);
  counts[2] = 28;
  counts[3] = 13;
  counts[4] = 13;
  counts[5] = 8;
  return HistoryWithCounts(counts, 28);
}

TEST(FrequencyAnalyzerView, OpensOnThe200DrawWindowWhateverWasChosenBefore) {
  GuiTestEnvironment env;
  env.state.WindowChoice = 5;
  Window& view = OpenView(env, OpenFrequency, EmbeddedHistory());

  EXPECT_NE(dynamic_cast<FrequencyAnalyzerView*>(&view), nullptr);
  EXPECT_EQ(view.Title(), "Frequency Analyzer");
  EXPECT_EQ(env.state.ViewState, 1);
  EXPECT_EQ(env.state.WindowChoice, 1);
  EXPECT_EQ(view.GetMenu().Name(), "menu1");
  const TextRecord heading = OnlyTextAt(view.Texts(), 500, 5);
  EXPECT_EQ(heading.text, "Past 200 Draws");
  EXPECT_EQ(heading.color, Palette::DarkRed);

  const std::vector<ButtonInfo>& buttons = view.Buttons();
  ASSERT_EQ(buttons.size(), 6u);
  EXPECT_EQ(buttons[4].id, 721);
  EXPECT_EQ(buttons[4].text, "10 Draws");
  EXPECT_EQ(buttons[4].x, 423);
  EXPECT_EQ(buttons[5].id, 1013);
  EXPECT_EQ(buttons[5].width, 105);
  EXPECT_EQ(buttons[5].y, 395);
  EXPECT_EQ(buttons[5].height, 40);
}

TEST(FrequencyAnalyzerView, ExitReturnsToTheMainWindow) {
  GuiTestEnvironment env;
  OpenView(env, OpenFrequency, EmbeddedHistory());
  EXPECT_FALSE(env.Main().GetMenu().Find(12)->enabled);
  ASSERT_TRUE(env.Click(1013));
  EXPECT_EQ(env.state.ViewState, 0);
  EXPECT_EQ(&env.Top(), &env.Main());
  EXPECT_TRUE(env.Main().GetMenu().Find(12)->enabled);
  EXPECT_TRUE(env.Main().GetMenu().Find(109)->enabled);
}

TEST(FrequencyAnalyzerView, BarsRiseByScalePixelsPerCountAboveTheSmallest) {
  GuiTestEnvironment env;
  OpenView(env, OpenFrequency, SpreadHistory());

  // Number 2: (28 - 3) x 13 = 325 pixels, top at y = 30, which the line leaves out.
  EXPECT_EQ(env.PixelColor(BarX(2), 31), Palette::Purple);
  EXPECT_EQ(env.PixelColor(BarX(2), 30), Palette::LightGrey);
  // Number 3: 130 pixels, top at 225, joined to the axis by a dotted line.
  EXPECT_EQ(env.PixelColor(BarX(3), 226), Palette::Purple);
  EXPECT_EQ(env.PixelColor(BarX(3), 225), Palette::LightGrey);
  EXPECT_EQ(env.PixelColor(41, 225), Palette::Magenta);
  // The bar of 2, drawn after the higher numbers, covers their dotted line.
  EXPECT_EQ(env.PixelColor(BarX(2), 225), Palette::Purple);
  // Number 1 has the smallest count: a stub from 355 to 356 and no dotted line.
  EXPECT_EQ(env.PixelColor(BarX(1), 355), Palette::Purple);
  EXPECT_EQ(env.PixelColor(BarX(1), 354), Palette::LightGrey);
  EXPECT_EQ(env.PixelColor(41, 356), Palette::DarkGreen);
  EXPECT_EQ(env.PixelColor(43, 356), Palette::DarkGreen);
}

TEST(FrequencyAnalyzerView, ScaleLabelsFollowTheCountsNotTheTickIndex) {
  GuiTestEnvironment env;
  Window& view = OpenView(env, OpenFrequency, SpreadHistory());

  // LabelStep 2 with S = 3: the counts 4, 6, .., 28 at k = 1, 3, .., 25; no tick
  // beyond 334 pixels (k = 26 would be 338); the smallest count last, at (8,350).
  std::vector<std::string> expected;
  for (int count = 4; count <= 28; count += 2) expected.push_back(Padded(count, 3));
  expected.push_back("  3");
  EXPECT_EQ(TextsInColumn(view.Texts(), 8), expected);
  EXPECT_EQ(OnlyTextAt(view.Texts(), 8, 334).text, "  4");
  EXPECT_EQ(OnlyTextAt(view.Texts(), 8, 22).text, " 28");
  EXPECT_EQ(OnlyTextAt(view.Texts(), 8, 350).color, Palette::DarkBlue);

  // Labelled ticks run from x = 35, the others from 37, both to the axis.
  EXPECT_EQ(env.PixelColor(35, 342), Palette::Purple);
  EXPECT_EQ(env.PixelColor(35, 329), Palette::LightGrey);
  EXPECT_EQ(env.PixelColor(37, 329), Palette::Purple);
  EXPECT_EQ(env.PixelColor(37, 30 - 13), Palette::LightGrey);
}

TEST(FrequencyAnalyzerView, NumberLabelsStandInTwoYellowCharactersOneAboveTheOther) {
  GuiTestEnvironment env;
  Window& view = OpenView(env, OpenFrequency, SpreadHistory());
  const TextRecord upper = OnlyTextAt(view.Texts(), LabelX(7), 363);
  const TextRecord lower = OnlyTextAt(view.Texts(), LabelX(7), 376);
  EXPECT_EQ(upper.text, " ");
  EXPECT_EQ(lower.text, "7");
  EXPECT_EQ(OnlyTextAt(view.Texts(), LabelX(23), 363).text, "2");
  EXPECT_EQ(OnlyTextAt(view.Texts(), LabelX(23), 376).text, "3");
  EXPECT_EQ(lower.color, Palette::Yellow);
  EXPECT_GT(CountPixels(env.Top(), Rect{LabelX(7), 376, LabelX(7) + 10, 392}, Palette::Yellow), 0);
}

TEST(FrequencyAnalyzerView, WindowButtonsRepaintTheChartForTheirWindow) {
  struct Case {
    int button;
    const char* heading;
  };
  const Case cases[] = {{717, "Past 200 Draws"},
                        {718, "Past 100 Draws"},
                        {719, "Past 50 Draws"},
                        {720, "Past 25 Draws"},
                        {721, "Past 10 Draws"}};
  GuiTestEnvironment env;
  Window& view = OpenView(env, OpenFrequency, SpreadHistory());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    ASSERT_TRUE(env.Click(c.button));
    EXPECT_EQ(env.state.WindowChoice, c.button - 716);
    EXPECT_EQ(OnlyTextAt(view.Texts(), 500, 5).text, c.heading);
  }
}

TEST(FrequencyAnalyzerView, TenDrawsRescalesTheBarsToTheLastTenDraws) {
  GuiTestEnvironment env;
  Window& view = OpenView(env, OpenFrequency, SpreadHistory());
  ASSERT_TRUE(env.Click(721));

  const std::vector<TextRecord>& shown = view.Texts();
  EXPECT_EQ(OnlyTextAt(shown, 500, 5).text, "Past 10 Draws");
  EXPECT_EQ(OnlyTextAt(shown, 8, 350).text, "  0");
  // S = 0, L = 10, Scale 33: the full bars of 2 and 4 are 330 pixels, their tops
  // at 25; the dotted line of 4 passes over the top of 2.
  EXPECT_EQ(env.PixelColor(BarX(2), 26), Palette::Purple);
  EXPECT_EQ(env.PixelColor(BarX(4), 26), Palette::Purple);
  EXPECT_EQ(env.PixelColor(BarX(4), 25), Palette::LightGrey);
  EXPECT_EQ(env.PixelColor(BarX(2), 24), Palette::LightGrey);
  EXPECT_EQ(env.PixelColor(BarX(1), 354), Palette::LightGrey);
  // Nothing of the taller 200-draw picture is left behind.
  EXPECT_EQ(env.PixelColor(BarX(3), 300), Palette::LightGrey);
}

TEST(FrequencyAnalyzerView, EqualCountsGiveStubsInsteadOfDividingByZero) {
  // Six draws cover every number once, the other rows are empty: L = S = 1.
  std::vector<std::pair<int, Draw>> rows;
  for (int d = 0; d < 6; ++d)
    rows.emplace_back(195 + d, MakeDraw({5 * d + 1, 5 * d + 2, 5 * d + 3, 5 * d + 4, 5 * d + 5}));
  GuiTestEnvironment env;
  Window& view = OpenView(env, OpenFrequency, HistoryOfRows(rows));

  for (int n = 1; n <= 30; ++n) {
    EXPECT_EQ(env.PixelColor(BarX(n), 355), Palette::Purple) << n;
    EXPECT_EQ(env.PixelColor(BarX(n), 354), Palette::LightGrey) << n;
  }
  // Scaled as a range of 1: one tick, the count 2, 331 pixels up.
  EXPECT_EQ(TextsInColumn(view.Texts(), 8), (std::vector<std::string>{"  2", "  1"}));
  EXPECT_EQ(OnlyTextAt(view.Texts(), 8, 16).text, "  2");
}

TEST(FrequencyAnalyzerView, ScaleAndLabelStepFromTheRangeOfCounts) {
  struct Case {
    int largest, smallest, scale, labelStep;
  };
  const Case cases[] = {
      {28, 3, 13, 2}, {10, 5, 66, 1}, {100, 0, 3, 6}, {1, 0, 331, 1}, {200, 0, 1, 17}};
  for (const Case& c : cases) {
    const int scale = FrequencyAnalyzerView::ScaleFor(c.largest, c.smallest);
    EXPECT_EQ(scale, c.scale) << c.largest << "-" << c.smallest;
    EXPECT_EQ(FrequencyAnalyzerView::LabelStepFor(scale), c.labelStep);
  }
}

}  // namespace
