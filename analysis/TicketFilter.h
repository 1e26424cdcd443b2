#pragma once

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

// Whether the ticket (ascending numbers of 1..highest) passes every part of the
// filter but `notDrawn`, which needs the history.
bool PassesFilter(const TicketFilter& filter, std::span<const std::uint8_t> ticket, int highest);
