#include "analysis/BatteryStatistics.h"

#include <cmath>

#include "analysis/FrequencyCounts.h"
#include "analysis/RandomnessTest.h"
#include "analysis/SumLaw.h"

namespace {

// Gaps up to this long get a class of their own entry; longer ones the last class.
constexpr int LongestClassedGap = 4096;

// Consecutive values pooled into classes of about equal chance: a class closes
// once the chance so far reaches its share; the last class takes the rest.
void Pool(const std::vector<double>& chance, std::vector<int>& classOf,
          std::vector<double>& classChance) {
  classOf.assign(chance.size(), 0);
  classChance.assign(BatteryStatistics::Classes, 0.0);
  double sum = 0;
  int open = 0;
  for (std::size_t v = 0; v < chance.size(); ++v) {
    classOf[v] = open;
    classChance[static_cast<std::size_t>(open)] += chance[v];
    sum += chance[v];
    if (open + 1 < BatteryStatistics::Classes && sum >= (open + 1.0) / BatteryStatistics::Classes)
      ++open;
  }
  classChance.resize(static_cast<std::size_t>(open) + 1);
  // A last class left empty by rounding is no class.
  if (classChance.back() <= 0 && classChance.size() > 1) {
    classChance.pop_back();
    for (int& c : classOf) c = std::min(c, static_cast<int>(classChance.size()) - 1);
  }
}

double Pearson(const int* observed, const std::vector<double>& chance, double total) {
  if (total <= 0) return 0.0;
  double sum = 0;
  for (std::size_t c = 0; c < chance.size(); ++c) {
    const double expected = total * chance[c];
    const double difference = observed[c] - expected;
    sum += difference * difference / expected;
  }
  return sum;
}

}  // namespace

BatteryStatistics::BatteryStatistics(int k, int n)
    : k_(k), n_(n), pairCounts_(static_cast<std::size_t>((n + 1) * (n + 1)), 0) {
  const SumLaw sums(k, n);
  smallestSum_ = sums.Smallest();
  std::vector<double> chance;
  for (int s = sums.Smallest(); s <= sums.Largest(); ++s) chance.push_back(sums.Chance(s));
  Pool(chance, sumClass_, sumChance_);

  const double p = static_cast<double>(k) / n;
  chance.assign(LongestClassedGap + 1, 0.0);
  for (int g = 1; g <= LongestClassedGap; ++g)
    chance[static_cast<std::size_t>(g)] = p * std::pow(1 - p, g - 1);
  Pool(chance, gapClass_, gapChance_);
  // What the table leaves out belongs to the last class.
  double kept = 0;
  for (const double c : gapChance_) kept += c;
  gapChance_.back() += 1 - kept;
}

double BatteryStatistics::Frequency(const DrawSample& sample) const {
  NumberCounts counts{};
  for (const std::uint8_t number : sample.numbers) ++counts[number];
  return ScaledPearson(counts, sample.draws, k_, n_);
}

double BatteryStatistics::Pairs(const DrawSample& sample) {
  const int stride = n_ + 1;
  double squares = 0;
  for (int d = 0; d < sample.draws; ++d) {
    const std::uint8_t* drawing = sample.Drawing(d);
    for (int i = 0; i < k_; ++i)
      for (int j = i + 1; j < k_; ++j) {
        int& count = pairCounts_[static_cast<std::size_t>(drawing[i] * stride + drawing[j])];
        squares += 2.0 * count + 1;
        ++count;
      }
  }
  for (int d = 0; d < sample.draws; ++d) {
    const std::uint8_t* drawing = sample.Drawing(d);
    for (int i = 0; i < k_; ++i)
      for (int j = i + 1; j < k_; ++j)
        pairCounts_[static_cast<std::size_t>(drawing[i] * stride + drawing[j])] = 0;
  }
  const double pairs = n_ * (n_ - 1) / 2.0;
  const double total = sample.draws * (k_ * (k_ - 1) / 2.0);
  if (total <= 0) return 0.0;
  const double expected = total / pairs;
  // The sum of (c - e)^2 / e over every pair, from the sum of c^2.
  return squares / expected - 2 * total + pairs * expected;
}

double BatteryStatistics::Gaps(const DrawSample& sample) const {
  std::array<int, MaxNumber + 1> last{};
  last.fill(-1);
  std::array<int, Classes> observed{};
  int gaps = 0;
  for (int d = 0; d < sample.draws; ++d) {
    const std::uint8_t* drawing = sample.Drawing(d);
    for (int i = 0; i < k_; ++i) {
      int& seen = last[drawing[i]];
      if (seen >= 0) {
        const int gap = std::min(d - seen, LongestClassedGap);
        ++observed[static_cast<std::size_t>(gapClass_[static_cast<std::size_t>(gap)])];
        ++gaps;
      }
      seen = d;
    }
  }
  return Pearson(observed.data(), gapChance_, gaps);
}

double BatteryStatistics::Sums(const DrawSample& sample) const {
  std::array<int, Classes> observed{};
  for (int d = 0; d < sample.draws; ++d) {
    const std::uint8_t* drawing = sample.Drawing(d);
    int sum = 0;
    for (int i = 0; i < k_; ++i) sum += drawing[i];
    ++observed[static_cast<std::size_t>(sumClass_[static_cast<std::size_t>(sum - smallestSum_)])];
  }
  return Pearson(observed.data(), sumChance_, sample.draws);
}
