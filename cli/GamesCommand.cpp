#include "cli/GamesCommand.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>
#include <iostream>
#include <span>
#include <string_view>

#include "app/GameCatalogue.h"
#include "app/GameJson.h"
#include "app/GameRegistry.h"
#include "app/GameStores.h"
#include "app/StoreLocation.h"
#include "cli/EntryPoints.h"
#include "cli/ExitStatus.h"
#include "cli/GameOptions.h"
#include "history/GameCalendar.h"

namespace {

using ExitStatus::Done;
constexpr int FileError = ExitStatus::ReadOrWriteFailed;
constexpr int UsageError = ExitStatus::WrongCommandLine;

constexpr std::string_view Usage =
    "usage: drawlens games\n"
    "       drawlens games add ID --name NAME --numbers K --of N --days DAYS --first YYYY-MM-DD\n"
    "                          [options]\n"
    "       drawlens games edit ID [options]\n"
    "       drawlens games remove ID [--delete-history]\n"
    "Lists the games Drawlens knows, one a line: id, name, the numbers drawn and the schedule;\n"
    "\"(current)\" marks the last game used, which the program and every command work on\n"
    "unless --game ID names another. add makes a game of your own (ID of small letters,\n"
    "digits and '-'), edit changes the rules it is given, remove takes a game of yours away.\n"
    "The games Drawlens comes with cannot be changed or removed. Each game keeps its drawings\n"
    "in a store of its own; drawlens report games names it.\n"
    "Options of add and edit:\n";
constexpr std::string_view RemoveHelp =
    "Option of remove:\n"
    "  --delete-history     delete the game's store and the drawings in it as well; without\n"
    "                       it a game whose store holds drawings is not removed\n"
    "A change of a game that is refused ends with exit status 2.\n";

int Refuse(std::string_view command, const std::string& message) {
  std::cerr << "drawlens games" << (command.empty() ? "" : " ") << command << ": " << message
            << "\n(see drawlens games --help)\n";
  return UsageError;
}

int FailFile(const std::string& message) {
  std::cerr << "drawlens: " << message << '\n';
  return FileError;
}

std::string RulesText(const Game& game) {
  std::string text = std::to_string(game.numbers) + " of " + std::to_string(game.of);
  if (game.bonusNumbers > 0)
    text += game.bonusOf == 0
                ? " + 1 more"
                : " + " + std::to_string(game.bonusNumbers) + " of " + std::to_string(game.bonusOf);
  return text;
}

std::string ScheduleText(const Game& game) {
  std::string text;
  for (const SchedulePeriod& period : game.periods) {
    if (!text.empty()) text += "; ";
    if (period.days == EveryDay) {
      text += "daily";
    } else {
      std::string days;
      for (const std::string& day : DayNames(period.days)) days += (days.empty() ? "" : " ") + day;
      text += days;
    }
    if (period.drawings.size() > 1) {
      std::string names;
      for (const std::string& name : period.drawings) names += (names.empty() ? "" : ", ") + name;
      text += " (" + names + ")";
    }
    text += " from " + IsoDate(period.from);
  }
  return text;
}

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// The widths of the columns of the list.
struct GameColumns {
  std::size_t id = 0, name = 0, rules = 0;
};

std::string GameLine(const Game& game, const GameColumns& columns) {
  return Padded(game.id, columns.id) + "  " + Padded(game.name, columns.name) + "  " +
         Padded(RulesText(game), columns.rules) + "  " + ScheduleText(game);
}

int List(const GameRegistry& registry) {
  GameColumns columns;
  for (const Game& game : registry.Games()) {
    columns.id = std::max(columns.id, game.id.size());
    columns.name = std::max(columns.name, game.name.size());
    columns.rules = std::max(columns.rules, RulesText(game).size());
  }
  for (const Game& game : registry.Games())
    std::cout << GameLine(game, columns) << (game.id == registry.LastUsed().id ? "  (current)" : "")
              << '\n';
  return Done;
}

// A refused change of rules, with the way to make it.
std::string StrandedAdvice(const std::string& refusal, const Game& game) {
  return refusal + " To change the rules, keep the drawings with drawlens export --game " +
         game.id + " FILE.csv, remove the game with drawlens games remove " + game.id +
         " --delete-history, add it anew and import the file.";
}

int AddOrEdit(GameRegistry& registry, std::string_view command, std::span<char* const> rest) {
  if (rest.empty() || std::string_view(rest[0]).starts_with("-"))
    return Refuse(command, "the id of the game is missing: drawlens games " + std::string(command) +
                               " ID [options]");
  const std::string id = rest[0];
  const bool adding = command == "add";
  const Game* base = adding ? nullptr : registry.Find(id);
  if (!adding && !base)
    return Refuse(command, "there is no game " + id + " (known: " + registry.KnownIds() + ").");
  const GameOptionsRead read = ReadGameOptions(rest.subspan(1), id, base);
  if (!read.game) return Refuse(command, read.error);
  if (!adding)
    if (std::optional<std::string> stranded = RuleChangeRefusal(*base, *read.game))
      return Refuse(command, StrandedAdvice(*stranded, *base));
  const std::optional<std::string> refused =
      adding ? registry.Add(*read.game) : registry.Edit(id, *read.game);
  if (refused) return Refuse(command, *refused);
  if (std::optional<std::string> error = registry.Save()) return FailFile(*error);
  const Game& game = *registry.Find(id);
  std::cout << (adding ? "Added" : "Changed") << " the game " << id << " (" << game.name
            << "): " << RulesText(game) << ", " << ScheduleText(game)
            << ". Its drawings are kept in " << DefaultStorePath(game)
            << (adding ? "; import them with drawlens import --game " + id + " FILE." : ".")
            << '\n';
  return Done;
}

int Remove(GameRegistry& registry, std::span<char* const> rest) {
  bool deleteHistory = false;
  std::optional<std::string> id;
  for (std::string_view word : rest) {
    if (word == "--delete-history")
      deleteHistory = true;
    else if (word.starts_with("-"))
      return Refuse("remove", "unknown option " + std::string(word));
    else if (id)
      return Refuse("remove", "unexpected argument '" + std::string(word) + "'");
    else
      id = std::string(word);
  }
  if (!id) return Refuse("remove", "the id of the game is missing: drawlens games remove ID");
  const Game* found = registry.Find(*id);
  if (!found || IsCatalogued(*id)) return Refuse("remove", *registry.Remove(*id));
  const Game game = *found;
  const StoreContents store = InspectStore(game);
  const bool holds = store.exists && (store.drawings > 0 || !store.error.empty());
  if (holds && !deleteHistory)
    return Refuse("remove",
                  "the store " + store.path +
                      (store.error.empty() ? " holds " + std::to_string(store.drawings) +
                                                 " drawings of " + game.name
                                           : " could not be read (" + store.error + ")") +
                      "; nothing was removed. To remove the game and delete its store, add "
                      "--delete-history (drawlens export --game " +
                      game.id + " FILE.csv keeps a copy of the drawings first).");
  if (store.exists) {
    if (std::optional<std::string> error = DeleteStore(store.path))
      return FailFile(*error + " Nothing was removed.");
    std::cout << "Deleted the draw store " << store.path
              << (store.error.empty() ? " and the " + std::to_string(store.drawings) +
                                            " drawings of " + game.name + " in it."
                                      : ", which could not be read.")
              << '\n';
    if (const int copies = KeptCopiesOf(store.path); copies > 0)
      std::cout << "Left as they are: the " << copies << (copies == 1 ? " copy" : " copies")
                << " of it that earlier imports kept (" << store.path << ".bak-...).\n";
  } else if (deleteHistory) {
    std::cout << game.name << " has no draw store (" << store.path
              << " does not exist); no drawings were deleted.\n";
  }
  if (std::optional<std::string> refused = registry.Remove(*id)) return Refuse("remove", *refused);
  if (std::optional<std::string> error = registry.Save()) return FailFile(*error);
  std::cout << "Removed the game " << game.id << " (" << game.name << ").\n";
  return Done;
}

}  // namespace

