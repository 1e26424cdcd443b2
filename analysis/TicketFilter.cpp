#include "analysis/TicketFilter.h"

#include <algorithm>

bool PassesFilter(const TicketFilter& filter, std::span<const std::uint8_t> ticket, int highest) {
  int sum = 0;
  int odd = 0;
  int high = 0;
  int consecutive = 0;
  int inDecade = 0;
  int mostInDecade = 0;
  for (std::size_t i = 0; i < ticket.size(); ++i) {
    const int n = ticket[i];
    sum += n;
    odd += n % 2;
    high += n > highest / 2;
    const bool follows = i > 0 && n == ticket[i - 1] + 1;
    consecutive += follows;
    inDecade = i > 0 && DecadeOf(n) == DecadeOf(ticket[i - 1]) ? inDecade + 1 : 1;
    mostInDecade = std::max(mostInDecade, inDecade);
  }
  const auto holds = [](int n, std::span<const std::uint8_t> numbers) {
    return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
  };
  return (!filter.sum || filter.sum->Holds(sum)) && (!filter.odd || filter.odd->Holds(odd)) &&
         (!filter.high || filter.high->Holds(high)) &&
         (!filter.consecutive || filter.consecutive->Holds(consecutive)) &&
         (!filter.decades || mostInDecade <= *filter.decades) &&
         std::all_of(filter.include.begin(), filter.include.end(),
                     [&](int n) { return holds(n, ticket); }) &&
         std::none_of(filter.exclude.begin(), filter.exclude.end(),
                      [&](int n) { return holds(n, ticket); });
}
