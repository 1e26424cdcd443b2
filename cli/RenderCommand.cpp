#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QImage>
#include <QJsonDocument>
#include <QRegularExpression>

#include "app/AnalyzerApp.h"
#include "app/AnalyzerWindow.h"
#include "app/GameRegistry.h"
#include "app/GameSession.h"
#include "app/HistorySource.h"
#include "app/KeyBindings.h"
#include "app/RawArgument.h"
#include "app/StartUp.h"
#include "cli/EntryPoints.h"
#include "cli/ExitStatus.h"
#include "cli/ProcessEnd.h"
#include "cli/RenderScript.h"
#include "cli/StateJson.h"
#include "store/FileReplacement.h"
#include "store/PathKind.h"

namespace {

using namespace ExitStatus;

int Fail(const std::string& message, int status = WrongCommandLine) {
  std::fprintf(stderr, "drawlens render: %s\n", message.c_str());
  return status;
}

std::optional<TimeOfDay> ParseClock(const QString& text) {
  static const QRegularExpression pattern(R"(^(\d\d):(\d\d):(\d\d)\.(\d\d)$)");
  const QRegularExpressionMatch m = pattern.match(text);
  if (!m.hasMatch()) return std::nullopt;
  const TimeOfDay t{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                    m.captured(4).toInt()};
  if (t.hours > 23 || t.minutes > 59 || t.seconds > 59) return std::nullopt;
  return t;
}

constexpr const char* Description =
    "Runs Drawlens without showing a window, follows a script of user actions and writes what\n"
    "the user would see. Steps (each runs after all painting of the one before):\n"
    "  button N     click push button N of the topmost window\n"
    "  button N@K   click push button N of window K (0 main, 1 first-level, 2 second-level view)\n"
    "  menu N       choose item N of the topmost window's menu (a greyed item does nothing)\n"
    "  click X Y    press and release the left button at client point (X,Y) of the topmost window\n"
    "  rclick X Y   right-click there: the right-click menu opens (menu N then chooses from it)\n"
    "  key KEYS     press keys, Qt key names separated by blanks: key Escape, key Ctrl+S,\n"
    "               key 2 7 Return; the keys of one step follow at once, a second passes\n"
    "               between steps\n"
    "  ok           press \"OK\" of the open dialog (\"Close\" of a Tools dialog)\n"
    "  expose       cover and uncover the topmost window, which repaints it whole\n"
    "  close        the window manager's close of the topmost window (it may ask first)\n"
    "  file PATH    choose PATH in the open file dialog\n"
    "  choose N     press button N (1 the first) of the open question\n"
    "  cancel       cancel the open file dialog or question\n"
    "  drop PATH    drop the file PATH on the topmost window\n"
    "  (ok also closes an open message or presses the first button of a question)\n"
    "  context X Y N  right-click at client point (X,Y) of the topmost window and choose item N\n"
    "               of the menu that pops up\n"
    "In a Tools dialog (menu 2001 Check My Numbers, 2002 Randomness Test, 2003 Test a Strategy,\n"
    "2004 My Tickets, 2005 Wheel, 2006 Filter Tickets; set ticks a box there too: set notDrawn\n"
    "on):\n"
    "  set NAME TEXT  type TEXT into the field NAME, choose the item TEXT of the list NAME or\n"
    "               set the number NAME (names as in the state JSON, e.g. ticket1, window)\n"
    "  press NAME   click the button NAME\n"
    "  key KEYS     press the keys where the dialog's focus is\n"
    "  type TEXT    type TEXT where the focus is\n"
    "In the game dialog (menu 1905 New Game, 1906 Edit Game; 1950.. choose a game) set also\n"
    "  ticks a box (set mon on, set christmas off) and sets a date (set first 2024-01-01);\n"
    "  ok and cancel press its OK (greyed while the game is wrong) and Cancel\n"
    "A step that cannot be carried out stops the run with exit status 2; nothing is written then.\n"
    "A step whose action fails (a save that cannot be written) stops the run with exit status 1\n"
    "after the picture and the state are written; the state's \"failedStep\" names it.\n"
    "Without --history the program's own store of the game (--game, else the last game used)\n"
    "is read and never written; render does not change the last game used.\n"
    "Keys:\n";

QString KeysHelp() {
  QString text;
  for (const KeyHelpRow& row : KeyHelp())
    text += QString("  %1%2\n")
                .arg(QString::fromUtf8(row.keys.data(), static_cast<qsizetype>(row.keys.size()))
                         .leftJustified(22),
                     QString::fromUtf8(row.what.data(), static_cast<qsizetype>(row.what.size())));
  return text;
}

// The offscreen platform reports that it ignores size hints, on every window;
// that says nothing to the user, so it is left out of what render prints.
QtMessageHandler defaultMessages = nullptr;
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("propagateSizeHints"))) return;
  if (defaultMessages != nullptr) defaultMessages(type, context, message);
}

