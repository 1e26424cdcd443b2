#pragma once

#include <QString>

#include "analysis/LongestAbsence.h"
#include "analysis/RandomnessBattery.h"

// The words of the randomness tests: one plain sentence for each test, one for
// them all and one for the longest absence.
namespace BatteryTexts {

// "How often each number came", for a game of k of 1..N.
QString WhatItTests(BatteryTest test, int n);
// "How often each number came is consistent with a fair draw (p = 0.41)."
QString TestSentence(BatteryTest test, const TestOutcome& outcome, int n);
// "All seven tests are consistent with a fair draw (Holm-adjusted p = 0.62)."
QString GlobalSentence(const BatteryVerdict& verdict);
// "Number 17 has stayed away longest, 23 draws: among 30 numbers, an absence this long
// happens in 64% of fair histories."
QString AbsenceSentence(const LongestAbsence& absence, int n);

}  // namespace BatteryTexts
