// The texts a view lists are those its picture shows, however it got there.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <QImage>

#include "analysis/RandomSet.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/PrintTo.h"

namespace {

struct Step {
  enum Kind { Button, Menu, Press, Expose } kind;
  int a = 0;
  int b = 0;
};
Step B(int id) {
  return {Step::Button, id};
}
Step M(int command) {
  return {Step::Menu, command};
}
Step P(int x, int y) {
  return {Step::Press, x, y};
}
Step E() {
  return {Step::Expose};
}
std::vector<Step> Times(int count, Step step) {
  return std::vector<Step>(static_cast<std::size_t>(count), step);
}
std::vector<Step> Then(std::vector<Step> first, const std::vector<Step>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

struct Shown {
  std::vector<std::tuple<int, int, std::string, int>> texts;  // sorted
  QImage picture;
};

Shown Follow(const std::vector<Step>& steps, const std::function<void(AppState&)>& before) {
  GuiTestEnvironment env;
  if (before) before(env.state);
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::Button:
        EXPECT_TRUE(env.Click(step.a)) << "button " << step.a;
        break;
      case Step::Menu:
        EXPECT_TRUE(env.Menu(step.a)) << "menu " << step.a;
        break;
      case Step::Press:
        env.MouseDown(step.a, step.b);
        break;
      case Step::Expose:
        env.Expose();
        break;
    }
  }
  Shown shown;
  for (const TextRecord& t : env.Top().Texts())
    shown.texts.emplace_back(t.x, t.y, t.text, t.color.r << 16 | t.color.g << 8 | t.color.b);
  std::sort(shown.texts.begin(), shown.texts.end());
  shown.picture = env.Top().Backing().copy();
  return shown;
}

// A press in the middle of number n's cell of the data entry grid.
Step EntryCell(int n) {
  return P(41 * ((n - 1) / 7) + 90, 39 * ((n - 1) % 7) + 155);
}

TEST(ShownTexts, AViewChangedManyTimesListsWhatOneOpenedInItsStateLists) {
  struct Case {
    const char* name;
    std::vector<Step> many;
    std::vector<Step> direct;
    std::function<void(AppState&)> before = nullptr;  // for the direct path
  };
  const Case cases[] = {
      {"Frequency Analyzer through every window",
       {B(1000), B(717), B(718), B(719), B(720), B(721), B(717), B(721), B(718)},
       {B(1000), B(718)}},
      {"Regression Analyzer round all the numbers",
       Then({B(1001)}, Then(Times(40, B(1016)), Times(3, B(1015)))),
       {B(1001)},
       [](AppState& s) { s.TestedNumber = 8; }},
      {"Conjunction Analyzer clicked and rewindowed",
       {B(1002), P(64, 200), P(614, 200), B(720), P(300, 200), B(719), B(721), P(100, 200)},
       {B(1002), B(721), P(100, 200)}},
      {"'OVERDUE' Chart uncovered again and again", {B(1003), E(), E(), E()}, {B(1003)}},
      {"Patterns clicked on many rows",
       {B(1005), P(500, 34), P(500, 363), P(500, 160), P(500, 200), E(), P(500, 100)},
       {B(1005), P(500, 100)}},
      {"Skipping Habit Table through numbers and spans",
       Then({B(1008)}, Then(Times(12, B(1016)), {M(106), M(101), M(105), M(103), B(1015)})),
       {B(1008), M(103)},
       [](AppState& s) { s.TestedNumber = 12; }},
      {"Random Generator pressed again and again",
       Then({B(1009)}, Times(5, B(1019))),
       {B(1009)},
       [](AppState& s) {
         s.RandomSet = MakeRandomSet(TimeOfDay{12, 34, 56, 78});
       }},
      {"Frequency Chart date stepped back and forth",
       {B(1004), B(1021), B(1021), B(1023), B(1024), B(1022), B(1025), B(1026), B(1021)},
       {B(1004), B(1021)}},
      {"Frequency Chart reopened at another date",
       {B(1004), B(1023), B(1020), B(1017), B(1024), B(1021), B(1020), E()},
       {B(1004), B(1021), B(1020)}},
      {"Trend Graph through numbers",
       Then({B(1007), B(1025), B(1024), B(1020)}, Then(Times(5, B(1016)), Times(2, B(1015)))),
       Then({B(1007), B(1025), B(1024), B(1020)}, Times(3, B(1016)))},
      // The draw's own numbers start chosen; each press toggles one.
      {"Enter New Data with numbers chosen and dropped",
       {B(1006), B(1021), B(1020), EntryCell(8), EntryCell(3), EntryCell(3), EntryCell(12),
        EntryCell(12), EntryCell(30), EntryCell(30), EntryCell(2)},
       {B(1006), B(1021), B(1020), EntryCell(8), EntryCell(2)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Shown many = Follow(c.many, nullptr);
    const Shown direct = Follow(c.direct, c.before);
    ASSERT_TRUE(many.picture == direct.picture) << "the two ways end in different pictures";
    EXPECT_EQ(many.texts, direct.texts);
    EXPECT_EQ(std::adjacent_find(many.texts.begin(), many.texts.end()), many.texts.end())
        << "a text is listed twice";
  }
}

}  // namespace
