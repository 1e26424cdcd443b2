#include "analysis/CoveringSearch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace {

// Calls visit(mask) for every r-subset of the points listed, or'ed with `chosen`.
template <typename Visit>
void ForEachSubset(const int* points, int count, int r, std::uint64_t chosen, Visit& visit) {
  if (r == 0) {
    visit(chosen);
    return;
  }
  for (int i = 0; i + r <= count; ++i)
    ForEachSubset(points + i + 1, count - i - 1, r - 1, chosen | (std::uint64_t{1} << points[i]),
                  visit);
}

int PointsOf(std::uint64_t mask, int* points) {
  int count = 0;
  for (; mask != 0; mask &= mask - 1) points[count++] = std::countr_zero(mask);
  return count;
}

constexpr int MostPoints = 64;

// The points of a block in a set of M: a few at most, counted faster one by one
// than by a popcount the processor is not known to have.
int Meets(std::uint64_t common) {
  int count = 0;
  for (; common != 0; common &= common - 1) ++count;
  return count;
}

}  // namespace

CoveringSearch::CoveringSearch(const Setup& setup) : setup_(setup), generator_(setup.seed) {
  for (int n = 0; n <= setup.points; ++n) {
    choose_[n][0] = 1;
    for (int r = 1; r <= setup.ifDrawn + 1; ++r)
      choose_[n][r] = n == 0 ? 0 : choose_[n - 1][r - 1] + choose_[n - 1][r];
  }
  const std::int64_t sets = choose_[setup.points][setup.ifDrawn];
  coverCount_.assign(sets, 0);
  uncoveredPlace_.resize(sets);
  uncovered_.resize(sets);
  for (std::int64_t rank = 0; rank < sets; ++rank) {
    uncovered_[rank] = static_cast<std::int32_t>(rank);
    uncoveredPlace_[rank] = static_cast<std::int32_t>(rank);
  }
}

// A multiply and a shift on the raw 32-bit output: the same with every library.
std::uint32_t CoveringSearch::Below(std::uint32_t bound) {
  return static_cast<std::uint32_t>((std::uint64_t{generator_()} * bound) >> 32);
}

// The colexicographic rank of an M-set among all M-sets of the points.
std::int64_t CoveringSearch::RankOf(std::uint64_t set) const {
  std::int64_t rank = 0;
  int place = 1;
  for (; set != 0; set &= set - 1) rank += choose_[std::countr_zero(set)][place++];
  return rank;
}

std::uint64_t CoveringSearch::SetOfRank(std::int64_t rank) const {
  std::uint64_t set = 0;
  int point = setup_.points - 1;
  for (int place = setup_.ifDrawn; place >= 1; --place) {
    while (choose_[point][place] > rank) --point;
    rank -= choose_[point][place];
    set |= std::uint64_t{1} << point;
    --point;
  }
  return set;
}

// Swapping `out` of the block for `in` changes only the M-sets made of T - 1
// other points of the block, M - T points outside it and one of the two: with
// `out` the set loses the block, with `in` it gains it.
template <typename Visit>
void CoveringSearch::ForEachChanged(std::uint64_t block, int out, int in, Visit visit) {
  const std::uint64_t all =
      setup_.points == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << setup_.points) - 1;
  int inside[MostPoints];
  int outside[MostPoints];
  const int insideCount = PointsOf(block & ~(std::uint64_t{1} << out), inside);
  const int outsideCount = PointsOf(all & ~block & ~(std::uint64_t{1} << in), outside);
  const std::uint64_t outBit = std::uint64_t{1} << out;
  const std::uint64_t inBit = std::uint64_t{1} << in;
  auto withOutside = [&](std::uint64_t part) {
    auto whole = [&](std::uint64_t rest) { visit(RankOf(rest | outBit), RankOf(rest | inBit)); };
    ForEachSubset(outside, outsideCount, setup_.ifDrawn - setup_.matched, part, whole);
  };
  ForEachSubset(inside, insideCount, setup_.matched - 1, 0, withOutside);
  workDone_ += choose_[insideCount][setup_.matched - 1] *
               choose_[outsideCount][setup_.ifDrawn - setup_.matched];
}

