#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/AppState.h"
#include "tests/support/DrawnTexts.h"
#include "tests/views/GameLayoutsFixture.h"
#include "views/RandomNumbersView.h"
#include "window/Keys.h"
#include "window/Palette.h"
#include "window/Primitives.h"

namespace {
using namespace game_layouts;

constexpr int BaseLine = 357;
constexpr int StubRow = 355;

struct LabelledView {
  const char* name;
  int button;
  Color bar;
};
constexpr LabelledView LabelledViews[] = {
    {"Frequency", OpenFrequency, Palette::Purple},
    {"Conjunction", OpenConjunction, Palette::DarkBlue},
    {"Overdue", OpenOverdue, Palette::DarkRed},
};

struct ViewCase : GameCase {
  LabelledView view;
};

std::vector<ViewCase> EveryGameHistoryAndView() {
  std::vector<ViewCase> cases;
  for (const GameCase& c : EveryGameAndHistory())
    for (const LabelledView& view : LabelledViews)
      cases.push_back(ViewCase{{{c.name + "_" + view.name}, c.game, c.draws}, view});
  return cases;
}

Window& Open(GuiTestEnvironment& env, const GameCase& c, int button) {
  env.state.History = HistoryOf(c);
  EXPECT_TRUE(env.Click(button));
  return env.Top();
}

// A number label under the base line: its characters top to bottom, and where it stands.
struct Label {
  std::string text;
  int x;
};

// The texts under the base line, gathered by their left edge, left to right.
std::vector<Label> LabelsUnderTheBaseLine(const std::vector<TextRecord>& texts) {
  std::map<int, std::vector<TextRecord>> columns;
  for (const TextRecord& t : texts)
    if (t.y > BaseLine) columns[t.x].push_back(t);
  std::vector<Label> labels;
  for (auto& [x, column] : columns) {
    std::stable_sort(column.begin(), column.end(),
                     [](const TextRecord& a, const TextRecord& b) { return a.y < b.y; });
    std::string text;
    for (const TextRecord& t : column) text += t.text;
    text.erase(0, text.find_first_not_of(' '));
    labels.push_back(Label{text, x});
  }
  return labels;
}

class NumberLabels : public ::testing::TestWithParam<ViewCase> {};

TEST_P(NumberLabels, StandOnceForEveryNumberInOrderEachOverItsBar) {
  const ViewCase& c = GetParam();
  if (!AnalysisHoldsTheGame(c.view.button, c.game)) GTEST_SKIP() << "the analysis stops at 30";
  GuiTestEnvironment env;
  env.state.TestedNumber = 1;
  Window& view = Open(env, c, c.view.button);

  const std::vector<Label> labels = LabelsUnderTheBaseLine(view.Texts());
  ASSERT_EQ(labels.size(), static_cast<std::size_t>(c.game.of));
  for (int n = 1; n <= c.game.of; ++n) {
    const Label& label = labels[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(label.text, std::to_string(n)) << "label " << n;
    if (n == env.state.TestedNumber && c.view.button == OpenConjunction) continue;
    // Every bar reaches down to the base line, at least as a stub.
    int barPixels = 0;
    for (int x = label.x; x < label.x + 8; ++x)
      barPixels += env.PixelColor(x, StubRow) == c.view.bar ? 1 : 0;
    EXPECT_GT(barPixels, 0) << "no bar over the label " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, NumberLabels, ::testing::ValuesIn(EveryGameHistoryAndView()),
                         CaseName);

// Each view as it can show itself: every window of past draws, and tested numbers at both ends.
struct ViewSteps {
  const char* name;
  int button;
  std::vector<int> steps;  // buttons pressed in the open view, checked after each
};

struct TextsCase : GameCase {
  ViewSteps view;
};

std::vector<TextsCase> EveryGameHistoryAndViewState() {
  const std::vector<int> windows{718, 719, 720, 721, 717};
  const ViewSteps views[] = {
      {"Frequency", OpenFrequency, windows},
      {"Regression", OpenRegression, {1015, 1016, 1016}},
      {"Conjunction", OpenConjunction, windows},
      {"Overdue", OpenOverdue, {}},
  };
  std::vector<TextsCase> cases;
  for (const GameCase& c : EveryGameAndHistory())
    for (const ViewSteps& view : views)
      cases.push_back(TextsCase{{{c.name + "_" + view.name}, c.game, c.draws}, view});
  return cases;
}

class ViewTexts : public ::testing::TestWithParam<TextsCase> {};

TEST_P(ViewTexts, StayInsideTheChartClearOfEachOther) {
  const TextsCase& c = GetParam();
  if (!AnalysisHoldsTheGame(c.view.button, c.game)) GTEST_SKIP() << "the analysis stops at 30";
  GuiTestEnvironment env;
  env.state.TestedNumber = 1;
  Window& view = Open(env, c, c.view.button);
  {
    SCOPED_TRACE("as opened");
    ExpectTextsLegible(view.Texts());
  }
  for (const int step : c.view.steps) {
    SCOPED_TRACE(testing::Message() << "after button " << step);
    ASSERT_TRUE(env.Click(step));
    ExpectTextsLegible(view.Texts());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, ViewTexts, ::testing::ValuesIn(EveryGameHistoryAndViewState()),
                         CaseName);

class WindowTitles : public ::testing::TestWithParam<GameCase> {};

// The 30-draw history fills the windows of 25 and 10 draws, not the longer ones.
TEST_P(WindowTitles, SayHowManyDrawsAWindowLongerThanTheHistoryHolds) {
  const GameCase& c = GetParam();
  struct Expected {
    int button;
    const char* title;
    const char* legend;
  };
  const Expected windows[] = {
      {717, "Past 30 Draws (all there are)", "All 30 Draws"},
      {718, "Past 30 Draws (all there are)", "All 30 Draws"},
      {719, "Past 30 Draws (all there are)", "All 30 Draws"},
      {720, "Past 25 Draws", "Past 25 Draws"},
      {721, "Past 10 Draws", "Past 10 Draws"},
  };
  GuiTestEnvironment env;
  Window& frequency = Open(env, GameCase{{}, c.game, 30}, OpenFrequency);
  for (const Expected& w : windows) {
    ASSERT_TRUE(env.Click(w.button));
    const std::vector<TextRecord>& texts = frequency.Texts();
    const auto title =
        std::find_if(texts.begin(), texts.end(), [](const TextRecord& t) { return t.y == 5; });
    ASSERT_NE(title, texts.end());
    EXPECT_EQ(title->text, w.title);
  }
  ASSERT_TRUE(env.Click(1013));
  ASSERT_TRUE(env.Click(OpenRegression));
  for (int row = 1; row <= 5; ++row)
    EXPECT_EQ(OnlyTextAt(env.Top().Texts(), 10, 15 * row + 3).text,
              windows[static_cast<std::size_t>(row - 1)].legend);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, WindowTitles, ::testing::ValuesIn(EveryGame()), CaseName);

class ExpectedFrequency : public ::testing::TestWithParam<GameCase> {};

// k of N in percent, worked out by hand.
TEST_P(ExpectedFrequency, IsTheShareOfTheNumbersDrawn) {
  const std::map<std::string, std::string> expected{{"little-lotto", "{16.67%}"},
                                                    {"six-of-49", "{12.24%}"},
                                                    {"five-of-45", "{11.11%}"},
                                                    {"five-of-69", "{ 7.25%}"},
                                                    {"seven-of-35", "{20.00%}"}};
  GuiTestEnvironment env;
  Window& view = Open(env, GetParam(), OpenRegression);
  for (int row = 1; row <= 5; ++row)
    EXPECT_EQ(OnlyTextAt(view.Texts(), 570, 15 * row + 3).text, expected.at(GetParam().game.id));
}

INSTANTIATE_TEST_SUITE_P(EveryGame, ExpectedFrequency, ::testing::ValuesIn(EveryGame()), CaseName);

class TestedNumberButtons : public ::testing::TestWithParam<GameCase> {};

TEST_P(TestedNumberButtons, WrapAtTheGamesLargestNumber) {
  const int largest = GetParam().game.of;
  GuiTestEnvironment env;
  env.state.TestedNumber = 1;
  Window& view = Open(env, GetParam(), OpenRegression);
  ASSERT_TRUE(env.Click(1015));
  EXPECT_EQ(env.state.TestedNumber, largest);
  EXPECT_EQ(OnlyTextAt(view.Texts(), 610, 3).text, FormatNumber(largest, 2));
  ASSERT_TRUE(env.Click(1015));
  EXPECT_EQ(env.state.TestedNumber, largest - 1);
  ASSERT_TRUE(env.Click(1016));
  ASSERT_TRUE(env.Click(1016));
  EXPECT_EQ(env.state.TestedNumber, 1);
  EXPECT_EQ(OnlyTextAt(view.Texts(), 610, 3).text, " 1");
}

TEST_P(TestedNumberButtons, TakeANumberLeftFromALargerGameAsTheLargest) {
  const int largest = GetParam().game.of;
  for (const int button : {OpenRegression, OpenConjunction}) {
    if (!AnalysisHoldsTheGame(button, GetParam().game)) continue;
    SCOPED_TRACE(testing::Message() << "view " << button);
    GuiTestEnvironment env;
    env.state.TestedNumber = 70;
    Open(env, GetParam(), button);
    EXPECT_EQ(env.state.TestedNumber, largest);
    ASSERT_TRUE(env.Click(button == OpenRegression ? 1015 : 717));
    EXPECT_EQ(env.state.TestedNumber, button == OpenRegression ? largest - 1 : largest);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, TestedNumberButtons, ::testing::ValuesIn(EveryGame()),
                         CaseName);

void Type(GuiTestEnvironment& env, int number) {
  for (const char digit : std::to_string(number))
    env.Top().PressKey(KeyCode(static_cast<Qt::Key>(Qt::Key_0 + (digit - '0'))));
  if (env.app.KeyPause().Pending()) env.app.KeyPause().Elapse();
  env.app.ProcessPaints();
}

class ConjunctionChoice : public ::testing::TestWithParam<GameCase> {};

TEST_P(ConjunctionChoice, FallsOnTheNumberClickedOrTyped) {
  const GameCase& c = GetParam();
  if (!AnalysisHoldsTheGame(OpenConjunction, c.game)) GTEST_SKIP() << "the analysis stops at 30";
  GuiTestEnvironment env;
  Window& view = Open(env, c, OpenConjunction);
  const std::vector<Label> labels = LabelsUnderTheBaseLine(view.Texts());
  ASSERT_EQ(labels.size(), static_cast<std::size_t>(c.game.of));
  for (int n = c.game.of; n >= 1; --n) {
    const Label& label = labels[static_cast<std::size_t>(n - 1)];
    env.MouseDown(label.x + 4, 200);
    EXPECT_EQ(env.state.TestedNumber, n) << "click over the label " << label.text;
    Type(env, n == c.game.of ? 1 : n + 1);
    EXPECT_EQ(env.state.TestedNumber, n == c.game.of ? 1 : n + 1) << "typed";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, ConjunctionChoice, ::testing::ValuesIn(EveryGame()), CaseName);

class RandomBoxes : public ::testing::TestWithParam<GameCase> {};

// The 5-pixel outline reaches 2 pixels beyond the box.
Rect OutlineOf(int position, int count) {
  const Rect box = RandomNumbersView::PlaceOfBox(position, count).box;
  return Rect{box.left - 2, box.top - 2, box.right + 3, box.bottom + 3};
}

TEST_P(RandomBoxes, StandInsideTheViewApartFromEachOther) {
  const int k = GetParam().game.numbers;
  const Rect above{0, 0, 640, 386};  // the buttons' band starts at 386
  for (int j = 0; j < k; ++j) {
    EXPECT_EQ(OutlineOf(j, k).Intersected(above), OutlineOf(j, k)) << "box " << j;
    for (int i = 0; i < j; ++i)
      EXPECT_TRUE(OutlineOf(i, k).Intersected(OutlineOf(j, k)).IsEmpty())
          << "boxes " << i << " and " << j;
  }
}

TEST_P(RandomBoxes, ShowTheSetInAscendingOrder) {
  const Game& game = GetParam().game;
  GuiTestEnvironment env;
  env.state.RandomSet = NumberSet{29, 3, 17, 8, 30};
  Open(env, GetParam(), OpenRandom);
  const int count = std::min<int>(game.numbers, static_cast<int>(env.state.RandomSet.size()));
  for (int j = 0; j < count; ++j) {
    const Rect box = RandomNumbersView::PlaceOfBox(j, count).box;
    const int middle = (box.top + box.bottom) / 2;
    EXPECT_NE(env.PixelColor(box.left, middle), Palette::LightGrey) << "box " << j;
    EXPECT_EQ(env.PixelColor(box.left + 6, middle), Palette::LightGrey) << "box " << j;
  }
  for (int j = 0; j + 1 < count; ++j)
    EXPECT_LT(env.state.RandomSet[static_cast<std::size_t>(j)],
              env.state.RandomSet[static_cast<std::size_t>(j + 1)]);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, RandomBoxes, ::testing::ValuesIn(EveryGame()), CaseName);

}  // namespace
