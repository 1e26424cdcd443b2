#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "analysis/TicketFilter.h"
#include "history/Draw.h"

// Every set of k numbers of 1..N, each checked against a filter, in
// lexicographic order: how many pass, the first of them, and how many of the
// history's drawings would have passed.
struct TicketFilterScan {
  std::int64_t sets = 0;  // C(N, k)
  std::int64_t passing = 0;
  std::vector<Draw> first;   // the first `limit` passing sets
  std::vector<Draw> picked;  // the passing sets at the places asked for
  int historyDrawings = 0;
  int historyPassing = 0;
};

// `drawn` are the history's drawings; `places` ascending places among the passing sets.
TicketFilterScan ScanTickets(const TicketFilter& filter, int k, int highest,
                             std::span<const Draw> drawn, std::size_t limit,
                             std::span<const std::int64_t> places = {});

// `count` different passing sets picked at random (all of them if fewer pass),
// in lexicographic order; the same seed picks the same sets with every library.
std::vector<Draw> PickPassingSets(const TicketFilter& filter, int k, int highest,
                                  std::span<const Draw> drawn, int count, std::uint32_t seed);