void CoveringSearch::Cover(std::int64_t rank) {
  const std::int32_t place = uncoveredPlace_[rank];
  const std::int32_t last = uncovered_.back();
  uncovered_[place] = last;
  uncoveredPlace_[last] = place;
  uncovered_.pop_back();
  uncoveredPlace_[rank] = -1;
}

void CoveringSearch::Uncover(std::int64_t rank) {
  uncoveredPlace_[rank] = static_cast<std::int32_t>(uncovered_.size());
  uncovered_.push_back(static_cast<std::int32_t>(rank));
}

// Every M-set that meets the block in T points or more: j of them inside it and
// M - j outside, for each j from T up.
template <typename Visit>
void CoveringSearch::ForEachCovered(std::uint64_t block, Visit visit) {
  const std::uint64_t all = (std::uint64_t{1} << setup_.points) - 1;
  int inside[MostPoints];
  int outside[MostPoints];
  const int insideCount = PointsOf(block, inside);
  const int outsideCount = PointsOf(all & ~block, outside);
  for (int j = setup_.matched; j <= std::min(setup_.blockSize, setup_.ifDrawn); ++j) {
    auto withOutside = [&](std::uint64_t part) {
      ForEachSubset(outside, outsideCount, setup_.ifDrawn - j, part, visit);
    };
    ForEachSubset(inside, insideCount, j, 0, withOutside);
  }
}

void CoveringSearch::AddBlock(std::uint64_t block) {
  ForEachCovered(block, [this](std::uint64_t set) {
    const std::int64_t rank = RankOf(set);
    if (coverCount_[rank]++ == 0) Cover(rank);
  });
  blocks_.push_back(block);
}

void CoveringSearch::RemoveBlock(std::size_t index) {
  ForEachCovered(blocks_[index], [this](std::uint64_t set) {
    const std::int64_t rank = RankOf(set);
    if (--coverCount_[rank] == 0) Uncover(rank);
  });
  blocks_[index] = blocks_.back();
  blocks_.pop_back();
}

// Blocks of T points of an uncovered set, filled up with the points used least so far.
void CoveringSearch::GreedyCover() {
  std::vector<int> uses(setup_.points, 0);
  while (!uncovered_.empty()) {
    const std::uint64_t set =
        SetOfRank(uncovered_[Below(static_cast<std::uint32_t>(uncovered_.size()))]);
    int points[MostPoints];
    const int count = PointsOf(set, points);
    std::uint64_t block = 0;
    for (int placed = 0; placed < std::min(count, setup_.blockSize); ++placed) {
      const int pick = placed + static_cast<int>(Below(static_cast<std::uint32_t>(count - placed)));
      std::swap(points[placed], points[pick]);
      block |= std::uint64_t{1} << points[placed];
    }
    while (std::popcount(block) < setup_.blockSize) {
      int least = std::numeric_limits<int>::max();
      int ties = 0;
      int chosen = 0;
      for (int p = 0; p < setup_.points; ++p) {
        if (block >> p & 1) continue;
        if (uses[p] < least) {
          least = uses[p];
          ties = 0;
        }
        if (uses[p] == least && Below(static_cast<std::uint32_t>(++ties)) == 0) chosen = p;
      }
      block |= std::uint64_t{1} << chosen;
    }
    for (std::uint64_t rest = block; rest != 0; rest &= rest - 1) ++uses[std::countr_zero(rest)];
    AddBlock(block);
  }
}

