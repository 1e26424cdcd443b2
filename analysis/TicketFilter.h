#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "history/Draw.h"

// Both ends counted.
struct FilterRange {
  int low = 0;
  int high = 0;

  constexpr bool Holds(int value) const { return value >= low && value <= high; }
};

// What a ticket of k numbers of 1..N must be to pass; an unset part passes everything.
struct TicketFilter {
  std::optional<FilterRange> sum;
  std::optional<FilterRange> odd;
  std::optional<FilterRange> high;         // numbers above N/2 (N/2 rounded down)
  std::optional<FilterRange> consecutive;  // pairs n, n + 1 on the ticket
  // At most this many numbers of one group of ten: 1..10, 11..20, 21..30, ...
  std::optional<int> decades;
  std::vector<int> include;  // every one of them on the ticket
  std::vector<int> exclude;  // none of them
  bool notDrawn = false;     // no set the history ever drew
};

// The group of ten a number belongs to: 0 for 1..10, 1 for 11..20, ...
constexpr int DecadeOf(int number) {
  return (number - 1) / 10;
}

// What a ticket's numbers, taken in ascending order, add up to for the parts
// of a filter that count.
struct FilterTally {
  int sum = 0;
  int odd = 0;
  int high = 0;
  int consecutive = 0;
  int inDecade = 0;  // of the last number's group of ten, in a row up to it
  int mostInDecade = 0;

  // Adds n, the number after `previous` (none when `first`) on a ticket of 1..highest.
  constexpr void Add(int n, int previous, bool first, int highest) {
    sum += n;
    odd += n % 2;
    high += n > highest / 2;
    const bool follows = !first && n == previous + 1;
    consecutive += follows;
    inDecade = !first && DecadeOf(n) == DecadeOf(previous) ? inDecade + 1 : 1;
    mostInDecade = std::max(mostInDecade, inDecade);
  }

  // Whether the sum, the odd, high and consecutive counts are within the filter's ranges.
  constexpr bool InRanges(const TicketFilter& filter) const {
    return (!filter.sum || filter.sum->Holds(sum)) && (!filter.odd || filter.odd->Holds(odd)) &&
           (!filter.high || filter.high->Holds(high)) &&
           (!filter.consecutive || filter.consecutive->Holds(consecutive));
  }
};

// Whether the ticket (ascending numbers of 1..highest) passes every part of the
// filter but `notDrawn`, which needs the history.
bool PassesFilter(const TicketFilter& filter, std::span<const std::uint8_t> ticket, int highest);
