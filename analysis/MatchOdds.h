#pragma once

#include <array>
#include <cstdint>

// A drawing takes five different numbers of thirty, all sets equally likely,
// and a ticket holds five; so the numbers a drawing matches follow the
// hypergeometric law of 5 of 30.
inline constexpr int NumbersInGame = 30;
inline constexpr int NumbersPerDraw = 5;

constexpr std::int64_t Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  std::int64_t result = 1;
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

// Every set of five of thirty: 142,506.
inline constexpr std::int64_t DrawCombinations = Choose(NumbersInGame, NumbersPerDraw);

// Of those sets, how many match exactly k (0..5) of a ticket's five numbers.
inline constexpr std::array<std::int64_t, 6> MatchWays = [] {
  std::array<std::int64_t, 6> ways{};
  for (int k = 0; k <= NumbersPerDraw; ++k)
    ways[k] =
        Choose(NumbersPerDraw, k) * Choose(NumbersInGame - NumbersPerDraw, NumbersPerDraw - k);
  return ways;
}();

// The chance that one fair drawing matches exactly k numbers of a ticket.
constexpr double MatchProbability(int k) {
  return static_cast<double>(MatchWays[k]) / static_cast<double>(DrawCombinations);
}

// N of "1 in N": the drawings one waits for on average to match exactly k.
constexpr double MatchOddsAgainst(int k) {
  return static_cast<double>(DrawCombinations) / static_cast<double>(MatchWays[k]);
}

// The numbers a fair drawing matches on average: 5 x 5 / 30.
inline constexpr double ExpectedMatches =
    static_cast<double>(NumbersPerDraw) * NumbersPerDraw / NumbersInGame;

// The same law for a game of k numbers of 1..N and a ticket of k: of the C(N, k)
// drawings, C(k, j) C(N - k, k - j) match exactly j. The default game's figures
// are those above, bit for bit (the same integers, divided in the same order).
constexpr double MatchProbability(int matched, int k, int n) {
  return static_cast<double>(Choose(k, matched) * Choose(n - k, k - matched)) /
         static_cast<double>(Choose(n, k));
}
constexpr double MatchOddsAgainst(int matched, int k, int n) {
  return static_cast<double>(Choose(n, k)) /
         static_cast<double>(Choose(k, matched) * Choose(n - k, k - matched));
}
// k x k / N.
constexpr double ExpectedMatchesOf(int k, int n) {
  return static_cast<double>(k) * k / n;
}
