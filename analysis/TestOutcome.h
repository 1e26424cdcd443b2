#pragma once

#include <optional>
#include <string_view>

// How a p-value was found.
enum class PValueMethod { Exact, Simulated, Asymptotic };

std::string_view NameOf(PValueMethod method);  // "exact", "simulated", "asymptotic"

// One test of a fair draw: its statistic and its p-value.
struct TestOutcome {
  std::string_view name;
  double statistic = 0;
  std::optional<int> degreesOfFreedom;  // none where the statistic follows no chi-square law
  double pValue = 1;
  PValueMethod method = PValueMethod::Exact;
  // The chance, under a fair draw, of a statistic beyond the one seen and of one
  // equal to it (for a simulation, their shares of the simulated histories and the
  // one seen); two-sided tests double the smaller tail.
  double beyond = 0;
  double equal = 0;
  bool twoSided = false;

  // The p-value with ties split at random by u in [0, 1): exactly uniform under
  // a fair draw however discrete the statistic, which is what calibration checks.
  double Randomised(double u) const;
};
