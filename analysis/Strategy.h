#pragma once

#include <optional>
#include <string_view>

// The ways of picking the game's k numbers (five of the default game) that the
// program's own views suggest.
enum class Strategy {
  Hot,      // the k most drawn in the window
  Cold,     // the k least drawn in the window
  Overdue,  // the k of highest 'OVERDUE' rating over the 200 draws before
  Random,   // k at random from a seeded generator
};

struct StrategyName {
  Strategy strategy;
  std::string_view name;
};
inline constexpr StrategyName StrategyNames[] = {
    {Strategy::Hot, "hot"},
    {Strategy::Cold, "cold"},
    {Strategy::Overdue, "overdue"},
    {Strategy::Random, "random"},
};
std::optional<Strategy> StrategyNamed(std::string_view name);
std::string_view NameOf(Strategy strategy);

// How many draws before a drawing the strategy looks at: the window's size,
// but always 200 for Overdue.
int LookBack(Strategy strategy, int window);
