#pragma once

#include <vector>

// The exact law of T = X1 + ... + XD, D independent counts each of the
// `marked` numbers among k drawn of 1..N: hypergeometric, P(X = j) =
// C(marked, j) C(N - marked, k - j) / C(N, k). The numbers a ticket of k
// matches in a drawing have this law with marked = k. The law of T is the
// D-fold convolution of one drawing's law, worked out term by term.
class HypergeometricTotalLaw {
 public:
  HypergeometricTotalLaw(int drawings, int k, int n, int marked);

  // The largest total whose chance is not negligible (below 1e-300).
  int Largest() const;
  double Exactly(int total) const;
  // P(T >= total), summed from the top so that small tails keep their digits.
  double AtLeast(int total) const;
  // P(T <= total).
  double AtMost(int total) const;

 private:
  int offset_ = 0;                   // the smallest total kept
  std::vector<double> probability_;  // entry t: P(T = offset_ + t)
  std::vector<double> atLeast_;      // entry t: P(T >= offset_ + t)
  std::vector<double> atMost_;       // entry t: P(T <= offset_ + t)
};
