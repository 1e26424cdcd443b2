#include "analysis/Strategy.h"

#include "history/DrawHistory.h"

std::optional<Strategy> StrategyNamed(std::string_view name) {
  for (const StrategyName& entry : StrategyNames)
    if (entry.name == name) return entry.strategy;
  return std::nullopt;
}

std::string_view NameOf(Strategy strategy) {
  for (const StrategyName& entry : StrategyNames)
    if (entry.strategy == strategy) return entry.name;
  return {};
}

int LookBack(Strategy strategy, int window) {
  return strategy == Strategy::Overdue ? RecentRows : WindowSize[window];
}
