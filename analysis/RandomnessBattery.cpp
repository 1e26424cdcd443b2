#include "analysis/RandomnessBattery.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "analysis/BatteryStatistics.h"
#include "analysis/FrequencyCounts.h"
#include "analysis/HypergeometricTotalLaw.h"
#include "analysis/MatchOdds.h"
#include "analysis/RandomnessTest.h"

namespace {

TestOutcome Simulated(std::string_view name, double statistic, const NullDistribution& null) {
  const NullDistribution::Tail tail = null.UpperTail(statistic);
  TestOutcome outcome{name, statistic, std::nullopt, tail.pValue, PValueMethod::Simulated};
  outcome.beyond = tail.beyond;
  outcome.equal = tail.equal;
  return outcome;
}

// Two-sided from the chances of a total at most, exactly and at least the one seen.
TestOutcome TwoSided(std::string_view name, int total, double atMost, double exactly,
                     double atLeast) {
  TestOutcome outcome{name, static_cast<double>(total), std::nullopt,
                      std::min(1.0, 2 * std::min(atMost, atLeast)), PValueMethod::Exact};
  outcome.beyond = atLeast - exactly;
  outcome.equal = exactly;
  outcome.twoSided = true;
  return outcome;
}

TestOutcome Frequency(const DrawSample& sample, int simulations) {
  NumberCounts counts{};
  for (const std::uint8_t number : sample.numbers) ++counts[number];
  const RandomnessTest test = TestCounts(counts, sample.draws, sample.k, sample.n);
  const double expected = static_cast<double>(sample.draws) * sample.k / sample.n;
  if (expected < FewestExpectedForChiSquare) {
    TestOutcome outcome =
        Simulated("frequency", test.statistic,
                  SimulatedNullsOf(sample.k, sample.n, sample.draws, simulations).frequency);
    outcome.degreesOfFreedom = test.degreesOfFreedom;
    return outcome;
  }
  TestOutcome outcome{"frequency", test.statistic, test.degreesOfFreedom, test.pValue,
                      PValueMethod::Asymptotic};
  outcome.beyond = test.pValue;
  return outcome;
}

// The drawings' total of `marked` numbers: those for which `isMarked` holds.
template <typename IsMarked>
TestOutcome MarkedTotal(std::string_view name, const DrawSample& sample, IsMarked isMarked) {
  int marked = 0;
  for (int number = 1; number <= sample.n; ++number) marked += isMarked(number) ? 1 : 0;
  int total = 0;
  for (const std::uint8_t number : sample.numbers) total += isMarked(number) ? 1 : 0;
  const HypergeometricTotalLaw law(sample.draws, sample.k, sample.n, marked);
  return TwoSided(name, total, law.AtMost(total), law.Exactly(total), law.AtLeast(total));
}

TestOutcome Consecutive(const DrawSample& sample) {
  int holding = 0;
  for (int d = 0; d < sample.draws; ++d) {
    const std::uint8_t* drawing = sample.Drawing(d);
    for (int i = 1; i < sample.k; ++i)
      if (drawing[i] == drawing[i - 1] + 1) {
        ++holding;
        break;
      }
  }
  // Of the C(N, k) sets, C(N - k + 1, k) hold no two consecutive numbers.
  const double q = 1.0 - static_cast<double>(Choose(sample.n - sample.k + 1, sample.k)) /
                             static_cast<double>(Choose(sample.n, sample.k));
  const int d = sample.draws;
  std::vector<double> chance(static_cast<std::size_t>(d) + 1);
  for (int x = 0; x <= d; ++x)
    chance[static_cast<std::size_t>(x)] =
        std::exp(std::lgamma(d + 1.0) - std::lgamma(x + 1.0) - std::lgamma(d - x + 1.0) +
                 x * std::log(q) + (d - x) * std::log1p(-q));
  const auto at = chance.begin() + holding;
  const double atMost = std::accumulate(chance.begin(), at + 1, 0.0);
  const double atLeast = std::accumulate(at, chance.end(), 0.0);
  return TwoSided("consecutive", holding, std::min(1.0, atMost), *at, std::min(1.0, atLeast));
}

}  // namespace

std::optional<BatteryTest> BatteryTestNamed(std::string_view name) {
  for (const BatteryTestName& entry : BatteryTests)
    if (entry.name == name) return entry.test;
  return std::nullopt;
}

std::vector<BatteryTest> AllBatteryTests() {
  std::vector<BatteryTest> tests;
  for (const BatteryTestName& entry : BatteryTests) tests.push_back(entry.test);
  return tests;
}

namespace {

// `statistics` of the sample's k and N, made once for a whole battery.
TestOutcome RunOneTest(BatteryTest test, const DrawSample& sample, int simulations,
                       BatteryStatistics& statistics) {
  std::string_view name;
  for (const BatteryTestName& entry : BatteryTests)
    if (entry.test == test) name = entry.name;
  if (simulations <= 0) simulations = SimulationsFor(sample.k, sample.draws);
  if (sample.draws == 0) {
    TestOutcome none{name, 0, std::nullopt, 1, PValueMethod::Exact};
    none.equal = 1;
    return none;
  }
  switch (test) {
    case BatteryTest::Frequency:
      return Frequency(sample, simulations);
    case BatteryTest::Pairs:
    case BatteryTest::Gaps:
    case BatteryTest::Sums:
      break;
    case BatteryTest::Parity:
      return MarkedTotal(name, sample, [](int number) { return number % 2 == 1; });
    case BatteryTest::LowHigh:
      return MarkedTotal(name, sample, [&](int number) { return 2 * number > sample.n; });
    case BatteryTest::Consecutive:
      return Consecutive(sample);
  }
  const SimulatedNulls& nulls = SimulatedNullsOf(sample.k, sample.n, sample.draws, simulations);
  if (test == BatteryTest::Pairs) return Simulated(name, statistics.Pairs(sample), nulls.pairs);
  if (test == BatteryTest::Gaps) return Simulated(name, statistics.Gaps(sample), nulls.gaps);
  return Simulated(name, statistics.Sums(sample), nulls.sums);
}

}  // namespace

TestOutcome RunBatteryTest(BatteryTest test, const DrawSample& sample, int simulations) {
  BatteryStatistics statistics(sample.k, sample.n);
  return RunOneTest(test, sample, simulations, statistics);
}

BatteryVerdict HolmVerdict(std::vector<TestOutcome> tests) {
  BatteryVerdict verdict;
  verdict.tests = std::move(tests);
  const std::size_t m = verdict.tests.size();
  verdict.adjusted.assign(m, 1.0);
  std::vector<std::size_t> order(m);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return verdict.tests[a].pValue < verdict.tests[b].pValue;
  });
  double running = 0;
  for (std::size_t rank = 0; rank < m; ++rank) {
    const double scaled = static_cast<double>(m - rank) * verdict.tests[order[rank]].pValue;
    running = std::max(running, std::min(1.0, scaled));
    verdict.adjusted[order[rank]] = running;
  }
  if (m > 0) verdict.pValue = *std::min_element(verdict.adjusted.begin(), verdict.adjusted.end());
  return verdict;
}

BatteryVerdict RunBattery(const DrawSample& sample, std::span<const BatteryTest> tests,
                          int simulations) {
  std::vector<TestOutcome> outcomes;
  BatteryStatistics statistics(sample.k, sample.n);
  for (const BatteryTest test : tests)
    outcomes.push_back(RunOneTest(test, sample, simulations, statistics));
  return HolmVerdict(std::move(outcomes));
}
