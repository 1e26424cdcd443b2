/*
 * Tests the view that fits a straight line to the hits of one number over the last 200, 100, 50,
 * 25 and 10 draws. OpenOn sets the tested number and opens the view on a made-up history in which
 * the hits of 1, 2, 3 and 4 are known exactly, so that the figures can be worked out by hand.
 * FiguresOf reads one row of the table from the recorded texts, while the hit lines and the fitted
 * lines are checked by pixel. Later tests change the number by button or menu and expect the whole
 * chart to follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/EmbeddedHistory.h"
#include "tests/views/AnalysisViewsFixture.h"
#include "views/RegressionAnalyzerView.h"

namespace {
using namespace analysis_views;

constexpr int OpenRegression = 1001;

// 1 drawn in rows 1 and 200, 2 in row 191 only, 4 in every second row from
// 192 to 200, 3 never; every other row holds only numbers above 9.
DrawHistory TrendHistory() {
  std::vector<std::pair<int, Draw>> rows;
  // Every row gets a draw first, and the lines below then replace single rows. Row r sits at index
  // r - 1, so rows[190] is row 191, the oldest of the last ten.
  for (int row = 1; row <= 200; ++row) rows.emplace_back(row, MakeDraw({10, 11, 12, 13, 14}));
  rows[0].second = MakeDraw({1, 10, 11, 12, 13});
  rows[190].second = MakeDraw({2, 10, 11, 12, 13});
  // Rows 192, 194, 196 and 198 are set here and row 200 below, which makes five hits of 4 in the
  // last ten draws.
  for (int row = 192; row <= 198; row += 2) rows[row - 1].second = MakeDraw({4, 10, 11, 12, 13});
  rows[199].second = MakeDraw({1, 4, 10, 11, 12});
  return HistoryOfRows(rows);
}

// The figures of window w, in the order factor, correlation, determination, frequency.
struct Figures {
  std::string factor, correlation, determination, frequency;
};

Figures FiguresOf(const std::vector<TextRecord>& texts, int window) {
  // Window 1, the last 200 draws, is at y 18 and window 5, the last ten, at y 78.
  const int y = 15 * window + 3;
  return {OnlyTextAt(texts, 205, y).text, OnlyTextAt(texts, 310, y).text,
          OnlyTextAt(texts, 370, y).text, OnlyTextAt(texts, 510, y).text};
}

void ExpectFigures(const Figures& actual, const Figures& expected) {
  EXPECT_EQ(actual.factor, expected.factor);
  EXPECT_EQ(actual.correlation, expected.correlation);
  EXPECT_EQ(actual.determination, expected.determination);
  EXPECT_EQ(actual.frequency, expected.frequency);
}

Window& OpenOn(GuiTestEnvironment& env, int testedNumber) {
  // The number must be in the state before the view opens, because the view takes it from there.
  env.state.TestedNumber = static_cast<std::int16_t>(testedNumber);
  return OpenView(env, OpenRegression, TrendHistory());
}

TEST(RegressionAnalyzerView, OpensOnTheNumberLastTested) {
  GuiTestEnvironment env;
  env.state.WindowChoice = 4;
  Window& view = OpenOn(env, 17);

  EXPECT_NE(dynamic_cast<RegressionAnalyzerView*>(&view), nullptr);
  EXPECT_EQ(view.Title(), "Regression Analyzer");
  EXPECT_EQ(env.state.ViewState, 2);
  EXPECT_EQ(env.state.WindowChoice, 1);
  EXPECT_EQ(env.state.TestedNumber, 17);
  EXPECT_EQ(view.GetMenu().Name(), "menu2");
  ASSERT_EQ(view.Buttons().size(), 3u);
  EXPECT_EQ(view.Buttons()[0].text, "Number DOWN");
  EXPECT_EQ(view.Buttons()[1].text, "Number UP");
  EXPECT_EQ(view.Buttons()[2].id, 1013);
  EXPECT_EQ(view.Buttons()[2].width, 209);
  EXPECT_EQ(OnlyTextAt(view.Texts(), 610, 3).text, "17");

  ASSERT_TRUE(env.Click(1013));
  EXPECT_EQ(env.state.ViewState, 0);
  EXPECT_EQ(&env.Top(), &env.Main());
}

TEST(RegressionAnalyzerView, RowsOfFiguresAreFormattedAndPaddedToTheirWidths) {
  struct Case {
    const char* name;
    int number;
    int window;
    Figures figures;
  };
  // The factor is the slope of the fitted line times 1000. For 1 in the last ten draws the only
  // hit lies 4.5 places from the middle, and the squared distances add up to 82.5: 4.5 / 82.5 =
  // 0.05455. The correlation is 4.5 / sqrt(82.5 * 0.9) = 0.5222, and its square gives 27.273%. For
  // 2 the hit is at the other end, so only the signs change. Without a hit there is no variance to
  // divide by, hence the dashes.
  const Case cases[] = {
      {"never drawn in the last 10", 3, 5, {"   0.00", "  --.---", "{--.---%}", " 0.00%"}},
      {"drawn only in the most recent of the last 10",
       1,
       5,
       {"  54.55", "  0.5222", "{27.273%}", "10.00%"}},
      {"drawn only in the oldest of the last 10",
       2,
       5,
       {" -54.55", " -0.5222", "{27.273%}", "10.00%"}},
      {"drawn in every second of the last 10",
       4,
       5,
       {"  30.30", "  0.1741", "{ 3.030%}", "50.00%"}},
      {"drawn only in the most recent of the last 25",
       1,
       4,
       {"   9.23", "  0.3397", "{11.538%}", " 4.00%"}},
      {"never drawn in the last 200", 3, 1, {"   0.00", "  --.---", "{--.---%}", " 0.00%"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GuiTestEnvironment env;
    Window& view = OpenOn(env, c.number);
    ExpectFigures(FiguresOf(view.Texts(), c.window), c.figures);
    // 5 / 30, the share to be expected when five of thirty numbers are drawn. It does not depend
    // on the tested number or the window.
    EXPECT_EQ(OnlyTextAt(view.Texts(), 570, 15 * c.window + 3).text, "{16.67%}");
  }
}

TEST(RegressionAnalyzerView, EachRowIsWrittenInTheColourOfItsWindow) {
  const Color colours[] = {Palette::Blue, Palette::DarkGreen, Palette::Grey, Palette::Red,
                           Palette::Magenta};
  const char* legends[] = {"Past 200 Draws", "Past 100 Draws", "Past 50 Draws", "Past 25 Draws",
                           "Past 10 Draws"};
  GuiTestEnvironment env;
  Window& view = OpenOn(env, 1);
  for (int w = 1; w <= 5; ++w) {
    SCOPED_TRACE(w);
    const int y = 15 * w + 3;
    const Color colour = colours[w - 1];
    EXPECT_EQ(OnlyTextAt(view.Texts(), 10, y).text, legends[w - 1]);
    int texts = 0;
    for (const TextRecord& t : view.Texts()) {
      // Filtering by y picks up all the texts of the row, so one in a wrong colour or a missing
      // one is noticed.
      if (t.y != y) continue;
      ++texts;
      EXPECT_EQ(t.color, colour) << t.text;
    }
    EXPECT_EQ(texts, 9);
    // The records hold only what was asked for; this shows that coloured pixels really reached the
    // window.
    EXPECT_GT(CountPixels(env.Top(), Rect{570, y, 630, y + 15}, colour), 0);
  }
}

TEST(RegressionAnalyzerView, HitLinesMarkEveryDrawOfTheLast200) {
  GuiTestEnvironment env;
  OpenOn(env, 1);
  // Rows 1 and 200 at x = 21 and 618, from y = 365 up to 96.
  EXPECT_EQ(env.PixelColor(21, 200), Palette::Purple);
  EXPECT_EQ(env.PixelColor(21, 96), Palette::Purple);
  EXPECT_EQ(env.PixelColor(21, 95), Palette::LightGrey);
  EXPECT_EQ(env.PixelColor(618, 300), Palette::Purple);
  // Row r is at x = 3r + 18, so 24 is row 2, in which 1 was not drawn.
  EXPECT_EQ(env.PixelColor(24, 300), Palette::LightGrey);
  // Every row has its tick below the hit lines.
  EXPECT_EQ(env.PixelColor(24, 369), Palette::DarkBlue);
}

TEST(RegressionAnalyzerView, RegressionLinesEndAtTheirWindowsBase) {
  GuiTestEnvironment env;
  OpenOn(env, 1);
  // Window 4: Y0 = -21, Y1 = 40, from (546,256) to (617,195).
  EXPECT_EQ(env.PixelColor(546, 256), Palette::Red);
  EXPECT_EQ(env.PixelColor(616, 196), Palette::Red);
  // Window 5: a = -0.2 and E = 0.345 give Y1 - Y0 = 147 (146 when a rounds a hair
  // above -0.2), so the line leaves x = 591 at y = 307 or 308, rising to (617,161).
  EXPECT_EQ(env.PixelColor(591, 307), Palette::Magenta);
  EXPECT_EQ(env.PixelColor(591, 310), Palette::LightGrey);
  EXPECT_EQ(env.PixelColor(616, 162), Palette::Magenta);

  GuiTestEnvironment never;
  OpenOn(never, 3);
  // A number never drawn: every line runs level at its base.
  EXPECT_EQ(never.PixelColor(600, 161), Palette::Magenta);
  // Bases lie 34 pixels apart, from 297 for window 1 to 161 for window 5. Each probe is at the
  // first row of its window: 191, 1, 101 and 151 give x 591, 21, 321 and 471.
  EXPECT_EQ(never.PixelColor(591, 161), Palette::Magenta);
  EXPECT_EQ(never.PixelColor(21, 297), Palette::Blue);
  EXPECT_EQ(never.PixelColor(321, 263), Palette::DarkGreen);
  EXPECT_EQ(never.PixelColor(471, 229), Palette::Grey);
  // Between the bases at 161 and 195 nothing may be painted.
  EXPECT_EQ(never.PixelColor(600, 170), Palette::LightGrey);
}

TEST(RegressionAnalyzerView, TestedNumberIsShownInYellow) {
  GuiTestEnvironment env;
  Window& view = OpenOn(env, 5);
  const TextRecord label = OnlyTextAt(view.Texts(), 610, 3);
  // The number is padded to two characters, so one digit gets a leading blank.
  EXPECT_EQ(label.text, " 5");
  EXPECT_EQ(label.color, Palette::Yellow);
  EXPECT_GT(CountPixels(env.Top(), Rect{610, 3, 630, 18}, Palette::Yellow), 0);
  EXPECT_EQ(OnlyTextAt(view.Texts(), 500, 3).text, "Tested Number:");
}

TEST(RegressionAnalyzerView, NumberCommandsWrapAndRepaintTheChart) {
  struct Case {
    const char* name;
    int start;
    bool menu;
    int command;
    int tested;
    const char* label;
  };
  // Commands 1015 and 1016 step down and up and wrap within 1..30. Menu commands choose a number
  // directly, the command less 600, so 605 selects 5 whatever came before.
  const Case cases[] = {
      {"down from 1", 1, false, 1015, 30, "30"}, {"up from 30", 30, false, 1016, 1, " 1"},
      {"up from 7", 7, false, 1016, 8, " 8"},    {"down from 7", 7, false, 1015, 6, " 6"},
      {"menu 605", 20, true, 605, 5, " 5"},      {"menu 630", 1, true, 630, 30, "30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GuiTestEnvironment env;
    Window& view = OpenOn(env, c.start);
    ASSERT_TRUE(c.menu ? env.Menu(c.command) : env.Click(c.command));
    EXPECT_EQ(env.state.TestedNumber, c.tested);
    EXPECT_EQ(OnlyTextAt(view.Texts(), 610, 3).text, c.label);
  }
}

TEST(RegressionAnalyzerView, RepaintForAnotherNumberLeavesNoTraceOfTheFormerLines) {
  GuiTestEnvironment env;
  OpenOn(env, 1);
  // Selects 3, which was never drawn: the hit line at x 21 and the sloping line of window 4 must
  // go, and a level line appears at y 161.
  ASSERT_TRUE(env.Menu(603));
  EXPECT_EQ(env.PixelColor(21, 200), Palette::LightGrey);
  EXPECT_EQ(env.PixelColor(546, 256), Palette::LightGrey);
  EXPECT_EQ(env.PixelColor(600, 161), Palette::Magenta);
}

TEST(RegressionAnalyzerView, FrequenciesOnTheEmbeddedHistory) {
  GuiTestEnvironment env;
  env.state.TestedNumber = 9;
  Window& view = OpenView(env, OpenRegression, EmbeddedHistory());
  // 9 is drawn 29, 13, 6, 4 and 0 times in the last 200, 100, 50, 25 and 10 draws.
  const char* expected[] = {"14.50%", "13.00%", "12.00%", "16.00%", " 0.00%"};
  for (int w = 1; w <= 5; ++w)
    EXPECT_EQ(FiguresOf(view.Texts(), w).frequency, expected[w - 1]) << w;
}

}  // namespace
