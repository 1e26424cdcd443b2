#pragma once

#include <vector>

#include "analysis/TicketCheck.h"
#include "history/Game.h"

class QStandardItemModel;

// The "Check My Numbers" tables of tiers: a row a tier with its odds and what fair
// drawings give over the history's, then the matches of each ticket checked.
namespace CheckTierRows {

// The tiers listed: k numbers matched down to 2.
inline constexpr int LowestListedTier = 2;

// k of k down to 2 of k.
void FillTiers(QStandardItemModel& model, const Game& game, int drawings,
               const std::vector<int>& tickets, const std::vector<TicketCheck>& checks);

// Every tier of numbers and bonus numbers a ticket can reach, from k and the whole
// bonus down; a ticket checked without its bonus numbers shows none.
void FillBonusTiers(QStandardItemModel& model, const Game& game, int drawings,
                    const std::vector<int>& tickets, const std::vector<TicketCheck>& checks);

// How many rows FillBonusTiers gives for the game.
int BonusTierCount(const Game& game);

}  // namespace CheckTierRows
