#include "app/GameCatalogue.h"

#include <algorithm>
#include <vector>

std::span<const Game> GameCatalogue() {
  // One entry a game, as Game's fields go: id, name, numbers, of, bonus numbers,
  // bonus pool (0 for the main one), periods, first drawing, which drawing of
  // that day, days skipped.
  // The rules are those in force since the first drawing given; no entry skips a
  // day, as none of the sources names one. Sources as read on 2027-01-02.
  static const std::vector<Game> games{
      LittleLotto(),
      // 5/69 and 1/26 from the drawing of Wednesday, October 7, 2015 (Oklahoma Lottery
      // press release of September 29, 2015; Louisiana Lottery, October 2015). Monday
      // drawings from August 23, 2021 (Massachusetts State Lottery, "What changes were
      // made to Powerball?"; Powerball Product Group release of July 28, 2021).
      {"powerball",
       "Powerball",
       5,
       69,
       1,
       26,
       {SchedulePeriod{{2015, 10, 7}, 0b1001000, {"Drawing"}},
        SchedulePeriod{{2021, 8, 23}, 0b1001010, {"Drawing"}}},
       {2015, 10, 7},
       0,
       {}},
      // 5/70 and a Mega Ball of 1..24 from Tuesday, April 8, 2025, drawn on Tuesdays and
      // Fridays (Mega Millions consortium notice of March 2025: jackpot odds 1 in
      // 290,472,336, which is C(70,5) x 24).
      {"mega-millions",
       "Mega Millions",
       5,
       70,
       1,
       24,
       {SchedulePeriod{{2025, 4, 8}, 0b0100100, {"Drawing"}}},
       {2025, 4, 8},
       0,
       {}},
      // 5/50 and two Lucky Stars of 1..12 from Tuesday, September 27, 2016, drawn on
      // Tuesdays and Fridays (the game change of September 2016: jackpot odds 1 in
      // 139,838,160, which is C(50,5) x C(12,2)).
      {"euromillions",
       "EuroMillions",
       5,
       50,
       2,
       12,
       {SchedulePeriod{{2016, 9, 27}, 0b0100100, {"Drawing"}}},
       {2016, 9, 27},
       0,
       {}},
      // 6/59 and a bonus ball from the same balls from Saturday, October 10, 2015, drawn
      // on Wednesdays and Saturdays (The National Lottery's relaunch of October 2015:
      // jackpot odds 1 in 45,057,474, which is C(59,6)).
      {"uk-lotto",
       "Lotto (UK)",
       6,
       59,
       1,
       0,
       {SchedulePeriod{{2015, 10, 10}, 0b1001000, {"Drawing"}}},
       {2015, 10, 10},
       0,
       {}},
      // 6/50 from Thursday, April 1, 2021, drawn on Mondays, Thursdays and Saturdays
      // (Illinois Lottery announcement of March 22, 2021: the numbers went from 1..52
      // to 1..50).
      {"illinois-lotto",
       "Illinois Lotto",
       6,
       50,
       0,
       0,
       {SchedulePeriod{{2021, 4, 1}, 0b1010010, {"Drawing"}}},
       {2021, 4, 1},
       0,
       {}},
  };
  return games;
}

bool IsCatalogued(std::string_view id) {
  const std::span<const Game> games = GameCatalogue();
  return std::any_of(games.begin(), games.end(), [&](const Game& game) { return game.id == id; });
}
