#include "app/GuiMain.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <QApplication>
#include <QCommandLineParser>

#include "app/AnalyzerApp.h"
#include "app/AnalyzerWindow.h"
#include "app/GameRegistry.h"
#include "app/GameSession.h"
#include "app/HistoryChoice.h"
#include "app/RawArgument.h"
#include "app/RunningCopyChannel.h"
#include "app/SingleInstanceLock.h"
#include "app/StartUp.h"
#include "app/StartUpAfterPaint.h"
#include "app/StoreLocation.h"
#include "window/WindowFrame.h"

namespace {

// Reads the command line before any window system is touched, so --help and
// --version work without a display. Returns the exit status when the program
// ends here: after the help or the version, or on a wrong option or argument.
std::optional<int> ParseCommandLine(int argc, char** argv, std::optional<std::string>& historyPath,
                                    GameRegistry& registry, Game& game) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Studies the results of a lottery game, the Illinois 'Little Lotto' unless --game or the\n"
      "last game used names another.\n"
      "Other commands: drawlens games|render|report|import|export|tickets --help");
  const QCommandLineOption helpOption({"h", "help"}, "Show this help.");
  const QCommandLineOption versionOption({"v", "version"}, "Show the version.");
  const QCommandLineOption historyOption(
      "history", "Use the history FILE (a Drawlens store or a CSV history) instead of your own.",
      "FILE");
  const QCommandLineOption gameOption(
      "game",
      "Open the game ID (drawlens games lists them) and make it the one Drawlens opens with; "
      "without it the last game used.",
      "ID");
  parser.addOptions({helpOption, versionOption, historyOption, gameOption});
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (!parser.parse(arguments)) {
    std::fprintf(stderr, "drawlens: %s\n", qPrintable(parser.errorText()));
    return 2;  // the command line is wrong, as for every command
  }
  if (parser.isSet(helpOption)) {
    // Without an application object the parser cannot name the program itself.
    const QString help = parser.helpText().replace("<executable_name>", "drawlens");
    std::fputs(qPrintable(help), stdout);
    return 0;
  }
  if (parser.isSet(versionOption)) {
    std::printf("drawlens %s\n", DRAWLENS_VERSION);
    return 0;
  }
  if (!parser.positionalArguments().isEmpty()) {
    std::fprintf(stderr, "drawlens: unexpected argument \"%s\"\n",
                 qPrintable(parser.positionalArguments().first()));
    return 2;
  }
  if (parser.isSet(historyOption))
    historyPath = RawArgument(argc, argv, historyOption.names(), parser.value(historyOption));
  // A damaged games file is left alone: the program goes on with the games it comes with.
  if (std::optional<std::string> damage = registry.Load())
    std::fprintf(stderr, "drawlens: %s\n", damage->c_str());
  const GameRegistry::Choice choice = registry.Choose(
      parser.isSet(gameOption) ? std::optional(parser.value(gameOption).toStdString())
                               : std::nullopt);
  if (!choice.game) {
    std::fprintf(stderr, "drawlens: %s\n", choice.error.c_str());
    return 2;
  }
  game = *choice.game;
  return std::nullopt;
}

// Takes the lock that keeps a second copy from running; false when another
// copy holds it. Without a lock file the program runs unguarded.
bool IsTheOnlyCopy(SingleInstanceLock& lock) {
  switch (lock.Acquire()) {
    case SingleInstanceLock::Result::HeldByAnother:
      return false;
    case SingleInstanceLock::Result::Unavailable:
      std::fprintf(stderr,
                   "drawlens: cannot make the lock %s; not guarding against a second copy\n",
                   qPrintable(SingleInstanceLock::DefaultPath()));
      break;
    case SingleInstanceLock::Result::Acquired:
      break;
  }
  return true;
}

}  // namespace

int RunGui(int argc, char** argv, std::span<const ViewEntry> views) {
  std::optional<std::string> historyPath;
  GameRegistry registry;
  Game game = LittleLotto();
  if (std::optional<int> status = ParseCommandLine(argc, argv, historyPath, registry, game))
    return *status;

  QApplication qt(argc, argv);
  QApplication::setApplicationName("drawlens");
  QApplication::setApplicationDisplayName("Drawlens");
  QApplication::setApplicationVersion(DRAWLENS_VERSION);

  // Held until the program ends; a second copy brings the running one to the
  // front and leaves, changing nothing.
  SingleInstanceLock lock;
  if (!IsTheOnlyCopy(lock)) {
    if (RunningCopyChannel::AskToRaise())
      std::fprintf(stderr,
                   "drawlens: Drawlens is already running; its window is brought to the front.\n");
    else
      std::fprintf(stderr,
                   "drawlens: Drawlens is already running (it holds the lock %s) but did not "
                   "answer; switch to its window.\n",
                   qPrintable(SingleInstanceLock::DefaultPath()));
    return 0;
  }

  // A game with no drawings yet is started from Little Lotto, whose Game menu
  // then offers the game's first import.
  std::error_code noStore;
  if (!historyPath && !(game == LittleLotto()) &&
      !std::filesystem::exists(DefaultStorePath(game), noStore)) {
    std::fprintf(stderr,
                 "drawlens: there are no drawings of %s yet; Drawlens opens Little Lotto. Choose "
                 "%s in Data > Game to import its first results.\n",
                 game.name.c_str(), game.name.c_str());
    game = LittleLotto();
  }
  std::optional<OpenedHistory> opened = HistoryToWorkOn(historyPath, &OfferSampleHistory, game);
  if (!opened) return 1;
  // The game's own store is open: it is the game to open with next time.
  if (!historyPath && opened->store)
    if (std::optional<std::string> error = registry.RecordUse(game.id))
      std::fprintf(stderr, "drawlens: %s\n", error->c_str());

  AppState state;
  StartUp(state, std::move(*opened->history), opened->store.get(), &SystemTimeOfDay);
  // Owns the store in use from here on, and the one of each game switched to.
  GameSession session(registry, std::move(opened->store), GameSession::Use::Program);
  AnalyzerApp app(state, Application::Mode::Interactive, views);
  session.Attach(app);
  QApplication::setWindowIcon(app.Icon());
  Window& main = app.Open(std::make_unique<AnalyzerWindow>(app));
  QWidget* client = main.Frame() != nullptr ? main.Frame()->Client() : nullptr;
  // The start-up benchmark times the real program to its first paint.
  if (client != nullptr && qEnvironmentVariableIsSet(QuitAfterFirstPaintVariable))
    StartUpAfterPaint::Run(client, [] { QCoreApplication::exit(0); });
  // A second copy started before this one listens is told that it did not answer.
  RunningCopyChannel channel;
  StartUpAfterPaint::Run(client, [&channel, &app] {
    if (!channel.Listen([&app] { app.BringToFront(); }))
      std::fprintf(stderr,
                   "drawlens: cannot make %s; a second copy cannot bring this one to the front\n",
                   qPrintable(RunningCopyChannel::DefaultName()));
  });
  QApplication::exec();
  return 0;
}
