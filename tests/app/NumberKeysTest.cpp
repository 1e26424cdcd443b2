#include "app/NumberKeys.h"

#include <gtest/gtest.h>

#include <vector>

#include "window/OneShotTimer.h"

namespace {

struct Keys {
  OneShotTimer pause{false, 1000};
  std::vector<int> chosen;
  int largest = 45;
  NumberKeys keys{pause, [this](int n) { chosen.push_back(n); }, [this] { return largest; }};
};

TEST(NumberKeys, TypeUpToTheGamesLargestNumberAsItIsAtEachDigit) {
  Keys k;
  k.keys.Digit(4);
  EXPECT_TRUE(k.pause.Pending());
  k.keys.Digit(5);
  k.keys.Digit(5);
  EXPECT_EQ(k.chosen, (std::vector<int>{45, 5}));

  k.largest = 70;
  k.keys.Digit(7);
  k.keys.Digit(0);
  k.keys.Digit(6);
  k.pause.Elapse();
  EXPECT_EQ(k.chosen, (std::vector<int>{45, 5, 70, 6}));
  EXPECT_FALSE(k.pause.Pending());
}

TEST(NumberKeys, TypeAsInTheDefaultGameWithoutALargestNumber) {
  OneShotTimer pause{false, 1000};
  std::vector<int> chosen;
  NumberKeys keys{pause, [&](int n) { chosen.push_back(n); }};
  // 31 is beyond 30: the 3 stands alone and the 1 waits.
  for (const int digit : {4, 3, 1, 3, 2}) keys.Digit(digit);
  keys.End();
  EXPECT_EQ(chosen, (std::vector<int>{4, 3, 13, 2}));
}

}  // namespace
