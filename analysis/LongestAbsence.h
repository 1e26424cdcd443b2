#pragma once

#include "history/DrawHistory.h"

// The chance that, among the N numbers of fair drawings of k of 1..N, at least
// one has stayed away from the last `absence` drawings: the p-value of the
// longest current absence of all N, not of one number alone.
double LongestAbsenceChance(int k, int n, int absence);

// The number longest away (the smaller on a tie), how long, and both chances.
struct LongestAbsence {
  int number = 0;
  int draws = 0;
  double anyNumberChance = 1;  // LongestAbsenceChance
  double oneNumberChance = 1;  // ((N - k) / N)^draws: for one number named beforehand
};
LongestAbsence LongestCurrentAbsence(const DrawHistory& history);
