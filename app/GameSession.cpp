#include "app/GameSession.h"

#include <filesystem>
#include <utility>

#include <QDir>
#include <QString>

#include "app/AnalyzerApp.h"
#include "app/GameMenu.h"
#include "app/GameRegistry.h"
#include "app/GameStores.h"
#include "app/HistorySource.h"
#include "app/StoreLocation.h"
#include "app/StoreLock.h"
#include "store/HistoryImport.h"
#include "store/ImportPlan.h"
#include "store/ResultsReader.h"
#include "store/SqliteDrawStore.h"
#include "window/Window.h"

namespace {

constexpr const char* ResultsFiles = "Results files (*.csv *.txt *.tsv *.json);;All files (*)";
constexpr const char* SwitchCaption = "Game";
constexpr const char* ImportCaption = "Import Results";

void Tell(AnalyzerApp& app, Window& main, const std::string& caption, const std::string& text,
          const std::string& details = {}) {
  app.Ask(UserPrompt{UserPrompt::Kind::Message, caption, text, details, {}}, main, nullptr);
}

// The game's own store made from its first import, under the store's lock,
// which goes before the store is opened for use.
std::optional<std::string> CreateFirstStore(const Game& game, const DrawHistory& history,
                                            const std::string& resultsPath) {
  const std::string store = DefaultStorePath(game);
  StoreLock lock(store);
  if (lock.Acquire() == StoreLock::Result::InUse) return lock.InUseMessage();
  const std::string folder = std::filesystem::path(store).parent_path().string();
  if (!QDir().mkpath(QString::fromStdString(folder)))
    return "The folder " + folder + " for the draw store " + store + " could not be made.";
  std::error_code ec;
  const std::string file = std::filesystem::absolute(resultsPath, ec).string();
  SqliteDrawStore::Opened created =
      SqliteDrawStore::Create(store, history, ImportNote{file, LocalTimeText()});
  if (!created.store) return created.error;
  return std::nullopt;
}

}  // namespace

GameSession::GameSession(GameRegistry& registry, std::unique_ptr<DrawStore> store, Use use)
    : registry_(registry), store_(std::move(store)), use_(use) {}

void GameSession::Attach(AnalyzerApp& app) {
  app.SetGames(registry_.Games());
  app.SwitchGame = [this, &app](const std::string& id) { Switch(app, id); };
  app.SaveGame = [this, &app](const Game& game, bool isNew) { return Save(app, game, isNew); };
}

void GameSession::Adopt(AnalyzerApp& app, const Game& game, OpenedHistory opened) {
  AppState& state = app.State();
  std::unique_ptr<DrawStore> previous = std::move(store_);
  store_ = std::move(opened.store);
  state.History = std::move(*opened.history);
  state.Store = store_.get();
  // What belonged to the other game's numbers and dates starts afresh.
  state.Selection = {};
  if (state.TestedNumber > game.of) state.TestedNumber = 1;
  if (state.Clock) state.RandomSet = MakeRandomSet(state.Clock(), game);
  if (use_ == Use::Program)
    if (std::optional<std::string> error = registry_.RecordUse(game.id))
      state.ActionFailure = *error;
}

void GameSession::Switch(AnalyzerApp& app, const std::string& id) {
  Window* main = app.MainWindow();
  const Game* found = registry_.Find(id);
  if (main == nullptr || found == nullptr) return;
  const Game game = *found;
  OpenedHistory opened = OpenHistory(
      std::nullopt, use_ == Use::Program ? HistoryUse::Save : HistoryUse::ReadOnly, game);
  if (!opened.history) {
    app.State().ActionFailure = opened.error;
    std::error_code ec;
    if (use_ == Use::Program && !std::filesystem::exists(DefaultStorePath(game), ec))
      return OfferFirstImport(app, *main, game, opened.error);
    return Tell(app, *main, SwitchCaption, game.name + " cannot be opened; the game in use stays.",
                opened.error);
  }
  Adopt(app, game, std::move(opened));
  FollowGame(app, *main);
}

void GameSession::OfferFirstImport(AnalyzerApp& app, Window& main, const Game& game,
                                   const std::string& why) {
  const UserPrompt ask{UserPrompt::Kind::Question,
                       SwitchCaption,
                       "There are no drawings of " + game.name + " yet.",
                       "Import a results file of the game to start its history: it may begin "
                       "at any drawing. (" +
                           why + ")",
                       {"Import Results..."}};
  app.Ask(ask, main, [this, &app, &main, game](const PromptAnswer& answer) {
    if (answer.choice != 0) return;
    app.Ask(UserPrompt{UserPrompt::Kind::OpenFile, ImportCaption, ResultsFiles, {}, {}}, main,
            [this, &app, &main, game](const PromptAnswer& file) {
              if (file.choice == 0 && !file.path.empty()) ImportFirst(app, main, game, file.path);
            });
  });
}

void GameSession::ImportFirst(AnalyzerApp& app, Window& main, const Game& game,
                              const std::string& path) {
  const std::shared_ptr<const GameCalendar> calendar = CalendarFor(game);
  const ResultsRead read = ReadResultsFile(path, {}, *calendar);
  const ImportPlan plan = PlanImport(read, path, ImportKind::Replace, Preference::None,
                                     HistoryFromArchive({}, calendar, 0), false);
  if (plan.Refused())
    return Tell(app, main, ImportCaption, "Nothing was imported.", RefusalText(plan));
  if (std::optional<std::string> error = CreateFirstStore(game, *plan.result, path))
    return Tell(app, main, ImportCaption, "Nothing was imported.", *error);
  Switch(app, game.id);
  Tell(app, main, ImportCaption, PlanSummary(plan, Stage::Done) + ".");
}

std::optional<std::string> GameSession::Save(AnalyzerApp& app, const Game& game, bool isNew) {
  const bool current = GameOf(app.State().History).id == game.id;
  if (!isNew)
    if (const Game* stored = registry_.Find(game.id))
      if (std::optional<std::string> refusal = RuleChangeRefusal(*stored, game)) return refusal;
  std::optional<std::string> error = isNew ? registry_.Add(game) : registry_.Edit(game.id, game);
  if (error) return error;
  if (use_ == Use::Program)
    if ((error = registry_.Save())) return error;
  UseGames(app, registry_.Games());
  // A changed name or schedule of the game in use shows at once.
  if (current && !isNew) Switch(app, game.id);
  return std::nullopt;
}