// Whether writing both paths would write one file.
bool SameFile(const std::string& a, const std::string& b) {
  const std::optional<std::string> left = ReplacementTarget(a), right = ReplacementTarget(b);
  if (!left || !right) return false;
  std::error_code ec;
  const std::filesystem::path l = std::filesystem::weakly_canonical(*left, ec);
  if (ec) return *left == *right;
  const std::filesystem::path r = std::filesystem::weakly_canonical(*right, ec);
  return ec ? *left == *right : l == r;
}

// What the command line asks for.
struct RenderOptions {
  std::optional<std::string> historyPath;
  Game game;
  std::function<TimeOfDay()> clock = &SystemTimeOfDay;
  RenderScript script;
  std::optional<std::string> outPath;    // --out
  std::optional<std::string> statePath;  // --state
};

// Reads the command line into `options`, and the games into `registry` for --game
// and the run. Returns the exit status when the run ends here: after the help,
// on a damaged games file, or on an option, argument or step that is wrong.
std::optional<int> ParseOptions(int argc, char** argv, GameRegistry& registry,
                                RenderOptions& options) {
  const QStringList arguments = QApplication::arguments();
  QCommandLineParser parser;
  parser.setApplicationDescription(Description + KeysHelp());
  const QCommandLineOption helpOption({"h", "help"}, "Show this help.");
  const QCommandLineOption historyOption(
      "history", "Use the history FILE (a Drawlens store or a CSV history); saved draws go there.",
      "FILE");
  const QCommandLineOption clockOption(
      "clock", "The time of day HH:MM:SS.CC that seeds random sets.", "TIME");
  const QCommandLineOption doOption("do", "Carry out STEP (repeatable).", "STEP");
  const QCommandLineOption outOption("out", "Write the topmost window or the open dialog as PNG.",
                                     "FILE.png");
  const QCommandLineOption stateOption("state", "Write the program's state as JSON (- for stdout).",
                                       "FILE.json");
  const QCommandLineOption gameOption(
      "game", "Open the game ID's own store (drawlens games lists them); else the last game used.",
      "ID");
  parser.addOptions(
      {helpOption, historyOption, clockOption, doOption, outOption, stateOption, gameOption});
  parser.addPositionalArgument("render", "The command.");
  if (!parser.parse(arguments)) return Fail(parser.errorText().toStdString());
  if (parser.isSet(helpOption)) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    std::fwrite(Help.data(), 1, Help.size(), stdout);
    return Done;
  }
  const QStringList positional = parser.positionalArguments();
  if (positional.size() > 1)
    return Fail("unexpected argument \"" + positional[1].toStdString() + "\"");

  if (std::optional<std::string> damage = registry.Load()) return Fail(*damage, ReadOrWriteFailed);
  const GameRegistry::Choice choice = registry.Choose(
      parser.isSet(gameOption) ? std::optional(parser.value(gameOption).toStdString())
                               : std::nullopt);
  if (!choice.game) return Fail(choice.error);
  options.game = *choice.game;

  for (const QString& step : parser.values(doOption)) {
    std::string error;
    if (!options.script.Add(step.toStdString(), error)) return Fail(error);
  }

  if (parser.isSet(clockOption)) {
    const std::optional<TimeOfDay> fixed = ParseClock(parser.value(clockOption));
    if (!fixed)
      return Fail("--clock wants HH:MM:SS.CC, not \"" + parser.value(clockOption).toStdString() +
                  "\"");
    options.clock = [time = *fixed] { return time; };
  }

  // File names byte for byte, as the user gave them.
  auto path = [&](const QCommandLineOption& option) {
    return RawArgument(argc, argv, option.names(), parser.value(option));
  };
  if (parser.isSet(historyOption)) options.historyPath = path(historyOption);
  if (parser.isSet(outOption)) options.outPath = path(outOption);
  if (parser.isSet(stateOption)) options.statePath = path(stateOption);
  // Refused before the script runs: a FIFO would wait for a reader at the end.
  for (const std::optional<std::string>& output : {options.outPath, options.statePath})
    if (output && *output != "-")
      if (std::optional<std::string> notAFile = NotAFile(KindOf(*output)))
        return Fail("cannot write " + *output + ": " + *notAFile, ReadOrWriteFailed);
  if (options.outPath && options.statePath && *options.outPath != "-" &&
      SameFile(*options.outPath, *options.statePath))
    return Fail("--out and --state name the same file " + *options.outPath +
                "; give each a file of its own");
  return std::nullopt;
}

// Only a history named on the command line is ever written to.
OpenedHistory OpenRenderHistory(const std::optional<std::string>& historyPath, const Game& game) {
  return historyPath ? OpenHistory(*historyPath, HistoryUse::Save, game)
                     : OpenHistory(std::nullopt, HistoryUse::ReadOnly, game);
}

