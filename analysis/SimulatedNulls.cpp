#include "analysis/SimulatedNulls.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "analysis/BatteryStatistics.h"
#include "analysis/FairDraws.h"

namespace {

constexpr std::uint32_t SimulationSeed = 2002;

SimulatedNulls Simulate(int k, int n, int draws, int simulations) {
  BatteryStatistics statistics(k, n);
  FairDraws fair(k, n, SimulationSeed);
  DrawSample sample;
  std::vector<double> frequency, pairs, gaps, sums;
  for (auto* values : {&frequency, &pairs, &gaps, &sums})
    values->reserve(static_cast<std::size_t>(simulations));
  for (int run = 0; run < simulations; ++run) {
    fair.Fill(sample, draws);
    frequency.push_back(statistics.Frequency(sample));
    pairs.push_back(statistics.Pairs(sample));
    gaps.push_back(statistics.Gaps(sample));
    sums.push_back(statistics.Sums(sample));
  }
  return {NullDistribution(std::move(frequency)), NullDistribution(std::move(pairs)),
          NullDistribution(std::move(gaps)), NullDistribution(std::move(sums))};
}

}  // namespace

int SimulationsFor(int k, int draws) {
  constexpr double Budget = 4e8;
  const double perHistory = static_cast<double>(std::max(draws, 1)) * (k + k * (k - 1) / 2);
  return static_cast<int>(std::clamp(Budget / perHistory, static_cast<double>(FewestSimulations),
                                     static_cast<double>(DefaultSimulations)));
}

const SimulatedNulls& SimulatedNullsOf(int k, int n, int draws, int simulations) {
  static std::mutex guard;
  static std::map<std::tuple<int, int, int, int>, std::unique_ptr<SimulatedNulls>> made;
  const std::lock_guard lock(guard);
  auto& entry = made[{k, n, draws, simulations}];
  if (!entry) entry = std::make_unique<SimulatedNulls>(Simulate(k, n, draws, simulations));
  return *entry;
}
