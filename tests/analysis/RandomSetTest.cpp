#include "analysis/RandomSet.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/analysis/HistoryFixture.h"
#include "tests/support/NamedCase.h"

namespace {

struct KnownSetCase : NamedCase {
  TimeOfDay time;
  NumberSet expected;
};

class MakeRandomSetKnown : public testing::TestWithParam<KnownSetCase> {};

// Expected sets from an independent implementation of the Mersenne Twister
// (MT19937 seeded with the hundredths of the day, values of 0..2^32 - 16 taken
// modulo 30, plus 1), so they hold on every platform.
TEST_P(MakeRandomSetKnown, GivesTheSameSetEverywhere) {
  EXPECT_EQ(MakeRandomSet(GetParam().time), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Times, MakeRandomSetKnown,
    testing::Values(KnownSetCase{"Midnight", {0, 0, 0, 0}, {15, 10, 24, 1, 14}},
                    KnownSetCase{"Afternoon", {12, 34, 56, 78}, {8, 11, 17, 24, 6}},
                    KnownSetCase{"LastHundredth", {23, 59, 59, 99}, {27, 11, 16, 8, 19}},
                    // The fourth value drawn repeats the first (24) and is drawn again.
                    KnownSetCase{"RepeatedValueRedrawn", {8, 15, 0, 1}, {24, 19, 18, 15, 2}}),
    CaseName);

TEST(MakeRandomSet, EverySetHoldsFiveDifferentNumbersFrom1To30) {
  std::set<NumberSet> distinctSets;
  for (int hundredths = 0; hundredths < 6000; ++hundredths) {
    const TimeOfDay time{hundredths % 24, hundredths % 60, hundredths / 100, hundredths % 100};
    const NumberSet set = MakeRandomSet(time);
    const std::set<int> numbers(set.begin(), set.end());
    ASSERT_EQ(numbers.size(), 5u);
    EXPECT_GE(*numbers.begin(), 1);
    EXPECT_LE(*numbers.rbegin(), 30);
    distinctSets.insert(set);
  }
  EXPECT_GT(distinctSets.size(), 5000u);
}

TEST(MakeRandomSet, SameHundredthGivesTheSameSet) {
  const TimeOfDay time{17, 3, 21, 45};
  EXPECT_EQ(MakeRandomSet(time), MakeRandomSet(time));
  EXPECT_NE(MakeRandomSet(time), MakeRandomSet({17, 3, 21, 46}));
}

}  // namespace
