#include "analysis/ChiSquare.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Reference {
  int degrees;
  double statistic;
  double pValue;
};

// Worked out independently of the series and the continued fraction, from the
// closed forms: for even degrees e^(-x/2) times a finite Poisson sum, for odd
// degrees erfc(sqrt(x/2)) plus a finite sum; the 0.05 rows are the critical
// values of the printed tables.
constexpr Reference References[] = {
    {1, 0.5, 0.4795001221869535},     {1, 3.841458820694124, 0.05},
    {1, 10, 0.0015654022580025488},   {2, 4, 0.1353352832366127},
    {3, 7.814727903251178, 0.05},     {4, 1, 0.9097959895689501},
    {6, 0.1, 0.9999799325063756},     {10, 18.307038053275146, 0.05},
    {29, 10, 0.9995994826934557},     {29, 29, 0.46506624123787876},
    {29, 42.55696780429269, 0.05},    {29, 60, 0.0006176559733061999},
    {29, 100, 9.783455552333253e-10}, {29, 200, 1.8591110902283444e-27},
};

TEST(ChiSquarePValue, AgreesWithTheClosedFormsOnBothSidesOfTheSwitch) {
  for (const Reference& r : References) {
    SCOPED_TRACE(testing::Message() << r.degrees << " degrees, statistic " << r.statistic);
    const double p = ChiSquarePValue(r.statistic, r.degrees);
    // Far better than the six significant digits a report needs, tiny values included.
    EXPECT_NEAR(p, r.pValue, r.pValue * 1e-10);
  }
}

TEST(ChiSquarePValue, IsOneForAStatisticOfZeroAndNothingWithoutDegreesOfFreedom) {
  EXPECT_EQ(ChiSquarePValue(0, 29), 1.0);
  EXPECT_EQ(ChiSquarePValue(0, 1), 1.0);
  EXPECT_TRUE(std::isnan(ChiSquarePValue(3, 0)));
}

TEST(RegularisedUpperGamma, MeetsItsKnownValuesAndRefusesWhatItIsNotDefinedFor) {
  // Q(1, x) = e^-x and Q(1/2, x) = erfc(sqrt x).
  for (double x : {0.01, 0.7, 1.5, 3.0, 25.0})
    EXPECT_NEAR(RegularisedUpperGamma(1, x), std::exp(-x), std::exp(-x) * 1e-12) << x;
  for (double x : {0.01, 0.7, 1.5, 3.0, 25.0})
    EXPECT_NEAR(RegularisedUpperGamma(0.5, x), std::erfc(std::sqrt(x)),
                std::erfc(std::sqrt(x)) * 1e-10)
        << x;
  EXPECT_EQ(RegularisedUpperGamma(14.5, 0), 1.0);
  EXPECT_EQ(RegularisedUpperGamma(14.5, INFINITY), 0.0);
  EXPECT_TRUE(std::isnan(RegularisedUpperGamma(0, 1)));
  EXPECT_TRUE(std::isnan(RegularisedUpperGamma(2, -1)));
  EXPECT_TRUE(std::isnan(RegularisedUpperGamma(NAN, 1)));
}

}  // namespace
