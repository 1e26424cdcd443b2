#pragma once

#include <vector>

// A statistic's law under fair draws, as the sorted values of simulated fair
// histories.
class NullDistribution {
 public:
  NullDistribution() = default;
  explicit NullDistribution(std::vector<double> values);

  int Size() const { return static_cast<int>(values_.size()); }
  // With the history seen counted among the M simulated ones: (1 + those at least
  // as large) / (M + 1), never 0, and the shares beyond and equal that go with it.
  struct Tail {
    double pValue;
    double beyond;
    double equal;
  };
  Tail UpperTail(double statistic) const;

 private:
  std::vector<double> values_;
};
