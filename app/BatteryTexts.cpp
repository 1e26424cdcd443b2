#include "app/BatteryTexts.h"

#include <QStringList>

#include <array>

#include "app/ToolTexts.h"

namespace BatteryTexts {

namespace {

constexpr double Significance = 0.05;
constexpr double Overwhelming = 0.001;

struct TestWords {
  BatteryTest test;
  const char* what;  // %1: N / 2
};
constexpr TestWords Words[] = {
    {BatteryTest::Frequency, "How often each number came"},
    {BatteryTest::Pairs, "How often each pair of numbers came together"},
    {BatteryTest::Gaps, "How long each number stayed away between its drawings"},
    {BatteryTest::Sums, "How the sums of the drawings' numbers spread"},
    {BatteryTest::Parity, "How many odd numbers the drawings held"},
    {BatteryTest::LowHigh, "How many numbers above %1 the drawings held"},
    {BatteryTest::Consecutive, "How many drawings held two consecutive numbers"},
};

QString Verdict(double p) {
  if (p >= Significance) return "is consistent with a fair draw";
  if (p >= Overwhelming)
    return "is less like a fair draw than chance usually gives, though one test in twenty "
           "comes out like this by chance alone";
  return "is far from what a fair draw gives";
}

}  // namespace

QString WhatItTests(BatteryTest test, int n) {
  for (const TestWords& words : Words)
    if (words.test == test) return QString(words.what).replace("%1", QString::number(n / 2));
  return QString();
}

QString TestSentence(BatteryTest test, const TestOutcome& outcome, int n) {
  return QString("%1 %2 (%3).")
      .arg(WhatItTests(test, n), Verdict(outcome.pValue), ToolTexts::PValueText(outcome.pValue));
}

QString GlobalSentence(const BatteryVerdict& verdict) {
  const std::size_t m = verdict.tests.size();
  const QString p = ToolTexts::PValueText(verdict.pValue).replace("p ", "Holm-adjusted p ");
  if (verdict.pValue >= Significance) {
    if (m == 1) return QString("The test is consistent with a fair draw (%1).").arg(p);
    if (m == 2) return QString("Both tests are consistent with a fair draw (%1).").arg(p);
    return QString("All %1 tests are consistent with a fair draw (%2).")
        .arg(ToolTexts::CountWord(m), p);
  }
  QStringList failed;
  for (std::size_t t = 0; t < m; ++t)
    if (verdict.adjusted[t] < Significance)
      failed << QString::fromUtf8(verdict.tests[t].name.data(),
                                  static_cast<qsizetype>(verdict.tests[t].name.size()));
  return QString(
             "Even allowing for %1 test%2, the %3 test%4 find%5 the draws unlike a fair draw "
             "(%6): the draw may not be fair, or the history may hold mistakes.")
      .arg(ToolTexts::CountWord(m), m == 1 ? "" : "s", failed.join(" and "),
           failed.size() == 1 ? "" : "s", failed.size() == 1 ? "s" : "", p);
}

QString AbsenceSentence(const LongestAbsence& absence, int n) {
  return QString(
             "Number %1 has stayed away longest, %2 draws: among %3 numbers, an absence this "
             "long happens in %4 of fair histories.")
      .arg(absence.number)
      .arg(absence.draws)
      .arg(n)
      .arg(ToolTexts::PercentText(absence.anyNumberChance));
}

}  // namespace BatteryTexts
