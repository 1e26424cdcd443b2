#pragma once

#include <memory>
#include <vector>

// The exact law of T = X1 + ... + XD, D independent counts each of the
// `marked` numbers among k drawn of 1..N: hypergeometric, P(X = j) =
// C(marked, j) C(N - marked, k - j) / C(N, k). The numbers a ticket of k
// matches in a drawing have this law with marked = k. The law of T is the
// D-fold convolution of one drawing's law, worked out term by term (by repeated
// squaring); the laws made are kept for the program's run, a few at a time.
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
  struct Tables;
  std::shared_ptr<const Tables> tables_;
};