// What the user sees, the open dialog or else the topmost window, as PNG into
// `png`. Returns the exit status when there is nothing to show or it cannot be encoded.
std::optional<int> EncodeShown(const AnalyzerApp& app, QByteArray& png) {
  QImage shown;
  if (app.Dialog())
    shown = app.GrabDialog();
  else if (app.Top() != nullptr)
    shown = app.Top()->GrabClient();
  else
    return Fail("--out: the program has ended, no window is left");
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!shown.save(&buffer, "PNG"))
    return Fail("--out: the picture cannot be encoded", ReadOrWriteFailed);
  return std::nullopt;
}

// Both outputs are made and written beside their files before either file is
// replaced, so a failure leaves nothing behind; standard output ("-") comes
// before the files, which it cannot take back.
int WriteOutputs(const AnalyzerApp& app, const RenderOptions& options, const QJsonObject& state) {
  QByteArray png;
  if (options.outPath)
    if (std::optional<int> status = EncodeShown(app, png)) return *status;
  QByteArray json;
  if (options.statePath) json = QJsonDocument(state).toJson(QJsonDocument::Indented);
  struct Output {
    const std::optional<std::string>& path;
    const QByteArray& bytes;
  };
  const Output outputs[] = {{options.outPath, png}, {options.statePath, json}};
  std::vector<FileReplacement> staged;
  for (const Output& output : outputs) {
    if (!output.path || *output.path == "-") continue;
    std::string problem;
    // Not synced: running the script again makes the same file, and waiting
    // for the disk would take longer than the whole run.
    std::optional<FileReplacement> file = FileReplacement::Prepare(
        *output.path, std::string_view(output.bytes.constData(), output.bytes.size()), problem,
        FileReplacement::Durability::Unsynced);
    if (!file) return Fail("cannot write " + *output.path + ": " + problem, ReadOrWriteFailed);
    staged.push_back(std::move(*file));
  }
  for (const Output& output : outputs) {
    if (!output.path || *output.path != "-") continue;
    const auto size = static_cast<std::size_t>(output.bytes.size());
    if (std::fwrite(output.bytes.constData(), 1, size, stdout) != size || std::fflush(stdout) != 0)
      return Fail(std::string("cannot write to standard output: ") + std::strerror(errno),
                  ReadOrWriteFailed);
  }
  for (std::size_t k = 0; k < staged.size(); ++k)
    if (std::optional<std::string> problem = staged[k].Commit())
      return Fail("cannot write " + staged[k].Target() + ": " + *problem +
                      (k > 0 ? " " + staged[0].Target() + " was written." : std::string()),
                  ReadOrWriteFailed);
  return Done;
}

}  // namespace

int RunRender(int argc, char** argv, std::span<const ViewEntry> views) {
  // Never on screen, whatever the environment says.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  defaultMessages = qInstallMessageHandler(&QuietMessages);
  QApplication qt(argc, argv);
  QApplication::setApplicationName("drawlens render");
  QApplication::setApplicationVersion(DRAWLENS_VERSION);

  // Other games' stores are only read, and games made in the dialog last for the run.
  GameRegistry registry;
  RenderOptions options;
  if (std::optional<int> status = ParseOptions(argc, argv, registry, options)) return *status;

  OpenedHistory opened = OpenRenderHistory(options.historyPath, options.game);
  if (!opened.history)
    return Fail(opened.error, opened.contentsRefused ? FileRefused : ReadOrWriteFailed);

  AppState state;
  StartUp(state, std::move(*opened.history), opened.store.get(), std::move(options.clock));
  GameSession session(registry, std::move(opened.store), GameSession::Use::Render);
  AnalyzerApp app(state, Application::Mode::Headless, views);
  session.Attach(app);
  app.Open(std::make_unique<AnalyzerWindow>(app));

  const RenderScript::Outcome outcome = options.script.Run(app, [&state] {
    std::optional<std::string> failure;
    if (!state.ActionFailure.empty()) failure = std::exchange(state.ActionFailure, {});
    return failure;
  });
  for (const std::string& note : outcome.notes)
    std::fprintf(stderr, "drawlens render: %s\n", note.c_str());
  const std::optional<RenderScript::Stop>& stop = outcome.stop;
  if (stop && !stop->actionFailed) return Fail("step \"" + stop->step + "\": " + stop->reason);

  // A failed action still shows what the user would see, and the state says which step it was.
  QJsonObject json;
  if (options.statePath) json = StateJson(app);
  if (stop) {
    Fail("step \"" + stop->step + "\": " + stop->reason);
    if (options.statePath)
      json.insert("failedStep", QJsonObject{{"number", stop->number},
                                            {"step", QString::fromStdString(stop->step)},
                                            {"reason", QString::fromStdString(stop->reason)}});
  }
  if (const int status = WriteOutputs(app, options, json)) return status;
  const int status = stop ? ReadOrWriteFailed : Done;
  // The outputs are in their files; a store held for writing is let go as usual.
  if (!session.HoldsStore()) EndWithoutTeardown(status);
  return status;
}
