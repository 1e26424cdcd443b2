#pragma once

#include <cstddef>

#include <QString>

#include <vector>

#include "analysis/Backtest.h"
#include "analysis/HeldOutBacktest.h"
#include "analysis/RandomnessTest.h"
#include "history/Draw.h"
#include "history/Game.h"

// The words of the "Tools" dialogs: what their figures mean, in plain sentences.
namespace ToolTexts {

// "Past 200 Draws" .. "Past 10 Draws" for windows 1..5, "Since October 28, 1994" for 6;
// with a history, of its first draw's day and its drawings ("Past 37 Draws (all there are)").
QString WindowName(int window, const DrawHistory* history = nullptr);
// Two significant digits below 0.1, two decimals above: "p = 0.41", "p = 0.012",
// "p = 0.0032"; "p < 0.0001" below that.
QString PValueText(double p);

// "no", "one" .. "seven", and figures above.
QString CountWord(std::size_t count);
// "1 in 142,506", "1 in 1,140", "1 in 47.5", "1 in 6.2".
QString OddsText(double against);
// A count to two decimals, or a whole number as it is.
QString Figure(double value);

// What the randomness test of a window says, and that no number is ever due; window 6
// of the history's first draw's day (October 28, 1994 without one).
QString RandomnessSentence(const RandomnessTest& test, int window,
                           const DrawHistory* history = nullptr);
// What picking by a strategy gave against chance.
// `historyDraws`: how many draws the tested history holds; by default as many as the test reached.
// The sentence speaks of PValue alone: the chance that fair draws match as many in total.
QString StrategySentence(const Backtest& result, Strategy strategy, int window,
                         int historyDraws = -1);
// What the chosen window gave on the drawings held out, and how it was chosen.
QString HeldOutSentence(const HeldOutBacktest& test, Strategy strategy);
// "matched 0.86 per drawing in 217 drawings against 0.83 by chance: chance alone does as
// well in 31% of runs." and what that means.
QString MatchedAgainstChance(const Backtest& result);
// A chance in per cent: "31%", "4.2%", "0.31%", "under 0.01%".
QString PercentText(double chance);

// What Check My Numbers asks for: tickets of k different numbers 1..N, and the
// bonus numbers where a ticket holds them.
QString CheckIntro(const Game& game);
// A ticket to show as an example: "1, 7, 10, 27, 30" for the default game, k
// numbers spread over 1..N for another.
QString CheckExample(const Game& game);
// A drawing's numbers, and its bonus numbers after them: "3, 11, 22, 40, 61 + 7".
QString DrawNumbers(const Draw& draw);
// The numbers a ticket matched, and " + bonus" when it matched the bonus too.
QString MatchedText(const std::vector<int>& matched, int bonusMatched);

}  // namespace ToolTexts
