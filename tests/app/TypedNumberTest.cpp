#include "app/TypedNumber.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/NamedCase.h"

namespace {

// Digits, and '.' for another key or the pause.
std::vector<int> Type(const std::string& keys) {
  TypedNumber typing;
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
