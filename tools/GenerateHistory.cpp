// Writes resources/history.csv, the history Drawlens carries.
//
// Only nine draws of the game's published results are known to this project;
// every other draw is uniformly random sample data from a fixed seed, adjusted
// until the aggregates that the program's views rely on hold. Running the tool
// again gives the same file byte for byte.
//
//   GenerateHistory resources/history.csv

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "store/HistoryFile.h"

namespace {

constexpr int HistoryLength = 364;
constexpr int MostDrawn = 27;
constexpr int MostDrawnCount = 78;
constexpr int LeastDrawn = 5;
constexpr int LeastDrawnCount = 46;
// The frequency chart's scale is laid out for a spread of at most 32 at every end date.
constexpr int LargestPrefixSpread = MostDrawnCount - LeastDrawnCount;
constexpr std::uint32_t FirstSeed = 19941028;

struct KnownDraw {
  int index;
  Draw draw;
};

// The game's published draws that the program's texts and examples quote.
const std::array<KnownDraw, 9> KnownDraws{{
    {0, {{6, 9, 19, 24, 26}}},
    {1, {{2, 12, 15, 23, 26}}},
    {2, {{2, 5, 7, 15, 27}}},
    {164, {{2, 5, 8, 15, 28}}},
    {199, {{7, 10, 17, 18, 24}}},
    {200, {{15, 21, 23, 26, 29}}},
    {361, {{7, 14, 17, 25, 26}}},
    {362, {{8, 14, 18, 21, 28}}},
    {363, {{1, 7, 10, 27, 30}}},
}};

// std::mt19937's output is fixed by the standard, unlike the library's
// distributions, so the reduction to a range is done here.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}
  int Below(int bound) {
    const std::uint32_t limit = 0xFFFFFFFFu - 0xFFFFFFFFu % static_cast<std::uint32_t>(bound);
    std::uint32_t value;
    do value = static_cast<std::uint32_t>(engine_());
    while (value >= limit);
    return static_cast<int>(value % static_cast<std::uint32_t>(bound));
  }

 private:
  std::mt19937 engine_;
};

Draw RandomDraw(Dice& dice) {
  std::array<std::uint8_t, 30> pool;
  for (int n = 0; n < 30; ++n) pool[n] = static_cast<std::uint8_t>(n + 1);
  Draw draw;
  for (int k = 0; k < 5; ++k) {
    std::swap(pool[k], pool[k + dice.Below(30 - k)]);
    draw.numbers[k] = pool[k];
  }
  std::sort(draw.numbers.begin(), draw.numbers.begin() + draw.count);
  return draw;
}

using Counts = std::array<int, 31>;

Counts CountAll(const std::vector<Draw>& draws) {
  Counts counts{};
  for (const Draw& draw : draws)
    for (auto n : draw.Numbers()) ++counts[n];
  return counts;
}

// How far number n's total is from its allowed range: negative means too few.
int Deviation(int n, int count) {
  int low = LeastDrawnCount + 1, high = MostDrawnCount - 1;
  if (n == MostDrawn) low = high = MostDrawnCount;
  if (n == LeastDrawn) low = high = LeastDrawnCount;
  return count < low ? count - low : count > high ? count - high : 0;
}

// The ordinary number (neither 5 nor 27) with the largest or smallest total.
int ExtremeOrdinary(const Counts& counts, bool largest) {
  int best = 0;
  for (int n = 1; n <= 30; ++n) {
    if (n == MostDrawn || n == LeastDrawn) continue;
    if (best == 0 || (largest ? counts[n] > counts[best] : counts[n] < counts[best])) best = n;
  }
  return best;
}

// Moves one drawing of `from` to `to` in a random draw that is not a known one.
bool MoveOne(std::vector<Draw>& draws, const std::vector<bool>& known, int from, int to,
             Dice& dice) {
  std::vector<int> candidates;
  for (int b = 0; b < HistoryLength; ++b)
    if (!known[b] && draws[b].Contains(from) && !draws[b].Contains(to)) candidates.push_back(b);
  if (candidates.empty()) return false;
  Draw& draw = draws[candidates[dice.Below(static_cast<int>(candidates.size()))]];
  std::replace(draw.numbers.begin(), draw.numbers.begin() + draw.count,
               static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to));
  std::sort(draw.numbers.begin(), draw.numbers.begin() + draw.count);
  return true;
}

