#include "analysis/NullDistribution.h"

#include <algorithm>
#include <cmath>

namespace {

// Statistics that differ by rounding alone are the same statistic.
bool Same(double a, double b) {
  return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
}

}  // namespace

NullDistribution::NullDistribution(std::vector<double> values) : values_(std::move(values)) {
  std::sort(values_.begin(), values_.end());
}

NullDistribution::Tail NullDistribution::UpperTail(double statistic) const {
  const auto low = std::lower_bound(values_.begin(), values_.end(), statistic,
                                    [&](double v, double s) { return v < s && !Same(v, s); });
  const auto high = std::upper_bound(low, values_.end(), statistic,
                                     [&](double s, double v) { return s < v && !Same(v, s); });
  const double runs = static_cast<double>(values_.size()) + 1;
  const auto beyond = static_cast<double>(values_.end() - high);
  const auto equal = static_cast<double>(high - low) + 1;
  return {(beyond + equal) / runs, beyond / runs, equal / runs};
}
