#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/WheelGuarantee.h"
#include "history/Draw.h"

// Tickets of k of the chosen numbers that keep a guarantee, checked against
// every `ifDrawn`-set of the chosen numbers before they are handed out.
struct Wheel {
  std::vector<int> numbers;  // ascending
  WheelGuarantee guarantee;
  std::vector<Draw> tickets;  // each k ascending numbers
  std::int64_t lowerBound = 0;
  bool verified = false;
  std::string method;
};

struct WheelRequest {
  std::vector<int> numbers;  // the chosen numbers, different, of 1..highest
  int k = 5;
  int highest = 30;
  WheelGuarantee guarantee;
  std::uint32_t seed = 1;
  std::int64_t work = 100'000'000;  // M-sets looked at by the search, at most
};

// What is wrong with the request, in words; nothing when a wheel can be made.
std::optional<std::string> WheelProblem(const WheelRequest& request);

// Told the tickets of the best wheel so far; false stops the search, which then
// hands out that wheel. Same request, same wheel.
using WheelProgress = std::function<bool(std::size_t tickets)>;
// The request must have no WheelProblem. Empty only if the tickets failed their
// check, which a wheel never shown is the guard against.
std::optional<Wheel> MakeWheel(const WheelRequest& request, const WheelProgress& progress = {});

// The ticket's numbers among `numbers` (ascending) as bits: bit i for numbers[i].
std::uint64_t MaskOf(const Draw& ticket, const std::vector<int>& numbers);

// Whether every `ifDrawn`-set of the numbers meets some ticket in `matched` numbers or more.
bool KeepsGuarantee(const std::vector<Draw>& tickets, const std::vector<int>& numbers,
                    const WheelGuarantee& guarantee);
