#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

// The search for few blocks of k of the points 0..v-1 such that every M-set of
// the points meets some block in at least T points (a covering design when
// T = M, a lotto design otherwise). Blocks and sets are bit masks.
//
// A greedy cover comes first; then, one block fewer at a time (the block that
// covers the fewest sets alone goes), simulated annealing over the uncovered
// M-sets repairs the cover: it picks an uncovered set and a swap of one point of
// one block that covers it. The search stops at the lower bound, at its budget
// of work or when told to, and gives the smallest cover it completed.
// The same seed gives the same blocks with every standard library.
class CoveringSearch {
 public:
  struct Setup {
    int points = 0;
    int blockSize = 0;
    int matched = 0;  // T
    int ifDrawn = 0;  // M
    std::int64_t lowerBound = 1;
    std::int64_t work = 100'000'000;  // M-sets looked at, over the whole search
    std::uint32_t seed = 1;
  };
  // Told the blocks of the best cover so far; false stops the search.
  using Progress = std::function<bool(std::size_t blocks)>;

  explicit CoveringSearch(const Setup& setup);

  // The fewest blocks found that cover every M-set.
  std::vector<std::uint64_t> Run(const Progress& progress = {});

 private:
  std::uint32_t Below(std::uint32_t bound);
  std::int64_t RankOf(std::uint64_t set) const;
  template <typename Visit>
  void ForEachChanged(std::uint64_t block, int out, int in, Visit visit);
  template <typename Visit>
  void ForEachCovered(std::uint64_t block, Visit visit);
  void AddBlock(std::uint64_t block);
  void RemoveBlock(std::size_t index);
  void Cover(std::int64_t rank);
  void Uncover(std::int64_t rank);
  std::uint64_t SetOfRank(std::int64_t rank) const;
  void GreedyCover();
  std::size_t LeastNeededBlock();
  bool SearchLevel(const Progress& progress);

  Setup setup_;
  std::mt19937 generator_;
  std::array<std::array<std::int64_t, 9>, 65> choose_{};  // C(n, r) for r <= M + 1
  std::vector<std::uint64_t> blocks_;
  std::vector<std::uint32_t> coverCount_;
  std::vector<std::int32_t> uncovered_;       // ranks of the uncovered M-sets
  std::vector<std::int32_t> uncoveredPlace_;  // where each rank is in uncovered_, or -1
  std::int64_t step_ = 0;
  std::int64_t workDone_ = 0;
};
