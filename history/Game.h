#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/Draw.h"
#include "history/DrawDayLookup.h"

// From a date on, the weekdays a game draws on and the drawings of each of those days.
struct SchedulePeriod {
  CivilDate from;
  std::uint8_t days = 0;              // bit w for weekday w, 0 = Sunday .. 6 = Saturday
  std::vector<std::string> drawings;  // in the order of the day; {"Drawing"} for one a day

  friend bool operator==(const SchedulePeriod&, const SchedulePeriod&) = default;
};

// Days on which no drawing is held although the schedule has one.
struct SkippedDays {
  bool christmas = false;
  int christmasUntil = 0;  // the last year Christmas Day is skipped; 0 for every year
  bool newYear = false;
  std::vector<CivilDate> dates;

  friend bool operator==(const SkippedDays&, const SkippedDays&) = default;
};

// A lottery game: `numbers` distinct numbers of 1..`of` per drawing, an
// optional bonus drawing, and the schedule of its drawings.
struct Game {
  std::string id;
  std::string name;
  int numbers = 5;
  int of = 30;
  int bonusNumbers = 0;  // 0 without a bonus drawing
  int bonusOf = 0;       // the bonus pool 1..bonusOf; 0 for one more from the main pool
  std::vector<SchedulePeriod> periods;  // in date order; the first starts on the first drawing
  CivilDate first;
  int firstDrawing = 0;  // which drawing of the first day is the first
  SkippedDays skipped;

  friend bool operator==(const Game&, const Game&) = default;
};

inline constexpr std::uint8_t EveryDay = 0x7F;

// The default game, whose rules and sample history the program was made for.
const Game& LittleLotto();

// Whether a game is the default one by its rules (its id and name aside).
bool IsLittleLotto(const Game& game);

// Whether a ticket holds bonus numbers: those of a bonus drawing with a pool of its own.
bool TicketHasBonus(const Game& game);

// The highest bonus number a game draws (its own pool or the main one); 0 without a bonus.
int BonusHighest(const Game& game);

// What is wrong with a definition, in words a person can act on; nothing when it is sound.
std::optional<std::string> CheckGame(const Game& game);

// The first rule in which `stored` differs from `expected`, as "the numbers drawn: 6 of 49
// in the store, 6 of 50 here"; nothing when the rules agree (the name may differ).
std::optional<std::string> RuleDifference(const Game& stored, const Game& expected);

// Whether a draw keeps the game's rules: its numbers, in ascending order, and its bonus.
bool IsValidGameDraw(const Game& game, const Draw& draw);

// The rule of a game's drawings in the words of messages, as DrawRule words the default one.
std::string DrawRuleOf(const Game& game);

// "Mon", "Tue", ...: the days of a period as the command line and reports write them.
std::vector<std::string> DayNames(std::uint8_t days);
