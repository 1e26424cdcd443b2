#include "cli/GameOptions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <vector>

#include "app/GameJson.h"
#include "history/GameCalendar.h"

const std::string_view GameOptionsHelp =
    "  --name NAME          the game's name, as the window title shows it\n"
    "  --numbers K          the numbers of a drawing, 3..7\n"
    "  --of N               drawn from 1..N, K + 5 up to 70\n"
    "  --bonus B            a bonus drawing of B numbers (1 or 2; 0 for none), with\n"
    "  --bonus-of M         its own pool 1..M (M up to 50), or\n"
    "  --bonus-same-pool    one more number of the main pool\n"
    "  --days DAYS          the drawing days: mon,wed,fri or daily\n"
    "  --drawings NAMES     the drawings of a day, in order: Midday,Evening (one: Drawing)\n"
    "  --first YYYY-MM-DD   the date of the game's first drawing\n"
    "  --first-drawing NAME which drawing of that day is the first (the first one)\n"
    "  --skip DAYS          days without a drawing: christmas, christmas-until-YYYY,\n"
    "                       newyear, YYYY-MM-DD, a list of them, or none\n"
    "  --period-from DATE   from DATE (YYYY-MM-DD) on, another schedule (repeatable), with\n"
    "  --period-days DAYS   its drawing days (those of the period before) and\n"
    "  --period-drawings NAMES\n"
    "                       its drawings of a day (those of the period before). The\n"
    "                       periods given replace the game's later ones; --period-from\n"
    "                       none leaves the first period alone.\n";

