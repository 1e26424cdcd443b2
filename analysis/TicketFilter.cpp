#include "analysis/TicketFilter.h"

#include <algorithm>

bool PassesFilter(const TicketFilter& filter, std::span<const std::uint8_t> ticket, int highest) {
  FilterTally tally;
  for (std::size_t i = 0; i < ticket.size(); ++i)
    tally.Add(ticket[i], i > 0 ? ticket[i - 1] : 0, i == 0, highest);
  const auto holds = [](int n, std::span<const std::uint8_t> numbers) {
    return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
  };
  return tally.InRanges(filter) && (!filter.decades || tally.mostInDecade <= *filter.decades) &&
         std::all_of(filter.include.begin(), filter.include.end(),
                     [&](int n) { return holds(n, ticket); }) &&
         std::none_of(filter.exclude.begin(), filter.exclude.end(),
                      [&](int n) { return holds(n, ticket); });
}
