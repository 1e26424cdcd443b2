#include "analysis/TestOutcome.h"

#include <algorithm>

std::string_view NameOf(PValueMethod method) {
  switch (method) {
    case PValueMethod::Exact:
      return "exact";
    case PValueMethod::Simulated:
      return "simulated";
    case PValueMethod::Asymptotic:
      break;
  }
  return "asymptotic";
}

double TestOutcome::Randomised(double u) const {
  const double upper = beyond + u * equal;
  if (!twoSided) return upper;
  return std::min(1.0, 2 * std::min(upper, 1 - upper));
}
