#pragma once

// Q(a, x) = Γ(a, x) / Γ(a) for a > 0 and x ≥ 0: the regularised upper
// incomplete gamma function. NaN for arguments outside that range.
double RegularisedUpperGamma(double a, double x);

// The chance that a chi-square variable of `degrees` degrees of freedom
// (at least 1) is `statistic` or more.
double ChiSquarePValue(double statistic, int degrees);
