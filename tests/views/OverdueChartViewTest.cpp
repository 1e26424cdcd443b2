/*
 * Opens the overdue chart on a chosen history and reads the result back from painted pixels and
 * recorded texts. Each number from 1 to 30 has a bar whose score is the highest weighted frequency
 * less its own, so the most drawn number scores 0. The two-draw history gives scores that can be
 * worked out by hand, while the empty and embedded ones cover the extremes. The scale from score
 * to pixels is also tested alone, without a window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/EmbeddedHistory.h"
#include "tests/views/AnalysisViewsFixture.h"
#include "views/OverdueChartView.h"

namespace {
using namespace analysis_views;

constexpr int OpenOverdue = 1003;

// Two draws among the last ten, the other rows empty: 1 weighs 2 x 0.5 = 1.0,
// 2..9 weigh 0.5, 10..30 nothing. The scores are 0, 0.5 and 1.0, the range 1.0.
DrawHistory TwoRecentDrawsHistory() {
  // The other 198 rows hold no draw, so the scores depend on these two alone.
  return HistoryOfRows({{199, MakeDraw({1, 2, 3, 4, 5})}, {200, MakeDraw({1, 6, 7, 8, 9})}});
}

TEST(OverdueChartView, OpensWithItsOneExitButton) {
  GuiTestEnvironment env;
  // Starting from a value other than 1 shows that opening the view resets the choice.
  env.state.WindowChoice = 5;
  Window& view = OpenView(env, OpenOverdue, EmbeddedHistory());

  EXPECT_NE(dynamic_cast<OverdueChartView*>(&view), nullptr);
  EXPECT_EQ(view.Title(), "'OVERDUE' Chart");
  EXPECT_EQ(env.state.ViewState, 4);
  EXPECT_EQ(env.state.WindowChoice, 1);
  EXPECT_EQ(view.GetMenu().Name(), "menu4");
  ASSERT_EQ(view.Buttons().size(), 1u);
  const ButtonInfo& exit = view.Buttons()[0];
  EXPECT_EQ(exit.id, 1013);
  EXPECT_EQ(exit.text, "Exit");
  EXPECT_EQ(exit.x, 7);
  EXPECT_EQ(exit.y, 395);
  EXPECT_EQ(exit.width, 625);
  EXPECT_EQ(exit.height, 40);

  // Leaving has to undo the opening: state 0, the main window on top and its menu item 112 enabled
  // again.
  ASSERT_TRUE(env.Click(1013));
  EXPECT_EQ(env.state.ViewState, 0);
  EXPECT_EQ(&env.Top(), &env.Main());
  EXPECT_TRUE(env.Main().GetMenu().Find(112)->enabled);
}

// Heights are counted upwards from y 355, so 355 - 164 = 191 and 355 - 328 = 27. The row at the
// computed top is still background, and the first dark red one lies just below it.
TEST(OverdueChartView, BarHeightsAreCutDownToMultiplesOfFourPixels) {
  GuiTestEnvironment env;
  OpenView(env, OpenOverdue, TwoRecentDrawsHistory());

  // Range 1.0, Scale 331: the score 0.5 gives 4 x trunc(41.375) = 164, top at 191,
  // with the dotted line one pixel above it, from the rating axis.
  EXPECT_EQ(env.PixelColor(BarX(2), 192), Palette::DarkRed);
  EXPECT_EQ(env.PixelColor(BarX(2), 191), Palette::LightGrey);
  EXPECT_EQ(env.PixelColor(45, 190), Palette::Magenta);
  EXPECT_EQ(env.PixelColor(45, 191), Palette::LightGrey);
  // The score 1.0 gives 4 x trunc(82.75) = 328, top at 27.
  EXPECT_EQ(env.PixelColor(BarX(10), 28), Palette::DarkRed);
  EXPECT_EQ(env.PixelColor(BarX(10), 27), Palette::LightGrey);
  EXPECT_EQ(env.PixelColor(45, 26), Palette::Magenta);
  // The score 0: a stub from 355 to 356 and no dotted line.
  EXPECT_EQ(env.PixelColor(BarX(1), 355), Palette::DarkRed);
  EXPECT_EQ(env.PixelColor(BarX(1), 354), Palette::LightGrey);
  EXPECT_EQ(CountPixels(env.Top(), Rect{45, 353, BarX(1), 356}, Palette::Magenta), 0);
}

TEST(OverdueChartView, RatingScaleRunsFrom0To10With33PixelsAUnit) {
  GuiTestEnvironment env;
  Window& view = OpenView(env, OpenOverdue, TwoRecentDrawsHistory());

  std::vector<std::string> expected;
  for (int i = 0; i <= 10; ++i) {
    expected.push_back(Padded(i, 2));
    // Label i sits 33 pixels above label i - 1: 0 at y 347, 1 at 314 and 10 at 17.
    const TextRecord label = OnlyTextAt(view.Texts(), 18, 347 - 33 * i);
    EXPECT_EQ(label.text, Padded(i, 2));
    EXPECT_EQ(label.color, Palette::DarkBlue);
  }
  // Comparing the whole column also catches a surplus or misplaced label, which the look-ups by
  // position could miss.
  EXPECT_EQ(TextsInColumn(view.Texts(), 18), expected);
  EXPECT_EQ(OnlyTextAt(view.Texts(), 18, 17).text, "10");
  // Ticks for 1..10 only.
  EXPECT_EQ(env.PixelColor(37, 355), Palette::LightGrey);
  // The tick for 1 is at 355 - 33 = 322 and the one for 10 at 355 - 330 = 25.
  EXPECT_EQ(env.PixelColor(37, 322), Palette::Blue);
  EXPECT_EQ(env.PixelColor(36, 25), Palette::Blue);
}

TEST(OverdueChartView, EveryNumberHasAYellowLabel) {
  GuiTestEnvironment env;
  Window& view = OpenView(env, OpenOverdue, TwoRecentDrawsHistory());
  for (int n = 1; n <= 30; ++n) {
    const std::string label = Padded(n, 2);
    // The two characters of a label are stacked, the tens above the units: 27 has its 2 at y 363
    // and its 7 at y 376.
    const TextRecord upper = OnlyTextAt(view.Texts(), LabelX(n), 363);
    const TextRecord lower = OnlyTextAt(view.Texts(), LabelX(n), 376);
    EXPECT_EQ(upper.text + lower.text, label);
    EXPECT_EQ(upper.color, Palette::Yellow) << n;
    EXPECT_EQ(lower.color, Palette::Yellow) << n;
  }
}

TEST(OverdueChartView, EqualFrequenciesLeaveEveryBarAStub) {
  // No row holds a draw: every weighted frequency is 0 and so is the range.
  GuiTestEnvironment env;
  Window& view = OpenView(env, OpenOverdue, HistoryOfRows({}));
  for (int n = 1; n <= 30; ++n) {
    EXPECT_EQ(env.PixelColor(BarX(n), 355), Palette::DarkRed) << n;
    EXPECT_EQ(env.PixelColor(BarX(n), 354), Palette::LightGrey) << n;
  }
  // The rectangle covers the whole plot, so a dotted line at any height would be counted.
  EXPECT_EQ(CountPixels(env.Top(), Rect{42, 5, 637, 356}, Palette::Magenta), 0);
  EXPECT_EQ(TextsInColumn(view.Texts(), 18).size(), 11u);
}

// The scale is 331 / range cut to a whole number, but at least 1: 331 / 400 would give 0. A range
// of 0, or one as tiny as a rounding error, counts as 1, because dividing by 4.4e-16 would
// overflow an int. A real range of 1/300 gives 99300, so the result has to be wider than 16 bits.
TEST(OverdueChartView, ScaleFromTheRangeOfScores) {
  struct Case {
    const char* name;
    double range;
    int scale;
  };
  const Case cases[] = {
      {"range 1", 1.0, 331},
      {"range above 331", 400.0, 1},
      {"range 0", 0.0, 331},
      {"rounding left from equal frequencies", 4.4e-16, 331},
      {"smallest real range, beyond 16 bits", 1.0 / 300, 99300},
  };
  for (const Case& c : cases) EXPECT_EQ(OverdueChartView::ScaleFor(c.range), c.scale) << c.name;
}

TEST(OverdueChartView, TheMostDrawnNumberOfTheEmbeddedHistoryIsAStub) {
  GuiTestEnvironment env;
  OpenView(env, OpenOverdue, EmbeddedHistory());
  int stubs = 0;
  for (int n = 1; n <= 30; ++n) {
    EXPECT_EQ(env.PixelColor(BarX(n), 355), Palette::DarkRed) << n;
    // Background directly above the base row means that the bar has no height.
    if (env.PixelColor(BarX(n), 354) == Palette::LightGrey) ++stubs;
  }
  // Several numbers may share the highest frequency or fall less than four pixels short of it,
  // hence a lower bound.
  EXPECT_GE(stubs, 1);
}

}  // namespace
