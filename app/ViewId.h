#pragma once

// The windows by the ViewState they set.
namespace ViewId {
inline constexpr int MainWindow = 0;
inline constexpr int FrequencyAnalyzer = 1;
inline constexpr int RegressionAnalyzer = 2;
inline constexpr int ConjunctionAnalyzer = 3;
inline constexpr int OverdueChart = 4;
inline constexpr int ChartSelectDate = 5;
inline constexpr int Patterns = 6;
inline constexpr int EntrySelectDate = 7;
inline constexpr int TrendSelectDate = 8;
inline constexpr int SkippingTable = 9;
inline constexpr int RandomNumbers = 10;
inline constexpr int FrequencyChart = 11;
inline constexpr int TrendGraph = 12;
inline constexpr int DataEntry = 13;
}  // namespace ViewId
