#pragma once

#include <array>
#include <vector>

#include "history/DrawHistory.h"

// A past drawing that matched three or more numbers of a ticket.
struct MatchedDrawing {
  int index = 0;  // in DrawArchive
  Draw draw;
  std::vector<int> matched;  // the ticket's numbers it held, ascending
  int bonusMatched = 0;      // bonus numbers it matched, with bonus tiers
};

// Entry [j][i]: j of the ticket's k numbers matched and i of the bonus numbers.
template <typename T>
using TierTable = std::array<std::array<T, MaxBonus + 1>, MaxDrawn + 1>;

// A ticket against every drawing of the archive.
struct TicketCheck {
  Draw ticket;
  int drawings = 0;
  int numbers = DefaultDrawn;                   // k of the game
  std::array<int, MaxDrawn + 1> matches{};      // entry j: drawings that matched exactly j numbers
  std::array<double, MaxDrawn + 1> expected{};  // entry j: what a fair draw gives over as many
  std::vector<MatchedDrawing> found;            // three or more matches, oldest first
  // For a game with a bonus drawing whose ticket can match it (a bonus of the main
  // pool, or a ticket with bonus numbers of the bonus pool): the same by bonus matched.
  bool hasBonusTiers = false;
  int bonusNumbers = 0;
  TierTable<int> tierMatches{};
  TierTable<double> tierExpected{};
};

// The chance per drawing that a ticket of the game matches j of its k numbers and i
// of the bonus numbers: the hypergeometric law of k of N, times that of the bonus
// drawing (b of the bonus pool 1..M, the ticket holding b; or b more of the N - k
// numbers the drawing left, the ticket's k - j unmatched numbers among them).
double TierProbability(const Game& game, int matched, int bonusMatched);

// How many of the drawing's bonus numbers the ticket holds: its bonus numbers, or
// its own numbers where the bonus is one more ball of the same pool.
int BonusMatched(const Game& game, const Draw& ticket, const Draw& draw);

TicketCheck CheckTicket(const DrawHistory& history, const Draw& ticket);
