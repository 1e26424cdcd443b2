#include "cli/BatteryReport.h"

#include <QJsonArray>
#include <QString>

#include <vector>

#include "analysis/RandomnessBattery.h"
#include "app/BatteryTexts.h"

namespace {

constexpr const char* Help =
    "  randomness --test T  {\"Tests\": [...], \"Global\": {\"PValue\", \"Sentence\"}}: the tests "
    "of a\n"
    "              fair draw of window W, T one of them or all. Each test: Name, Statistic,\n"
    "              DegreesOfFreedom (null where the statistic follows no chi-square law),\n"
    "              PValue, Method (exact, simulated or asymptotic) and Sentence. Simulated\n"
    "              p-values count the seen history among M fair histories of as many\n"
    "              drawings from a fixed seed, (1 + as large or larger) / (M + 1), so a report\n"
    "              is the same every time (Davison and Hinkley, \"Bootstrap Methods and their\n"
    "              Application\", 1997, ch. 4). M is 20,000, fewer (never below 2,000) for a\n"
    "              history so long that as many would take long: beyond some 1,300 drawings\n"
    "              of five numbers.\n"
    "    frequency    how often each number came: the Pearson sum of the N counts scaled by\n"
    "                 (N - 1) / (N - k), chi-square with N - 1 degrees of freedom (Joe, \"Tests\n"
    "                 of uniformity for sets of lotto numbers\", Statistics & Probability\n"
    "                 Letters 16, 1993); simulated below 5 expected drawings per number.\n"
    "    pairs        how often each of the C(N, 2) pairs came together against k (k - 1) /\n"
    "                 (N (N - 1)) per drawing: the Pearson sum of the pairs, simulated, for it\n"
    "                 follows no chi-square law (Genest, Lockhart and Stephens, \"χ² and the\n"
    "                 lottery\", The Statistician 51, 2002).\n"
    "    gaps         the gaps between a number's drawings against the geometric law with\n"
    "                 p = k / N, pooled into six classes of about equal chance: a Pearson sum,\n"
    "                 simulated (the gap test of Knuth, \"The Art of Computer Programming\",\n"
    "                 vol. 2, 3.3.2).\n"
    "    sums         the sum of each drawing's numbers against its exact law (the C(N, k) sets\n"
    "                 counted by sum with a recurrence, as the coefficients of the Gaussian\n"
    "                 binomial: Andrews, \"The Theory of Partitions\", 1976, ch. 3), pooled into\n"
    "                 six classes of about equal chance: a Pearson sum, simulated.\n"
    "    parity       the odd numbers over all the drawings against the exact law of their\n"
    "                 total, each drawing's count hypergeometric (Feller, \"An Introduction to\n"
    "                 Probability Theory and Its Applications\", vol. 1, II.6); two-sided, exact.\n"
    "    low-high     the same for the numbers above N/2.\n"
    "    consecutive  the drawings holding two consecutive numbers, binomial with the exact\n"
    "                 chance 1 - C(N - k + 1, k) / C(N, k) per drawing (Kaplansky, 1943); two-\n"
    "                 sided, exact.\n"
    "    Global       PValue is the smallest Holm-adjusted p-value of the tests run (Holm, \"A\n"
    "                 simple sequentially rejective multiple test procedure\", Scandinavian\n"
    "                 Journal of Statistics 6, 1979), and Sentence the verdict.\n";

QString Name(std::string_view name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

QJsonObject BatteryReport(const ReportInput& input) {
  std::vector<BatteryTest> tests;
  for (const BatteryTestName& entry : BatteryTests)
    if (input.test == "all" || input.test == entry.name) tests.push_back(entry.test);
  const DrawSample sample = SampleOfWindow(*input.history, input.window);
  const BatteryVerdict verdict = RunBattery(sample, tests);
  QJsonArray results;
  for (std::size_t t = 0; t < tests.size(); ++t) {
    const TestOutcome& outcome = verdict.tests[t];
    results.append(QJsonObject{
        {"Name", Name(outcome.name)},
        {"Statistic", outcome.statistic},
        {"DegreesOfFreedom",
         outcome.degreesOfFreedom ? QJsonValue(*outcome.degreesOfFreedom) : QJsonValue()},
        {"PValue", outcome.pValue},
        {"Method", Name(NameOf(outcome.method))},
        {"Sentence", BatteryTexts::TestSentence(tests[t], outcome, sample.n)}});
  }
  return {{"Tests", results},
          {"Global", QJsonObject{{"PValue", verdict.pValue},
                                 {"Sentence", BatteryTexts::GlobalSentence(verdict)}}}};
}

const char* BatteryReportHelp() {
  return Help;
}
