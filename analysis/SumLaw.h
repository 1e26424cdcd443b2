#pragma once

#include <vector>

// The exact law of the sum of a drawing's k numbers of 1..N: of the C(N, k)
// sets, how many have each sum, by the recurrence ways(j, m, s) = ways(j, m - 1, s)
// + ways(j - 1, m - 1, s - m) over sets of j numbers of 1..m.
class SumLaw {
 public:
  SumLaw(int k, int n);

  int Smallest() const { return smallest_; }  // 1 + 2 + ... + k
  int Largest() const { return largest_; }    // N + N - 1 + ... + N - k + 1
  double Chance(int sum) const;

 private:
  int smallest_;
  int largest_;
  std::vector<double> chance_;  // entry s - smallest_
};
