#include "app/GameRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "app/GameCatalogue.h"
#include "app/GameJson.h"
#include "app/StoreLocation.h"

namespace {

constexpr int FileVersion = 1;

bool IsOwn(const Game& game) {
  return !IsCatalogued(game.id);
}

// What is wrong with the file's text, or nothing; the games and last used go to the out parameters.
std::optional<std::string> ReadGamesFile(const QByteArray& text, std::vector<Game>& own,
                                         std::string& lastUsed) {
  QJsonParseError parse{};
  const QJsonDocument document = QJsonDocument::fromJson(text, &parse);
  if (parse.error != QJsonParseError::NoError)
    return "it is not JSON (" + parse.errorString().toStdString() + " at byte " +
           std::to_string(parse.offset) + ")";
  if (!document.isObject()) return "it holds no JSON object";
  const QJsonObject json = document.object();
  const QJsonValue version = json.value("Version");
  if (!version.isDouble()) return "\"Version\" is missing";
  if (version.toDouble() != FileVersion)
    return "it is of version " + QString::number(version.toDouble()).toStdString() +
           ", which this Drawlens does not know (it knows version 1)";
  const QJsonValue last = json.value("LastUsed");
  if (!last.isString()) return "\"LastUsed\" is not a text";
  lastUsed = last.toString().toStdString();
  const QJsonValue games = json.value("Games");
  if (!games.isArray()) return "\"Games\" is not a list";
  for (const QJsonValue& entry : games.toArray()) {
    const std::string where = "game " + std::to_string(own.size() + 1);
    if (!entry.isObject()) return where + " is not an object";
    GameRead read = GameFromJson(entry.toObject());
    const std::string id = entry.toObject().value("Id").toString().toStdString();
    const std::string named = id.empty() ? where : where + " (" + id + ")";
    if (!read.game) return named + ": " + read.error;
    if (IsCatalogued(id)) return named + ": the id is one of the games Drawlens comes with";
    if (std::any_of(own.begin(), own.end(), [&](const Game& game) { return game.id == id; }))
      return named + ": the id is taken by an earlier game of the file";
    own.push_back(std::move(*read.game));
  }
  return std::nullopt;
}

}  // namespace

std::string GamesFilePath() {
  return (std::filesystem::path(DefaultStorePath()).parent_path() / "games.json").string();
}

GameRegistry::GameRegistry(std::string path)
    : path_(std::move(path)),
      games_(GameCatalogue().begin(), GameCatalogue().end()),
      lastUsed_(LittleLotto().id) {}

std::optional<std::string> GameRegistry::Load() {
  games_.assign(GameCatalogue().begin(), GameCatalogue().end());
  lastUsed_ = LittleLotto().id;
  damage_.reset();
  QFile file(QString::fromStdString(path_));
  if (!file.exists()) return std::nullopt;
  std::vector<Game> own;
  std::string lastUsed;
  std::optional<std::string> problem;
  if (!file.open(QIODevice::ReadOnly))
    problem = "it cannot be opened (" + file.errorString().toStdString() + ")";
  else
    problem = ReadGamesFile(file.readAll(), own, lastUsed);
  if (problem) {
    damage_ = "The games file " + path_ + " cannot be read: " + *problem +
              ". Drawlens leaves it as it is and knows only the games it comes with until it is "
              "mended or moved away (it holds your own games).";
    return damage_;
  }
  games_.insert(games_.end(), own.begin(), own.end());
  // A game removed by hand leaves the default one to open with.
  if (Find(lastUsed)) lastUsed_ = lastUsed;
  return std::nullopt;
}

const Game* GameRegistry::Find(std::string_view id) const {
  const auto found =
      std::find_if(games_.begin(), games_.end(), [&](const Game& game) { return game.id == id; });
  return found == games_.end() ? nullptr : &*found;
}

std::string GameRegistry::KnownIds() const {
  std::string ids;
  for (const Game& game : games_) ids += (ids.empty() ? "" : ", ") + game.id;
  return ids;
}

