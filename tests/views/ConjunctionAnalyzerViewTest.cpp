/*
 * Checks the chart of how often the other numbers were drawn together with a tested one, mostly on
 * small made-up histories whose counts can be worked out by hand. A test plants a history and a
 * tested number in the state, opens the view by its button and reads back texts, pixels and state.
 * The bars stand on y = 355 and grow upwards by the scale, in pixels per count. A mouse press or a
 * window button repaints the same Window object, so the tests go on reading through the reference
 * OpenOn gave.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/EmbeddedHistory.h"
#include "tests/views/AnalysisViewsFixture.h"
#include "views/ConjunctionAnalyzerView.h"

namespace {
using namespace analysis_views;

constexpr int OpenConjunction = 1002;

// 1, 2, 3, 4 and 5 drawn together once, in row 200; every other row holds 10..14.
DrawHistory SinglePairHistory() {
  // With 1 tested, 2..5 have a count of 1 and the other numbers 0; with 10 tested, 11..14 have
  // 199.
  std::vector<std::pair<int, Draw>> rows;
  for (int row = 1; row < 200; ++row) rows.emplace_back(row, MakeDraw({10, 11, 12, 13, 14}));
  rows.emplace_back(200, MakeDraw({1, 2, 3, 4, 5}));
  return HistoryOfRows(rows);
}

Window& OpenOn(GuiTestEnvironment& env, const DrawHistory& history, int testedNumber = 1) {
  // Set before the view opens, since opening keeps the tested number while it resets the window
  // choice and the last click.
  env.state.TestedNumber = static_cast<std::int16_t>(testedNumber);
  return OpenView(env, OpenConjunction, history);
}

TEST(ConjunctionAnalyzerView, OpensOnThe200DrawWindowWithNoClickStored) {
  GuiTestEnvironment env;
  // Leftovers as from an earlier view: opening must replace them with 1 and 1000. An x of 1000
  // lies to the right of the last column, which ends at 614, so it stands for no click.
  env.state.WindowChoice = 3;
  env.state.LastClickX = 64;
  Window& view = OpenOn(env, SinglePairHistory(), 7);

  EXPECT_NE(dynamic_cast<ConjunctionAnalyzerView*>(&view), nullptr);
  EXPECT_EQ(view.Title(), "Conjunction Analyzer");
  EXPECT_EQ(env.state.ViewState, 3);
  EXPECT_EQ(env.state.WindowChoice, 1);
  EXPECT_EQ(env.state.LastClickX, 1000);
  EXPECT_EQ(env.state.TestedNumber, 7);
  EXPECT_EQ(view.GetMenu().Name(), "menu3");
  EXPECT_EQ(view.Buttons().size(), 6u);
  EXPECT_EQ(OnlyTextAt(view.Texts(), 230, 5).text, "Past 200 Draws");

  ASSERT_TRUE(env.Click(1013));
  EXPECT_EQ(env.state.ViewState, 0);
  EXPECT_EQ(&env.Top(), &env.Main());
}

TEST(ConjunctionAnalyzerView, RangeOfOneScales317PixelsPerCount) {
  GuiTestEnvironment env;
  Window& view = OpenOn(env, SinglePairHistory());

  // S = 0, L = 1: the numbers drawn with 1 reach y = 38, the others are stubs.
  EXPECT_EQ(env.PixelColor(BarX(2), 39), Palette::DarkBlue);
  // The bar's 317 pixels fill y = 39..355, so the pixel above them is still background.
  EXPECT_EQ(env.PixelColor(BarX(2), 38), Palette::LightGrey);
  EXPECT_EQ(env.PixelColor(44, 38), Palette::Magenta);
  EXPECT_EQ(env.PixelColor(BarX(6), 355), Palette::DarkBlue);
  EXPECT_EQ(env.PixelColor(BarX(6), 354), Palette::LightGrey);
  // One labelled tick, the count 1, then the smallest count.
  EXPECT_EQ(TextsInColumn(view.Texts(), 8), (std::vector<std::string>{"  1", "  0"}));
  // A tick label starts 8 pixels above its tick: 355 - 317 = 38 for the tick, 30 for the text.
  EXPECT_EQ(OnlyTextAt(view.Texts(), 8, 30).color, Palette::Purple);
  EXPECT_EQ(OnlyTextAt(view.Texts(), 8, 348).text, "  0");
  EXPECT_EQ(env.PixelColor(37, 38), Palette::Purple);
}

TEST(ConjunctionAnalyzerView, TheTestedNumberHasTheOnlyYellowLabelAndNoBar) {
  GuiTestEnvironment env;
  Window& view = OpenOn(env, SinglePairHistory(), 3);

  // Every number has two label texts, one below the other, and both have to carry the colour.
  for (int n = 1; n <= 30; ++n) {
    const Color expected = n == 3 ? Palette::Yellow : Palette::DarkRed;
    EXPECT_EQ(OnlyTextAt(view.Texts(), LabelX(n), 363).color, expected) << n;
    EXPECT_EQ(OnlyTextAt(view.Texts(), LabelX(n), 376).color, expected) << n;
  }
  // Looks at the painted pixels too, not only at the recorded colour.
  EXPECT_GT(CountPixels(env.Top(), Rect{LabelX(3), 376, LabelX(3) + 10, 392}, Palette::Yellow), 0);
  // Even a count of 0 leaves a one-pixel stub at y = 355, so grey there means no bar at all.
  EXPECT_EQ(env.PixelColor(BarX(3), 355), Palette::LightGrey);
  EXPECT_EQ(env.PixelColor(BarX(1), 100), Palette::DarkBlue);
}

TEST(ConjunctionAnalyzerView, HeadingShowsTheNumberAndHowOftenItWasDrawn) {
  struct Case {
    const char* name;
    int tested;
    const char* number;
    const char* drawn;
    const char* times;
  };
  // Only a count of exactly 1 takes the singular; 0 takes the plural, like 199.
  const Case cases[] = {
      {"once", 1, " 1", "  1", "Time"},
      {"never", 30, "30", "  0", "Times"},
      {"in 199 draws", 10, "10", "199", "Times"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GuiTestEnvironment env;
    Window& view = OpenOn(env, SinglePairHistory(), c.tested);
    const TextRecord number = OnlyTextAt(view.Texts(), 480, 5);
    EXPECT_EQ(number.text, c.number);
    EXPECT_EQ(number.color, Palette::Yellow);
    EXPECT_EQ(OnlyTextAt(view.Texts(), 558, 5).text, c.drawn);
    const TextRecord times = OnlyTextAt(view.Texts(), 590, 5);
    EXPECT_EQ(times.text, c.times);
    EXPECT_EQ(times.color, Palette::Purple);
    EXPECT_EQ(OnlyTextAt(view.Texts(), 420, 5).text, "Number:");
    EXPECT_EQ(OnlyTextAt(view.Texts(), 510, 5).text, "Drawn:");
  }
}

TEST(ConjunctionAnalyzerView, AClickChoosesTheNumberOfItsColumn) {
  struct Case {
    int x, y, tested;
  };
  // The 30 columns are 19 pixels wide from x = 45: 63 is the last pixel of number 1, 64 the first
  // of number 2, and 100 gives (100 - 45) / 19 = 2, the third column. y = 31 and y = 392 are the
  // outermost rows that count.
  const Case cases[] = {{45, 200, 1},   {63, 200, 1}, {64, 200, 2},
                        {614, 200, 30}, {100, 31, 3}, {100, 392, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    GuiTestEnvironment env;
    Window& view = OpenOn(env, SinglePairHistory(), 7);
    env.MouseDown(c.x, c.y);
    EXPECT_EQ(env.state.LastClickX, c.x);
    EXPECT_EQ(env.state.TestedNumber, c.tested);
    EXPECT_EQ(OnlyTextAt(view.Texts(), LabelX(c.tested), 363).color, Palette::Yellow);
  }
}

TEST(ConjunctionAnalyzerView, AClickOutsideTheChartForgetsTheLastOneAndRepaintsNothing) {
  struct Case {
    int x, y;
  };
  const Case cases[] = {{44, 200}, {615, 200}, {64, 30}, {64, 393}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    GuiTestEnvironment env;
    Window& view = OpenOn(env, SinglePairHistory(), 7);
    // A press inside the chart comes first, so that there is a stored x to forget and a number to
    // keep.
    env.MouseDown(64, 200);
    ASSERT_EQ(env.state.TestedNumber, 2);
    const std::size_t before = view.Texts().size();
    // Dispatched without MouseDown, so that NeedsPaint can be read before ProcessPaints runs.
    env.Top().Dispatch(Message{WmLButtonDown, {c.x, c.y}});
    EXPECT_FALSE(view.NeedsPaint());
    env.app.ProcessPaints();
    EXPECT_EQ(view.Texts().size(), before);
    EXPECT_EQ(env.state.LastClickX, 1000);
    EXPECT_EQ(env.state.TestedNumber, 2);
  }
}

TEST(ConjunctionAnalyzerView, TheClickedNumberStaysChosenAcrossWindowButtons) {
  GuiTestEnvironment env;
  Window& view = OpenOn(env, SinglePairHistory());
  env.MouseDown(64, 200);
  // The bar of the former tested number 1 now stands; 2 has none.
  EXPECT_EQ(env.PixelColor(BarX(1), 39), Palette::DarkBlue);
  EXPECT_EQ(env.PixelColor(BarX(2), 300), Palette::LightGrey);

  // The 9 is planted to show that the earlier click decides: after the window button the tested
  // number is 2 again.
  env.state.TestedNumber = 9;
  ASSERT_TRUE(env.Click(721));
  const std::vector<TextRecord>& shown = view.Texts();
  EXPECT_EQ(env.state.TestedNumber, 2);
  EXPECT_EQ(OnlyTextAt(shown, 230, 5).text, "Past 10 Draws");
  EXPECT_EQ(OnlyTextAt(shown, 480, 5).text, " 2");
  // 2 was drawn only in row 200, which the past 10 draws include.
  EXPECT_EQ(OnlyTextAt(shown, 558, 5).text, "  1");
}

TEST(ConjunctionAnalyzerView, RangeOfTenLabelsOnlyTicksBelow340Pixels) {
  // 1 drawn with 2 in ten draws, with 3..22 once each, 23..27 twice, never with 28..30.
  std::vector<std::pair<int, Draw>> rows;
  // Fills rows 191..200; j % 5 runs through 0..4 twice, which gives 23..27 their two draws each.
  for (int j = 0; j < 10; ++j)
    rows.emplace_back(191 + j, MakeDraw({1, 2, 3 + j, 13 + j, 23 + j % 5}));
  GuiTestEnvironment env;
  Window& view = OpenOn(env, HistoryOfRows(rows));

  // S = 0, L = 10: Scale 31, LabelStep 1; k = 11 (341 pixels) is tried but not labelled.
  std::vector<std::string> expected;
  // The ticks are labelled from the bottom up and the smallest count comes last, so the list
  // follows that order.
  for (int count = 1; count <= 10; ++count) expected.push_back(Padded(count, 3));
  expected.push_back("  0");
  EXPECT_EQ(TextsInColumn(view.Texts(), 8), expected);
  EXPECT_EQ(OnlyTextAt(view.Texts(), 8, 347 - 310).text, " 10");
  EXPECT_EQ(env.PixelColor(37, 355 - 310), Palette::Purple);
  EXPECT_EQ(env.PixelColor(37, 355 - 341), Palette::LightGrey);
  // The bar of 2: 310 pixels, its top at y = 45.
  EXPECT_EQ(env.PixelColor(BarX(2), 46), Palette::DarkBlue);
  EXPECT_EQ(env.PixelColor(BarX(2), 45), Palette::LightGrey);
}

TEST(ConjunctionAnalyzerView, EqualCountsGiveStubsWithTheScaleOfARangeOfOne) {
  // 1 drawn in 29 draws, each with four of the others in turn: every other
  // number drawn with it exactly 4 times, L = S = 4.
  std::vector<std::pair<int, Draw>> rows;
  // Each of the four offsets visits all 29 other numbers once while j runs, hence 4 draws for each
  // of them.
  for (int j = 0; j < 29; ++j)
    rows.emplace_back(
        172 + j, MakeDraw({1, 2 + j % 29, 2 + (j + 1) % 29, 2 + (j + 2) % 29, 2 + (j + 3) % 29}));
  GuiTestEnvironment env;
  Window& view = OpenOn(env, HistoryOfRows(rows));

  // The tested number's own 29 draws stay out of the range; otherwise the largest count would be
  // 29 and not 4.
  EXPECT_EQ(OnlyTextAt(view.Texts(), 558, 5).text, " 29");
  for (int n = 2; n <= 30; ++n) {
    EXPECT_EQ(env.PixelColor(BarX(n), 355), Palette::DarkBlue) << n;
    EXPECT_EQ(env.PixelColor(BarX(n), 354), Palette::LightGrey) << n;
  }
  // A range of 0 is scaled like a range of 1, so the one tick above the smallest count 4 is 5, 317
  // pixels up.
  EXPECT_EQ(TextsInColumn(view.Texts(), 8), (std::vector<std::string>{"  5", "  4"}));
  EXPECT_EQ(OnlyTextAt(view.Texts(), 8, 30).text, "  5");
}

TEST(ConjunctionAnalyzerView, ScaleFromTheRangeOfCounts) {
  // 317 pixels divided by the range, rounded down: 317 / 10 gives 31 and 317 / 40 gives 7. Equal
  // counts have a range of 0, which cannot divide, and take 317.
  EXPECT_EQ(ConjunctionAnalyzerView::ScaleFor(1, 0), 317);
  EXPECT_EQ(ConjunctionAnalyzerView::ScaleFor(10, 0), 31);
  EXPECT_EQ(ConjunctionAnalyzerView::ScaleFor(43, 3), 7);
  EXPECT_EQ(ConjunctionAnalyzerView::ScaleFor(4, 4), 317);
}

TEST(ConjunctionAnalyzerView, PaintsTheEmbeddedHistory) {
  GuiTestEnvironment env;
  Window& view = OpenView(env, OpenConjunction, EmbeddedHistory());
  int drawn = 0;
  // Counted from the rows in the state, so the test needs no fixed number. Rows of RecentDraws
  // start at 1.
  for (int row = 1; row <= 200; ++row) drawn += env.state.History.RecentDraws[row].Contains(1);
  EXPECT_EQ(OnlyTextAt(view.Texts(), 558, 5).text, Padded(drawn, 3));
  EXPECT_EQ(OnlyTextAt(view.Texts(), 590, 5).text, drawn == 1 ? "Time" : "Times");
}

}  // namespace