QJsonObject GamesReport(const GameRegistry& registry, const Game& current) {
  QJsonArray games;
  for (const Game& game : registry.Games()) {
    QJsonObject json = GameToJson(game);
    json.insert("Store", QString::fromStdString(DefaultStorePath(game)));
    json.insert("Current", game.id == current.id);
    games.append(json);
  }
  return QJsonObject{{"Games", games}};
}

int RunGames(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("drawlens"));
  QCoreApplication application(argc, argv);
  const std::span<char* const> words(argv + std::min(argc, 2), argv + argc);
  const std::string_view command = words.empty() ? "" : words[0];
  if (command == "--help" || command == "-h" ||
      std::any_of(words.begin(), words.end(),
                  [](std::string_view w) { return w == "--help" || w == "-h"; })) {
    std::cout << Usage << GameOptionsHelp << RemoveHelp << ExitStatus::Help;
    return Done;
  }
  if (!command.empty() && command != "add" && command != "edit" && command != "remove")
    return Refuse("",
                  "unknown command '" + std::string(command) + "' (allowed: add, edit, remove)");

  GameRegistry registry;
  if (std::optional<std::string> damage = registry.Load()) return FailFile(*damage);
  if (command.empty()) return List(registry);
  if (command == "remove") return Remove(registry, words.subspan(1));
  return AddOrEdit(registry, command, words.subspan(1));
}