namespace {

enum class Kind { Single, Flag, List, Period };

struct OptionRow {
  std::string_view name;
  Kind kind;
};

constexpr std::array<OptionRow, 14> OptionRows{{
    {"name", Kind::Single},
    {"numbers", Kind::Single},
    {"of", Kind::Single},
    {"bonus", Kind::Single},
    {"bonus-of", Kind::Single},
    {"bonus-same-pool", Kind::Flag},
    {"days", Kind::Single},
    {"drawings", Kind::Single},
    {"first", Kind::Single},
    {"first-drawing", Kind::Single},
    {"skip", Kind::List},
    {"period-from", Kind::Period},
    {"period-days", Kind::Period},
    {"period-drawings", Kind::Period},
}};

struct GivenPeriod {
  std::string from;
  std::optional<std::string> days, drawings;
};

struct Given {
  std::map<std::string, std::string, std::less<>> single;  // and flags, as ""
  std::vector<std::string> skips;
  std::vector<GivenPeriod> periods;
};

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The next option and its value into `given`; what is wrong with it.
std::optional<std::string> Take(std::span<char* const> arguments, std::size_t& i, Given& given) {
  std::string_view word = arguments[i];
  if (!word.starts_with("--")) return "unexpected argument '" + std::string(word) + "'";
  word.remove_prefix(2);
  std::optional<std::string> value;
  if (const std::size_t equals = word.find('='); equals != std::string_view::npos) {
    value = std::string(word.substr(equals + 1));
    word = word.substr(0, equals);
  }
  const auto row = std::find_if(OptionRows.begin(), OptionRows.end(),
                                [&](const OptionRow& r) { return r.name == word; });
  if (row == OptionRows.end()) return "unknown option --" + std::string(word);
  const std::string name(word);
  if (row->kind == Kind::Flag) {
    if (value) return "--" + name + " takes no value";
    given.single[name] = "";
    return std::nullopt;
  }
  if (!value) {
    if (i + 1 >= arguments.size()) return "--" + name + " needs a value";
    value = arguments[++i];
  }
  switch (row->kind) {
    case Kind::Single:
      if (!given.single.emplace(name, *value).second) return "--" + name + " is given twice";
      break;
    case Kind::List:
      given.skips.push_back(*value);
      break;
    case Kind::Period:
      if (name == "period-from") {
        given.periods.push_back({*value, std::nullopt, std::nullopt});
        break;
      }
      if (given.periods.empty()) return "--" + name + " belongs after a --period-from";
      {
        std::optional<std::string>& field =
            name == "period-days" ? given.periods.back().days : given.periods.back().drawings;
        if (field) return "--" + name + " is given twice for one --period-from";
        field = *value;
      }
      break;
    case Kind::Flag:
      break;
  }
  return std::nullopt;
}

std::optional<std::string> Whole(const Given& given, std::string_view name, int& into) {
  const auto found = given.single.find(name);
  if (found == given.single.end()) return std::nullopt;
  const std::string& text = found->second;
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
    return "--" + std::string(name) + " must be a whole number, not '" + text + "'";
  into = std::stoi(text);
  return std::nullopt;
}

std::optional<std::string> Days(const std::string& option, const std::string& text,
                                std::uint8_t& into) {
  const std::optional<std::uint8_t> days = ParseDays(SplitList(text));
  if (!days || *days == 0)
    return "--" + option + " takes weekdays such as mon,wed,fri, or daily; not '" + text + "'";
  into = *days;
  return std::nullopt;
}

std::optional<std::string> Date(const std::string& option, const std::string& text,
                                CivilDate& into) {
  const std::optional<CivilDate> date = ParseIsoDate(text);
  if (!date) return "--" + option + " takes a date YYYY-MM-DD, not '" + text + "'";
  into = *date;
  return std::nullopt;
}

const std::string* Value(const Given& given, std::string_view name) {
  const auto found = given.single.find(name);
  return found == given.single.end() ? nullptr : &found->second;
}

std::optional<std::string> ApplyBonus(const Given& given, bool adding, Game& game) {
  const bool samePool = Value(given, "bonus-same-pool") != nullptr;
  const bool ownPool = Value(given, "bonus-of") != nullptr;
  if (samePool && ownPool) return "--bonus-of and --bonus-same-pool exclude each other";
  const bool bonusGiven = Value(given, "bonus") != nullptr;
  if (auto problem = Whole(given, "bonus", game.bonusNumbers)) return problem;
  if (auto problem = Whole(given, "bonus-of", game.bonusOf)) return problem;
  if (samePool) game.bonusOf = 0;
  if (bonusGiven && game.bonusNumbers == 0 && !ownPool) game.bonusOf = 0;
  if (adding && game.bonusNumbers > 0 && !samePool && !ownPool)
    return "--bonus " + std::to_string(game.bonusNumbers) +
           " needs --bonus-of M (a pool 1..M of its own) or --bonus-same-pool";
  if ((samePool || ownPool) && game.bonusNumbers == 0)
    return "--bonus-of and --bonus-same-pool belong to a bonus drawing: add --bonus B";
  return std::nullopt;
}

std::optional<std::string> ApplyFirstPeriod(const Given& given, Game& game) {
  if (game.periods.empty()) game.periods.push_back(SchedulePeriod{{}, 0, {"Drawing"}});
  SchedulePeriod& first = game.periods.front();
  const std::string oldFirstDrawing =
      game.firstDrawing >= 0 && game.firstDrawing < static_cast<int>(first.drawings.size())
          ? first.drawings[static_cast<std::size_t>(game.firstDrawing)]
          : std::string();
  if (const std::string* days = Value(given, "days"))
    if (auto problem = Days("days", *days, first.days)) return problem;
  if (const std::string* drawings = Value(given, "drawings")) first.drawings = SplitList(*drawings);
  if (const std::string* date = Value(given, "first")) {
    if (auto problem = Date("first", *date, game.first)) return problem;
    first.from = game.first;
  }
  const std::string* named = Value(given, "first-drawing");
  const std::string wanted = named ? *named : oldFirstDrawing;
  const auto found = std::find_if(first.drawings.begin(), first.drawings.end(),
                                  [&](const std::string& d) { return Lower(d) == Lower(wanted); });
  if (found != first.drawings.end()) {
    game.firstDrawing = static_cast<int>(found - first.drawings.begin());
  } else if (named) {
    std::string list;
    for (const std::string& d : first.drawings) list += (list.empty() ? "" : ", ") + d;
    return "--first-drawing " + *named + " is not one of the drawings of a day (" + list + ")";
  } else {
    game.firstDrawing = 0;
  }
  return std::nullopt;
}

std::optional<std::string> ApplyLaterPeriods(const Given& given, Game& game) {
  if (given.periods.empty()) return std::nullopt;
  game.periods.resize(1);
  for (const GivenPeriod& later : given.periods) {
    if (later.from == "none" && given.periods.size() == 1 && !later.days && !later.drawings) break;
    SchedulePeriod period = game.periods.back();
    if (auto problem = Date("period-from", later.from, period.from)) return problem;
    if (later.days)
      if (auto problem = Days("period-days", *later.days, period.days)) return problem;
    if (later.drawings) period.drawings = SplitList(*later.drawings);
    game.periods.push_back(std::move(period));
  }
  return std::nullopt;
}

}  // namespace

GameOptionsRead ReadGameOptions(std::span<char* const> arguments, const std::string& id,
                                const Game* base) {
  Given given;
  for (std::size_t i = 0; i < arguments.size(); ++i)
    if (auto problem = Take(arguments, i, given)) return {std::nullopt, *problem};
  const bool adding = base == nullptr;
  if (adding)
    for (std::string_view needed : {"name", "numbers", "of", "days", "first"})
      if (!Value(given, needed))
        return {std::nullopt, "--" + std::string(needed) +
                                  " is missing: a new game needs --name, --numbers, --of, --days "
                                  "and --first"};
  Game game = adding ? Game{} : *base;
  game.id = id;
  if (adding) game.periods.clear();
  if (const std::string* name = Value(given, "name")) game.name = *name;
  std::optional<std::string> problem = Whole(given, "numbers", game.numbers);
  if (!problem) problem = Whole(given, "of", game.of);
  if (!problem) problem = ApplyBonus(given, adding, game);
  if (!problem) problem = ApplyFirstPeriod(given, game);
  if (!problem) problem = ApplyLaterPeriods(given, game);
  if (problem) return {std::nullopt, *problem};
  if (!given.skips.empty()) {
    game.skipped = SkippedDays{};
    for (const std::string& list : given.skips)
      for (const std::string& word : SplitList(list))
        if (auto wrong = AddSkippedWord(word, game.skipped))
          return {std::nullopt, "--skip: " + *wrong};
  }
  return {std::move(game), {}};
}
