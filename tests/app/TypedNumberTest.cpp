#include "app/TypedNumber.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/NamedCase.h"

namespace {

// Digits, and '.' for another key or the pause, in a game of 1..largest.
std::vector<int> Type(const std::string& keys, int largest = TypedNumber::DefaultLargest) {
  TypedNumber typing;
  typing.SetLargest(largest);
  std::vector<int> numbers;
  for (const char c : keys) {
    if (c == ' ') continue;
    if (c == '.') {
      if (const std::optional<int> n = typing.End()) numbers.push_back(*n);
      continue;
    }
    for (const int n : typing.Digit(c - '0')) numbers.push_back(n);
  }
  return numbers;
}

struct TypingCase : NamedCase {
  std::string keys;
  std::vector<int> numbers;
};

class TypedNumbers : public ::testing::TestWithParam<TypingCase> {};

TEST_P(TypedNumbers, FollowOneRule) {
  EXPECT_EQ(Type(GetParam().keys), GetParam().numbers);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, TypedNumbers,
    ::testing::Values(TypingCase{{"TheExampleOfTheRule"}, "3 9 1 4 2 2 2 9", {3, 9, 14, 22, 29}},
                      TypingCase{{"FourToNineAtOnce"}, "4 9", {4, 9}},
                      TypingCase{{"ThirtyIsTheLast"}, "3 0 3 1 .", {30, 3, 1}},
                      TypingCase{{"AnotherKeyEndsAFirstDigit"}, "2 . 2", {2}},
                      TypingCase{{"ALeadingZeroWaits"}, "0 7 0 0 5", {7, 5}},
                      TypingCase{{"ALeadingZeroAloneIsNothing"}, "0 .", {}},
                      TypingCase{{"TenAndTwenty"}, "1 0 2 0", {10, 20}},
                      TypingCase{{"NothingWaitingNothingEnds"}, ". 5 .", {5}}),
    CaseName);

struct GameTypingCase : NamedCase {
  int largest;
  std::string keys;
  std::vector<int> numbers;
};

class TypedNumbersOfAGame : public ::testing::TestWithParam<GameTypingCase> {};

TEST_P(TypedNumbersOfAGame, ReachTheGamesLargestNumber) {
  EXPECT_EQ(Type(GetParam().keys, GetParam().largest), GetParam().numbers);
}

INSTANTIATE_TEST_SUITE_P(
    Games, TypedNumbersOfAGame,
    ::testing::Values(GameTypingCase{{"FortyFiveIsTheLastOf45"}, 45, "4 5 4 6 .", {45, 4, 6}},
                      GameTypingCase{{"AFourWaitsInAGameOf45"}, 45, "4 . 4 1", {4, 41}},
                      GameTypingCase{{"FiveToNineAtOnceInAGameOf45"}, 45, "5 9 3 9", {5, 9, 39}},
                      GameTypingCase{{"SeventyIsTheLastOf70"}, 70, "7 0 6 9 7 1 .", {70, 69, 7, 1}},
                      GameTypingCase{{"EightAndNineAtOnceInAGameOf70"}, 70, "8 9 5 5", {8, 9, 55}},
                      GameTypingCase{{"ASixWaitsInAGameOf69"}, 69, "6 . 6 9 7 0", {6, 69, 7}},
                      GameTypingCase{
                          {"ADigitAboveASmallGameTypesNothing"}, 8, "9 0 9 8 1", {8, 1}}),
    CaseName);

TEST(TypedNumber, SaysWhetherADigitWaits) {
  TypedNumber typing;
  EXPECT_FALSE(typing.Waiting());
  typing.Digit(1);
  EXPECT_TRUE(typing.Waiting());
  typing.Digit(2);
  EXPECT_FALSE(typing.Waiting());
  typing.Digit(0);
  EXPECT_TRUE(typing.Waiting());
  EXPECT_EQ(typing.End(), std::nullopt);
  EXPECT_FALSE(typing.Waiting());
}

}  // namespace
