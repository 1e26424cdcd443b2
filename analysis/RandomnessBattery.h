#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "analysis/DrawSample.h"
#include "analysis/SimulatedNulls.h"
#include "analysis/TestOutcome.h"

// The tests of a fair draw, each of one way a draw could go wrong.
enum class BatteryTest { Frequency, Pairs, Gaps, Sums, Parity, LowHigh, Consecutive };

struct BatteryTestName {
  BatteryTest test;
  std::string_view name;
};
inline constexpr BatteryTestName BatteryTests[] = {
    {BatteryTest::Frequency, "frequency"},
    {BatteryTest::Pairs, "pairs"},
    {BatteryTest::Gaps, "gaps"},
    {BatteryTest::Sums, "sums"},
    {BatteryTest::Parity, "parity"},
    {BatteryTest::LowHigh, "low-high"},
    {BatteryTest::Consecutive, "consecutive"},
};
std::optional<BatteryTest> BatteryTestNamed(std::string_view name);
std::vector<BatteryTest> AllBatteryTests();  // in the table's order

// Below this many expected drawings per number the counts' chi-square law is
// too rough, and the frequency test's p-value is simulated.
inline constexpr double FewestExpectedForChiSquare = 5.0;

// One test of the drawings. Frequency: the scaled Pearson sum of the N counts, chi-square
// with N - 1 degrees of freedom (simulated below 5 expected per number). Pairs, gaps and
// sums: Pearson sums whose laws are simulated. Parity (odd numbers) and low-high (numbers
// above N/2): the total over the drawings against its exact law, two-sided. Consecutive:
// the drawings holding two consecutive numbers, binomial with the exact chance
// 1 - C(N - k + 1, k) / C(N, k), two-sided.
// `simulations` 0: SimulationsFor the sample.
TestOutcome RunBatteryTest(BatteryTest test, const DrawSample& sample, int simulations = 0);

// The tests together, with Holm's step-down adjustment for their number: the
// smallest p-value times m, the next times m - 1, ..., never decreasing.
struct BatteryVerdict {
  std::vector<TestOutcome> tests;
  std::vector<double> adjusted;  // Holm-adjusted p-value of each test, in the same order
  double pValue = 1;             // the smallest adjusted p-value: of the battery as a whole
};
BatteryVerdict HolmVerdict(std::vector<TestOutcome> tests);
BatteryVerdict RunBattery(const DrawSample& sample, std::span<const BatteryTest> tests,
                          int simulations = 0);
