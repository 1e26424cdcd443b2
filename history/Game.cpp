#include "history/Game.h"

#include <array>
#include <cstdio>

namespace {

constexpr std::array<const char*, 8> CountWords{"no",   "one",  "two", "three",
                                                "four", "five", "six", "seven"};
constexpr std::array<const char*, 7> ShortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

std::string FoldedName(const std::string& name) {
  std::string folded;
  for (char c : name)
    if (c != ' ' && c != '-' && c != '.')
      folded += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return folded;
}

std::string IsoText(const CivilDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::string DrawnText(const Game& game) {
  return std::to_string(game.numbers) + " of " + std::to_string(game.of);
}

std::string BonusText(const Game& game) {
  if (game.bonusNumbers == 0) return "none";
  return std::to_string(game.bonusNumbers) +
         (game.bonusOf == 0 ? " more of the same pool" : " of " + std::to_string(game.bonusOf));
}

std::string PeriodsText(const Game& game) {
  std::string text;
  for (const SchedulePeriod& period : game.periods) {
    if (!text.empty()) text += "; ";
    text += "from " + IsoText(period.from) + ":";
    for (const std::string& day : DayNames(period.days)) text += " " + day;
    text += " (";
    for (std::size_t d = 0; d < period.drawings.size(); ++d)
      text += (d > 0 ? ", " : "") + period.drawings[d];
    text += ")";
  }
  return text;
}

std::string SkippedText(const SkippedDays& skipped) {
  std::string text;
  if (skipped.christmas)
    text += skipped.christmasUntil > 0
                ? "Christmas Day up to " + std::to_string(skipped.christmasUntil)
                : std::string("Christmas Day");
  if (skipped.newYear) text += std::string(text.empty() ? "" : ", ") + "New Year's Day";
  for (const CivilDate& date : skipped.dates) text += (text.empty() ? "" : ", ") + IsoText(date);
  return text.empty() ? "none" : text;
}

std::optional<std::string> Differs(const char* rule, const std::string& stored,
                                   const std::string& expected) {
  if (stored == expected) return std::nullopt;
  return std::string(rule) + ": " + stored + " in the store, " + expected + " here";
}

}  // namespace

const Game& LittleLotto() {
  static const Game game{
      "little-lotto",
      "Little Lotto",
      5,
      30,
      0,
      0,
      {SchedulePeriod{{1994, 10, 28}, 0b0101010, {"Drawing"}}},
      {1994, 10, 28},
      0,
      SkippedDays{true, 2052, false, {}},
  };
  return game;
}

bool IsLittleLotto(const Game& game) {
  return !RuleDifference(game, LittleLotto());
}

bool TicketHasBonus(const Game& game) {
  return game.bonusNumbers > 0 && game.bonusOf > 0;
}

int BonusHighest(const Game& game) {
  if (game.bonusNumbers == 0) return 0;
  return game.bonusOf == 0 ? game.of : game.bonusOf;
}

std::optional<std::string> CheckGame(const Game& game) {
  if (game.id.empty()) return "the game needs an id (such as lucky-day-lotto).";
  for (char c : game.id)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
      return "the id \"" + game.id + "\" may hold only small letters a..z, digits and '-'.";
  if (game.id.size() > 40) return "the id is longer than 40 characters.";
  if (game.name.empty()) return "the game needs a name.";
  if (game.name.size() > 60) return "the name is longer than 60 characters.";
  if (game.numbers < 3 || game.numbers > MaxDrawn)
    return "a drawing draws 3 to 7 numbers, not " + std::to_string(game.numbers) + ".";
  if (game.of < game.numbers + 5 || game.of > MaxNumber)
    return "the numbers are drawn from 1.." + std::to_string(game.numbers + 5) +
           " up to 1..70, not 1.." + std::to_string(game.of) + ".";
  if (game.bonusNumbers < 0 || game.bonusNumbers > MaxBonus)
    return "a bonus drawing draws 1 or 2 numbers, not " + std::to_string(game.bonusNumbers) + ".";
  if (game.bonusNumbers > 0 && game.bonusOf != 0 && (game.bonusOf < 2 || game.bonusOf > 50))
    return "the bonus numbers are drawn from 1..2 up to 1..50, not 1.." +
           std::to_string(game.bonusOf) + ".";
  if (game.bonusNumbers > 0 && game.bonusOf == 0 && game.bonusNumbers > 1)
    return "only one bonus number can be drawn from the main pool.";
  if (game.bonusNumbers == 0 && game.bonusOf != 0) return "a bonus pool needs bonus numbers.";
  if (game.periods.empty()) return "the game needs the days it is drawn on.";
  if (!IsRealDate(game.first)) return "the first drawing's date is not a day of the calendar.";
  if (game.first.year < 1900 || game.first.year > 2099)
    return "the first drawing is between 1900 and 2099.";
  for (std::size_t p = 0; p < game.periods.size(); ++p) {
    const SchedulePeriod& period = game.periods[p];
    if (!IsRealDate(period.from))
      return "a period starts on a date that is not a day of the calendar.";
    if ((period.days & EveryDay) == 0 || (period.days & ~EveryDay) != 0)
      return "every period needs at least one drawing day of the week.";
    if (period.drawings.empty() || period.drawings.size() > 4)
      return "a drawing day holds 1 to 4 drawings.";
    for (const std::string& drawing : period.drawings)
      if (drawing.empty() || drawing.size() > 20)
        return "every drawing of the day needs a name of at most 20 characters.";
    // Results files name a drawing in any case and with or without blanks, dashes and dots.
    for (std::size_t d = 0; d < period.drawings.size(); ++d)
      for (std::size_t e = d + 1; e < period.drawings.size(); ++e)
        if (FoldedName(period.drawings[d]) == FoldedName(period.drawings[e]))
          return "two drawings of the day are named \"" + period.drawings[e] + "\".";
    if (p == 0 && !(period.from == game.first))
      return "the first period starts on the first drawing's date.";
    if (p > 0 && DaysFromCivil(period.from) <= DaysFromCivil(game.periods[p - 1].from))
      return "the periods are in date order, each starting after the one before.";
  }
  const SchedulePeriod& start = game.periods.front();
  if (((start.days >> WeekdayOf(game.first)) & 1) == 0)
    return "the first drawing falls on a day the game is not drawn on.";
  if (game.firstDrawing < 0 || game.firstDrawing >= static_cast<int>(start.drawings.size()))
    return "the first drawing is not one of the drawings of its day.";
  if (game.skipped.christmasUntil < 0) return "the last year Christmas is skipped is not a year.";
  for (const CivilDate& date : game.skipped.dates)
    if (!IsRealDate(date)) return "a skipped date is not a day of the calendar.";
  return std::nullopt;
}

std::optional<std::string> RuleDifference(const Game& stored, const Game& expected) {
  if (auto d = Differs("the numbers drawn", DrawnText(stored), DrawnText(expected))) return d;
  if (auto d = Differs("the bonus drawing", BonusText(stored), BonusText(expected))) return d;
  if (auto d = Differs("the first drawing",
                       IsoText(stored.first) + " #" + std::to_string(stored.firstDrawing + 1),
                       IsoText(expected.first) + " #" + std::to_string(expected.firstDrawing + 1)))
    return d;
  if (auto d = Differs("the schedule", PeriodsText(stored), PeriodsText(expected))) return d;
  if (auto d =
          Differs("the days skipped", SkippedText(stored.skipped), SkippedText(expected.skipped)))
    return d;
  return std::nullopt;
}

bool IsValidGameDraw(const Game& game, const Draw& draw) {
  if (!IsValidDraw(draw, game.numbers, game.of, game.bonusNumbers, BonusHighest(game)))
    return false;
  if (game.bonusNumbers > 0 && game.bonusOf == 0)
    for (auto b : draw.Bonus())
      if (draw.Contains(b)) return false;
  if (game.bonusNumbers == 2 && draw.bonus[0] == draw.bonus[1]) return false;
  return true;
}

std::string DrawRuleOf(const Game& game) {
  if (IsLittleLotto(game)) return std::string(DrawRule);
  std::string rule = std::string(CountWords[game.numbers]) + " different numbers 1.." +
                     std::to_string(game.of) + " in ascending order";
  if (game.bonusNumbers > 0)
    rule +=
        game.bonusOf == 0
            ? " and a bonus number 1.." + std::to_string(game.of) + " besides them"
            : std::string(" and ") + CountWords[game.bonusNumbers] +
                  (game.bonusNumbers == 1 ? " bonus number 1.." : " different bonus numbers 1..") +
                  std::to_string(game.bonusOf);
  return rule;
}

std::vector<std::string> DayNames(std::uint8_t days) {
  std::vector<std::string> names;
  for (int w = 1; w <= 7; ++w)  // Monday first, as a week is written
    if ((days >> (w % 7)) & 1) names.emplace_back(ShortDayNames[w % 7]);
  return names;
}
