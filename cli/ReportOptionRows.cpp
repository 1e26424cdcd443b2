#include "cli/ReportOptionRows.h"

namespace {

constexpr ReportOptionRow Rows[] = {
    {"game", "ID",
     "The game whose own store is read (drawlens games lists them); without it the last game "
     "used, Little Lotto at first."},
    {"history", "FILE",
     "Read the draws from FILE (a CSV history file or a Drawlens store) instead of the program's "
     "own history."},
    {"number", "N", "The tested number, 1..N of the game (1..30 in Little Lotto)."},
    {"window", "W",
     "The window of past draws: 1..5 = the past 200, 100, 50, 25, 10 draws; skips and randomness "
     "also take 6 = every draw."},
    {"index", "I", "Archive index of a draw, 0 = the first drawing, up to the next drawing."},
    {"to", "D", "Archive index of the last draw counted, 0 up to the most recent draw."},
    {"from", "S", "Archive index of the trend's start draw, 0 up to the most recent draw."},
    {"clock", "HH:MM:SS.CC", "The time of day, to the hundredth, that seeds the random pick."},
    {"numbers", "A,B,C,D,E",
     "A ticket: the game's k different numbers of 1..N (five of 1..30 for Little Lotto). check "
     "takes one to ten, --numbers for each."},
    {"bonus", "X",
     "The bonus numbers of a ticket, for a game whose bonus drawing has a pool of its own: one "
     "--bonus for each --numbers, in the same order."},
    {"strategy", "S", "The strategy backtest tests: hot, cold, overdue or random."},
    {"seed", "N", "The seed of backtest's random strategy, 0..2147483647."},
    {"test", "T",
     "randomness: frequency, pairs, gaps, sums, parity, low-high, consecutive or all (see the "
     "keys below)."},
    {"holdout", "F",
     "backtest: hold out the last fraction F (0 < F < 1, e.g. 0.3) of the drawings, choose the "
     "window on the rest and score it once on them."},
    {"guarantee", "T/M",
     "wheel: T numbers matched on some ticket whenever M of the drawn numbers are among the "
     "chosen ones (2 <= T <= M <= k), or full for every k-set of them; the chosen numbers are "
     "one --numbers LIST (3 9 14, 3-9-14 or 3,9,14)."},
    {"sum", "A-B", "filter: the numbers of a ticket add up to A..B."},
    {"odd", "A-B", "filter: A..B odd numbers."},
    {"high", "A-B", "filter: A..B numbers above N/2 (N/2 rounded down; 16..30 in Little Lotto)."},
    {"consecutive", "A-B", "filter: A..B pairs of consecutive numbers (n and n + 1)."},
    {"decades", "D",
     "filter: at most D numbers of one group of ten, the groups being 1-10, 11-20, 21-30, ..."},
    {"include", "LIST", "filter: every one of these numbers on the ticket."},
    {"exclude", "LIST", "filter: none of these numbers on the ticket."},
    {"not-drawn", "", "filter: no set the history ever drew."},
    {"limit", "N", "filter: list at most N passing sets (100 unless given)."},
    {"compact", "", "Print the JSON on one line, without blanks (history: one drawing a line)."},
};

}  // namespace

std::span<const ReportOptionRow> ReportOptionRows() {
  return Rows;
}