std::optional<std::string> GameRegistry::Damaged() const {
  if (damage_) return *damage_ + " Nothing was changed.";
  return std::nullopt;
}

std::optional<std::string> GameRegistry::UnknownGame(const std::string& id) const {
  if (Find(id)) return std::nullopt;
  return "there is no game " + id + " (known: " + KnownIds() + ").";
}

std::optional<std::string> GameRegistry::Add(const Game& game) {
  if (auto damaged = Damaged()) return damaged;
  if (auto problem = CheckGame(game)) return problem;
  if (const Game* taken = Find(game.id))
    return "the id " + game.id + " is taken by " + taken->name +
           (IsOwn(*taken) ? ": choose another id, or edit that game."
                          : ", which Drawlens comes with: choose another id.");
  // Little Lotto's store is history.sqlite; a game of that id would share it.
  if (DefaultStorePath(game) == DefaultStorePath(LittleLotto()))
    return "the id " + game.id + " would name Little Lotto's store: choose another id.";
  games_.push_back(game);
  return std::nullopt;
}

std::optional<std::string> GameRegistry::Edit(const std::string& id, const Game& game) {
  if (auto damaged = Damaged()) return damaged;
  if (auto unknown = UnknownGame(id)) return unknown;
  const Game& old = *Find(id);
  if (!IsOwn(old))
    return old.name +
           " comes with Drawlens and cannot be changed: add a game of your own with "
           "its rules under another id, and change that.";
  if (game.id != id)
    return "a game's id cannot change: add the game under the id " + game.id + " and remove " + id +
           ".";
  if (auto problem = CheckGame(game)) return problem;
  *std::find_if(games_.begin(), games_.end(), [&](const Game& g) { return g.id == id; }) = game;
  return std::nullopt;
}

std::optional<std::string> GameRegistry::Remove(const std::string& id) {
  if (auto damaged = Damaged()) return damaged;
  if (auto unknown = UnknownGame(id)) return unknown;
  const Game& game = *Find(id);
  if (!IsOwn(game)) return game.name + " comes with Drawlens and cannot be removed.";
  std::erase_if(games_, [&](const Game& g) { return g.id == id; });
  if (lastUsed_ == id) lastUsed_ = LittleLotto().id;
  return std::nullopt;
}

const Game& GameRegistry::LastUsed() const {
  const Game* game = Find(lastUsed_);
  return game ? *game : LittleLotto();
}

std::optional<std::string> GameRegistry::RecordUse(const std::string& id) {
  if (lastUsed_ == id) return std::nullopt;
  if (auto damaged = Damaged()) return damaged;
  if (auto unknown = UnknownGame(id)) return unknown;
  const std::string before = std::exchange(lastUsed_, id);
  std::optional<std::string> error = Save();
  if (error) lastUsed_ = before;
  return error;
}

std::optional<std::string> GameRegistry::Save() const {
  if (auto damaged = Damaged()) return damaged;
  QJsonArray own;
  for (const Game& game : games_)
    if (IsOwn(game)) own.append(GameToJson(game));
  const QJsonObject json{
      {"Version", FileVersion}, {"LastUsed", QString::fromStdString(lastUsed_)}, {"Games", own}};
  const QString path = QString::fromStdString(path_);
  const QString folder = QFileInfo(path).path();
  if (!QDir().mkpath(folder))
    return "The folder " + folder.toStdString() + " for the games file could not be made.";
  QSaveFile file(path);
  const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Indented);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
    return "The games file " + path_ +
           " could not be written: " + file.errorString().toStdString() + ".";
  return std::nullopt;
}

GameRegistry::Choice GameRegistry::Choose(const std::optional<std::string>& id) const {
  if (!id) return {&LastUsed(), {}};
  if (const Game* game = Find(*id)) return {game, {}};
  return {nullptr, "unknown game '" + *id + "' (known: " + KnownIds() +
                       "); drawlens games lists them, drawlens games add adds one."};
}
