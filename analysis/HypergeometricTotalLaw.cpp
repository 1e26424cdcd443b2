#include "analysis/HypergeometricTotalLaw.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "analysis/MatchOdds.h"

namespace {

// Chances below this are dropped from both ends of a law as it grows: they
// change no tail by a figure a double can show beside 1, and without them the
// law stays a few dozen standard deviations wide instead of k x D.
constexpr double Negligible = 1e-300;

// The laws made are kept, for the program's run, up to this many.
constexpr std::size_t KeptLaws = 16;

struct Law {
  int offset = 0;  // the smallest total kept
  std::vector<double> chance;
};

Law Trimmed(int offset, std::vector<double> chance) {
  std::size_t from = 0;
  while (from + 1 < chance.size() && chance[from] < Negligible) ++from;
  std::size_t to = chance.size();
  while (to > from + 1 && chance[to - 1] < Negligible) --to;
  return {offset + static_cast<int>(from),
          std::vector<double>(chance.begin() + static_cast<std::ptrdiff_t>(from),
                              chance.begin() + static_cast<std::ptrdiff_t>(to))};
}

// GCC on x86-64 makes a copy for each width of vector and picks one at start;
// elsewhere the one copy is the compiler's.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define WIDE_PRODUCTS                                         \
  __attribute__((target_clones("avx512f", "avx2", "default"), \
                 optimize("fp-contract=off", "vect-cost-model=dynamic")))
#else
#define WIDE_PRODUCTS
#endif

// Every sum[i + j] += a[i] x b[j], for i in turn: the same additions in the same
// order on every processor, as many at a time as it has room for. The product is
// rounded before the sum, never fused with it, so that the figures are the same
// to the last bit everywhere.
WIDE_PRODUCTS void AddProducts(const double* a, std::size_t aSize, const double* __restrict b,
                               std::size_t bSize, double* __restrict sum) {
  for (std::size_t i = 0; i < aSize; ++i) {
    const double p = a[i];
    double* out = sum + i;
    for (std::size_t j = 0; j < bSize; ++j) out[j] += p * b[j];
  }
}

Law Convolve(const Law& a, const Law& b) {
  std::vector<double> sum(a.chance.size() + b.chance.size() - 1, 0.0);
  AddProducts(a.chance.data(), a.chance.size(), b.chance.data(), b.chance.size(), sum.data());
  return Trimmed(a.offset + b.offset, std::move(sum));
}

// One drawing's law to the power `drawings` by repeated squaring: the laws
// convolved are few and, trimmed, narrow, so a long history costs little.
Law TotalLaw(int drawings, int k, int n, int marked) {
  Law one;
  for (int j = 0; j <= k; ++j)
    one.chance.push_back(static_cast<double>(Choose(marked, j) * Choose(n - marked, k - j)) /
                         static_cast<double>(Choose(n, k)));
  one = Trimmed(0, std::move(one.chance));
  Law total{0, {1.0}};
  for (int left = drawings; left > 0; left >>= 1) {
    if (left & 1) total = Convolve(total, one);
    if (left > 1) one = Convolve(one, one);
  }
  return total;
}

}  // namespace

struct HypergeometricTotalLaw::Tables {
  int offset = 0;
  std::vector<double> probability;  // entry t: P(T = offset + t)
  std::vector<double> atLeast;      // entry t: P(T >= offset + t)
  std::vector<double> atMost;       // entry t: P(T <= offset + t)
};

HypergeometricTotalLaw::HypergeometricTotalLaw(int drawings, int k, int n, int marked) {
  static std::mutex guard;
  static std::map<std::tuple<int, int, int, int>, std::shared_ptr<const Tables>> made;
  const std::lock_guard lock(guard);
  auto& entry = made[{drawings, k, n, marked}];
  if (!entry) {
    if (made.size() > KeptLaws) {
      const auto key = std::make_tuple(drawings, k, n, marked);
      for (auto it = made.begin(); it != made.end();)
        it = it->first == key ? std::next(it) : made.erase(it);
    }
    Law law = TotalLaw(drawings, k, n, marked);
    auto tables = std::make_shared<Tables>();
    tables->offset = law.offset;
    tables->probability = std::move(law.chance);
    const std::size_t size = tables->probability.size();
    tables->atLeast.assign(size + 1, 0.0);
    for (std::size_t t = size; t-- > 0;)
      tables->atLeast[t] = tables->atLeast[t + 1] + tables->probability[t];
    tables->atMost.assign(size, 0.0);
    double sum = 0;
    for (std::size_t t = 0; t < size; ++t) tables->atMost[t] = sum += tables->probability[t];
    entry = tables;
    tables_ = tables;
  } else {
    tables_ = entry;
  }
}

int HypergeometricTotalLaw::Largest() const {
  return tables_->offset + static_cast<int>(tables_->probability.size()) - 1;
}

double HypergeometricTotalLaw::Exactly(int total) const {
  if (total < tables_->offset || total > Largest()) return 0.0;
  return tables_->probability[static_cast<std::size_t>(total - tables_->offset)];
}

double HypergeometricTotalLaw::AtLeast(int total) const {
  if (total <= tables_->offset) return 1.0;
  if (total > Largest()) return 0.0;
  return std::min(1.0, tables_->atLeast[static_cast<std::size_t>(total - tables_->offset)]);
}

double HypergeometricTotalLaw::AtMost(int total) const {
  if (total < tables_->offset) return 0.0;
  if (total >= Largest()) return 1.0;
  return std::min(1.0, tables_->atMost[static_cast<std::size_t>(total - tables_->offset)]);
}
