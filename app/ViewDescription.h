#pragma once

#include <string>
#include <string_view>

struct AppState;

// What view `viewState` (0 the main window), titled `title`, shows now, in
// words for a screen reader, for example "Regression Analyzer, number 27: in
// the past 200 draws drawn 46 times, expected 33.3; regression factor -0.13,
// correlation -0.0183. ...". Its figures are those of ViewReport.
std::string DescribeView(const AppState& state, int viewState, std::string_view title);
