#include "analysis/ChiSquare.h"

#include <cmath>
#include <limits>

namespace {

constexpr double Epsilon = 1e-15;
constexpr double Tiny = 1e-300;
constexpr int MaxTerms = 100000;

// x^a e^-x / Γ(a), the factor both expansions share, taken through logarithms
// so that large arguments neither overflow nor underflow on the way.
double Prefactor(double a, double x) {
  return std::exp(a * std::log(x) - x - std::lgamma(a));
}

// P(a, x) by its power series; converges quickly for x < a + 1.
double LowerBySeries(double a, double x) {
  double term = 1.0 / a;
  double sum = term;
  for (int n = 1; n < MaxTerms; ++n) {
    term *= x / (a + n);
    sum += term;
    if (std::fabs(term) < std::fabs(sum) * Epsilon) break;
  }
  return sum * Prefactor(a, x);
}

// Q(a, x) by its continued fraction, evaluated with the modified Lentz method;
// converges quickly for x ≥ a + 1, where the series would need many terms.
double UpperByContinuedFraction(double a, double x) {
  double b = x + 1.0 - a;
  double c = 1.0 / Tiny;
  double d = 1.0 / b;
  double h = d;
  for (int i = 1; i < MaxTerms; ++i) {
    const double an = -i * (i - a);
    b += 2.0;
    d = an * d + b;
    if (std::fabs(d) < Tiny) d = Tiny;
    c = b + an / c;
    if (std::fabs(c) < Tiny) c = Tiny;
    d = 1.0 / d;
    const double step = d * c;
    h *= step;
    if (std::fabs(step - 1.0) < Epsilon) break;
  }
  return h * Prefactor(a, x);
}

}  // namespace

double RegularisedUpperGamma(double a, double x) {
  if (!(a > 0.0) || !(x >= 0.0) || std::isinf(a)) return std::numeric_limits<double>::quiet_NaN();
  if (x == 0.0) return 1.0;
  if (std::isinf(x)) return 0.0;
  // Below a + 1 the upper part is not small, so 1 - P loses no digits.
  if (x < a + 1.0) return 1.0 - LowerBySeries(a, x);
  return UpperByContinuedFraction(a, x);
}

double ChiSquarePValue(double statistic, int degrees) {
  if (degrees < 1) return std::numeric_limits<double>::quiet_NaN();
  if (statistic <= 0.0) return 1.0;
  return RegularisedUpperGamma(0.5 * degrees, 0.5 * statistic);
}