bool AdjustTotals(std::vector<Draw>& draws, const std::vector<bool>& known, Dice& dice) {
  for (int step = 0; step < 10000; ++step) {
    const Counts counts = CountAll(draws);
    int low = 0, high = 0;
    for (int n = 1; n <= 30; ++n) {
      const int deviation = Deviation(n, counts[n]);
      if (deviation < 0 && low == 0) low = n;
      if (deviation > 0 && high == 0) high = n;
    }
    if (low == 0 && high == 0) return true;
    const int to = low != 0 ? low : ExtremeOrdinary(counts, false);
    const int from = high != 0 ? high : ExtremeOrdinary(counts, true);
    if (!MoveOne(draws, known, from, to, dice)) return false;
  }
  return false;
}

// Every prefix must leave the counts unequal, and the spread within what the
// frequency chart shows.
bool PrefixesHold(const std::vector<Draw>& draws) {
  Counts counts{};
  for (const Draw& draw : draws) {
    for (auto n : draw.Numbers()) ++counts[n];
    const auto [low, high] = std::minmax_element(counts.begin() + 1, counts.end());
    if (*low == *high || *high - *low > LargestPrefixSpread) return false;
  }
  return true;
}

std::optional<std::vector<Draw>> TryHistory(std::uint32_t seed) {
  Dice dice(seed);
  std::vector<Draw> draws(HistoryLength);
  for (Draw& draw : draws) draw = RandomDraw(dice);
  std::vector<bool> known(HistoryLength, false);
  for (const KnownDraw& k : KnownDraws) {
    draws[k.index] = k.draw;
    known[k.index] = true;
  }
  if (!AdjustTotals(draws, known, dice) || !PrefixesHold(draws)) return std::nullopt;
  return draws;
}

std::string KnownDatesText() {
  std::string text;
  for (const KnownDraw& k : KnownDraws) {
    if (!text.empty()) text += ", ";
    text += IsoDateOfDraw(k.index);
  }
  return text;
}

std::string FileText(const std::vector<Draw>& draws, std::uint32_t seed) {
  std::string text;
  text += "# Drawlens embedded draw history: Illinois 'Little Lotto', 364 drawings from " +
          IsoDateOfDraw(0) + " to " + IsoDateOfDraw(HistoryLength - 1) + ".\n";
  text += "# Only the draws of these nine dates are the game's published results:\n";
  text += "#   " + KnownDatesText() + ".\n";
  text += "# Every other line is GENERATED SAMPLE DATA, not the game's results: uniformly random\n";
  text += "# draws (tools/GenerateHistory.cpp, seed " + std::to_string(seed) +
          "), adjusted so that number 27 is\n";
  text += "# drawn most often (78 times) and number 5 least often (46 times).\n";
  text += "# To analyse real results, write them in this format (this header line, then every\n";
  text += "# drawing from 1994-10-28 on in order, five numbers 1..30 in any order) and start\n";
  text += "# Drawlens with --history FILE.csv. Regenerate this file with\n";
  text += "#   GenerateHistory resources/history.csv\n";
  text += WriteHistoryCsv(HistoryFromArchive(draws));
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: GenerateHistory OUTPUT.csv\n");
    return 2;
  }
  for (std::uint32_t seed = FirstSeed; seed < FirstSeed + 1000; ++seed) {
    const auto draws = TryHistory(seed);
    if (!draws) continue;
    const std::string text = FileText(*draws, seed);
    // The file must pass the program's own loader before it is written.
    const HistoryLoad load = ParseHistoryCsv(text, argv[1]);
    if (!load.history) {
      std::fprintf(stderr, "GenerateHistory: %s\n", load.error.c_str());
      return 1;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << text;
    if (!out.flush()) {
      std::fprintf(stderr, "GenerateHistory: cannot write %s\n", argv[1]);
      return 1;
    }
    std::printf("GenerateHistory: wrote %d draws to %s (seed %u)\n", HistoryLength, argv[1],
                static_cast<unsigned>(seed));
    return 0;
  }
  std::fprintf(stderr, "GenerateHistory: no seed gave a history with the required totals\n");
  return 1;
}
