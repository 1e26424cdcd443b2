#include "app/GameJson.h"

#include <QJsonArray>
#include <QJsonValue>

#include <array>
#include <cctype>
#include <cmath>

#include "history/GameCalendar.h"

namespace {

constexpr std::array<const char*, 7> WeekdayNames{"sun", "mon", "tue", "wed", "thu", "fri", "sat"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

QJsonArray Strings(const std::vector<std::string>& texts) {
  QJsonArray array;
  for (const std::string& text : texts) array.append(QString::fromStdString(text));
  return array;
}

// Reading keeps the first problem found, so that the message names one key.
class Reader {
 public:
  explicit Reader(const QJsonObject& json) : json_(json) {}

  const std::optional<std::string>& Error() const { return error_; }
  void Fail(std::string message) {
    if (!error_) error_ = std::move(message);
  }

  std::string Text(const char* key) {
    const QJsonValue value = json_.value(key);
    if (!value.isString()) Fail(Quoted(key) + " is not a text");
    return value.toString().toStdString();
  }

  int Whole(const char* key) { return WholeOf(json_.value(key), key); }

  int WholeOf(const QJsonValue& value, const char* key) {
    const double number = value.toDouble(0.5);
    if (!value.isDouble() || number != std::floor(number) || std::fabs(number) > 1e6) {
      Fail(Quoted(key) + " is not a whole number");
      return 0;
    }
    return static_cast<int>(number);
  }

  std::vector<std::string> Texts(const QJsonValue& value, const std::string& key) {
    std::vector<std::string> texts;
    if (!value.isArray()) {
      Fail(Quoted(key) + " is not a list");
      return texts;
    }
    for (const QJsonValue& entry : value.toArray()) {
      if (!entry.isString()) Fail(Quoted(key) + " holds something that is not a text");
      texts.push_back(entry.toString().toStdString());
    }
    return texts;
  }

  CivilDate Date(const QJsonValue& value, const std::string& key) {
    const std::optional<CivilDate> date = ParseIsoDate(value.toString().toStdString());
    if (!value.isString() || !date) Fail(Quoted(key) + " is not a date YYYY-MM-DD");
    return date.value_or(CivilDate{});
  }

  static std::string Quoted(const std::string& key) { return "\"" + key + "\""; }

 private:
  const QJsonObject& json_;
  std::optional<std::string> error_;
};

std::vector<SchedulePeriod> ReadPeriods(Reader& reader, const QJsonValue& value) {
  std::vector<SchedulePeriod> periods;
  if (!value.isArray()) {
    reader.Fail("\"Periods\" is not a list");
    return periods;
  }
  for (const QJsonValue& entry : value.toArray()) {
    const std::string where = "Periods " + std::to_string(periods.size() + 1);
    if (!entry.isObject()) {
      reader.Fail(where + " is not an object");
      break;
    }
    const QJsonObject period = entry.toObject();
    SchedulePeriod read;
    read.from = reader.Date(period.value("From"), where + " From");
    const std::optional<std::uint8_t> days =
        ParseDays(reader.Texts(period.value("Days"), where + " Days"));
    if (!days) reader.Fail("\"" + where + " Days\" holds a name that is not a weekday (Mon..Sun)");
    read.days = days.value_or(0);
    read.drawings = reader.Texts(period.value("Drawings"), where + " Drawings");
    periods.push_back(std::move(read));
  }
  return periods;
}

}  // namespace

QJsonObject GameToJson(const Game& game) {
  QJsonArray periods;
  for (const SchedulePeriod& period : game.periods)
    periods.append(QJsonObject{{"From", QString::fromStdString(IsoDate(period.from))},
                               {"Days", Strings(DayNames(period.days))},
                               {"Drawings", Strings(period.drawings)}});
  const std::vector<std::string>& drawings =
      game.periods.empty() ? std::vector<std::string>{} : game.periods.front().drawings;
  const QString firstDrawing =
      game.firstDrawing >= 0 && game.firstDrawing < static_cast<int>(drawings.size())
          ? QString::fromStdString(drawings[static_cast<std::size_t>(game.firstDrawing)])
          : QString();
  return QJsonObject{
      {"Id", QString::fromStdString(game.id)},
      {"Name", QString::fromStdString(game.name)},
      {"Numbers", game.numbers},
      {"Of", game.of},
      {"BonusNumbers", game.bonusNumbers},
      {"BonusOf", game.bonusOf == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(game.bonusOf)},
      {"Periods", periods},
      {"First", QString::fromStdString(IsoDate(game.first))},
      {"FirstDrawing", firstDrawing},
      {"Skipped", Strings(SkippedWords(game.skipped))},
  };
}

GameRead GameFromJson(const QJsonObject& json) {
  Reader reader(json);
  Game game;
  game.id = reader.Text("Id");
  game.name = reader.Text("Name");
  game.numbers = reader.Whole("Numbers");
  game.of = reader.Whole("Of");
  game.bonusNumbers = reader.Whole("BonusNumbers");
  const QJsonValue bonusOf = json.value("BonusOf");
  game.bonusOf = bonusOf.isNull() || bonusOf.isUndefined() ? 0 : reader.WholeOf(bonusOf, "BonusOf");
  game.periods = ReadPeriods(reader, json.value("Periods"));
  game.first = reader.Date(json.value("First"), "First");
  const QJsonValue firstDrawing = json.value("FirstDrawing");
  if (!firstDrawing.isUndefined() && !game.periods.empty()) {
    const std::vector<std::string>& drawings = game.periods.front().drawings;
    const std::string name = firstDrawing.toString().toStdString();
    game.firstDrawing = -1;
    for (std::size_t d = 0; d < drawings.size(); ++d)
      if (drawings[d] == name) game.firstDrawing = static_cast<int>(d);
    if (game.firstDrawing < 0)
      reader.Fail("\"FirstDrawing\" is not one of the first period's Drawings");
  }
  const QJsonValue skipped = json.value("Skipped");
  if (!skipped.isUndefined())
    for (const std::string& word : reader.Texts(skipped, "Skipped"))
      if (std::optional<std::string> problem = AddSkippedWord(word, game.skipped))
        reader.Fail("\"Skipped\": " + *problem);
  if (reader.Error()) return {std::nullopt, *reader.Error()};
  if (std::optional<std::string> problem = CheckGame(game)) return {std::nullopt, *problem};
  return {std::move(game), {}};
}

std::optional<std::uint8_t> ParseDays(const std::vector<std::string>& names) {
  std::uint8_t days = 0;
  for (const std::string& name : names) {
    const std::string lower = Lower(name);
    if (lower == "daily") {
      days = EveryDay;
      continue;
    }
    int found = -1;
    for (int w = 0; w < 7; ++w)
      if (lower == WeekdayNames[static_cast<std::size_t>(w)]) found = w;
    if (found < 0) return std::nullopt;
    days = static_cast<std::uint8_t>(days | (1 << found));
  }
  return days;
}

std::vector<std::string> SkippedWords(const SkippedDays& skipped) {
  std::vector<std::string> words;
  if (skipped.christmas)
    words.push_back(skipped.christmasUntil > 0
                        ? "christmas-until-" + std::to_string(skipped.christmasUntil)
                        : std::string("christmas"));
  if (skipped.newYear) words.emplace_back("newyear");
  for (const CivilDate& date : skipped.dates) words.push_back(IsoDate(date));
  return words;
}

std::optional<std::string> AddSkippedWord(std::string_view word, SkippedDays& skipped) {
  const std::string lower = Lower(word);
  constexpr std::string_view Until = "christmas-until-";
  if (lower == "none") {
    skipped = SkippedDays{};
  } else if (lower == "christmas") {
    skipped.christmas = true;
    skipped.christmasUntil = 0;
  } else if (lower == "newyear") {
    skipped.newYear = true;
  } else if (lower.starts_with(Until)) {
    const std::string year = lower.substr(Until.size());
    if (year.size() != 4 || year.find_first_not_of("0123456789") != std::string::npos)
      return "\"" + std::string(word) + "\" names no year: christmas-until-YYYY";
    skipped.christmas = true;
    skipped.christmasUntil = std::stoi(year);
  } else if (const std::optional<CivilDate> date = ParseIsoDate(lower)) {
    skipped.dates.push_back(*date);
  } else {
    return "\"" + std::string(word) +
           "\" is none of christmas, christmas-until-YYYY, newyear or a date YYYY-MM-DD";
  }
  return std::nullopt;
}

std::vector<std::string> SplitList(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    std::string_view part = text.substr(start, comma - start);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    parts.emplace_back(part);
    start = comma + 1;
  }
  return parts;
}