// The block whose removal leaves the fewest sets uncovered.
std::size_t CoveringSearch::LeastNeededBlock() {
  std::int64_t least = std::numeric_limits<std::int64_t>::max();
  std::size_t chosen = 0;
  std::uint32_t ties = 0;
  for (std::size_t index = 0; index < blocks_.size(); ++index) {
    std::int64_t alone = 0;
    ForEachCovered(blocks_[index],
                   [&](std::uint64_t set) { alone += coverCount_[RankOf(set)] == 1; });
    if (alone < least) {
      least = alone;
      ties = 0;
    }
    if (alone == least && Below(++ties) == 0) chosen = index;
  }
  return chosen;
}

// Simulated annealing at one temperature: a random swap that covers a random
// uncovered set is made if it leaves no more sets uncovered, and otherwise with
// the chance exp(-d / Temperature) for d more uncovered sets. One temperature did
// as well on the sizes tried as cooling schedules, which lost designs such as
// the 68 tickets of 17 numbers.
bool CoveringSearch::SearchLevel(const Progress& progress) {
  // exp(-1 / Temperature) as 1 / exp(1 / Temperature) by its series, and its powers by dividing:
  // the same thresholds with every mathematics library.
  constexpr double Temperature = 0.3;
  double term = 1;
  double grown = 1;  // exp(1 / Temperature)
  for (int n = 1; n < 40; ++n) {
    term *= 1 / Temperature / n;
    grown += term;
  }
  std::array<std::uint32_t, 64> accept{};
  double chance = 1;
  for (int d = 0; d < 64; ++d, chance /= grown)
    accept[d] = static_cast<std::uint32_t>(chance * 4294967295.0);
  std::vector<std::size_t> candidates;
  while (!uncovered_.empty()) {
    if (workDone_ >= setup_.work) return false;
    if ((++step_ & 1023) == 0 && progress && !progress(blocks_.size() + 1)) return false;
    const std::uint64_t set =
        SetOfRank(uncovered_[Below(static_cast<std::uint32_t>(uncovered_.size()))]);
    candidates.clear();
    for (std::size_t index = 0; index < blocks_.size(); ++index)
      if (Meets(blocks_[index] & set) == setup_.matched - 1) candidates.push_back(index);
    workDone_ += static_cast<std::int64_t>(blocks_.size()) / 8;
    // A set T - 1 of whose numbers no block holds: another uncovered set is tried.
    if (candidates.empty()) {
      ++workDone_;
      continue;
    }
    const std::size_t index = candidates[Below(static_cast<std::uint32_t>(candidates.size()))];
    const std::uint64_t block = blocks_[index];
    int ins[MostPoints];
    int outs[MostPoints];
    const int inCount = PointsOf(set & ~block, ins);
    const int outCount = PointsOf(block & ~set, outs);
    const int in = ins[Below(static_cast<std::uint32_t>(inCount))];
    const int out = outs[Below(static_cast<std::uint32_t>(outCount))];
    int delta = 0;
    ForEachChanged(block, out, in, [&](std::int64_t lost, std::int64_t gained) {
      delta += coverCount_[lost] == 1;
      delta -= coverCount_[gained] == 0;
    });
    if (delta > 0 && generator_() > accept[std::min(delta, 63)]) continue;
    ForEachChanged(block, out, in, [&](std::int64_t lost, std::int64_t gained) {
      if (--coverCount_[lost] == 0) Uncover(lost);
      if (coverCount_[gained]++ == 0) Cover(gained);
    });
    blocks_[index] = (block & ~(std::uint64_t{1} << out)) | (std::uint64_t{1} << in);
  }
  return true;
}

std::vector<std::uint64_t> CoveringSearch::Run(const Progress& progress) {
  GreedyCover();
  std::vector<std::uint64_t> best = blocks_;
  while (static_cast<std::int64_t>(blocks_.size()) > setup_.lowerBound) {
    if (progress && !progress(best.size())) break;
    RemoveBlock(LeastNeededBlock());
    if (!SearchLevel(progress)) break;
    best = blocks_;
  }
  std::sort(best.begin(), best.end());
  return best;
}
