/*
 * Carries out the report command: it reads the command line, opens a draw history and prints one
 * analysis as JSON. The table AnalysisRows drives it, each row tying an analysis name to its
 * options and to the function that builds its JSON. Command line values are collected in one
 * ReportInput, which the later steps complete with the history and which the builder then reads.
 * Checks come in two rounds, because some ranges depend on the history: syntax and fixed ranges
 * before it is opened, the rest after. A problem travels as a Failure up to RunReport, which turns
 * it into a message on stderr and an exit status.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "app/GameRegistry.h"
#include "app/HistorySource.h"
#include "app/MyTicketsStore.h"
#include "app/RawArgument.h"
#include "app/ReportJson.h"
#include "app/StoreLocation.h"
#include "cli/EntryPoints.h"
#include "cli/ExitStatus.h"
#include "cli/FilterReports.h"
#include "cli/GamesCommand.h"
#include "cli/ImportsReport.h"
#include "cli/ReportOptionRows.h"
#include "cli/ReportText.h"
#include "cli/ReportWordOptions.h"
#include "cli/TicketsReport.h"
#include "cli/ToolReports.h"
#include "cli/WheelReports.h"
#include "store/HistoryFile.h"
#include "store/SqliteDrawStore.h"

namespace {

constexpr int UsageError = ExitStatus::WrongCommandLine;
constexpr int HistoryError = ExitStatus::ReadOrWriteFailed;

// The largest value an option allows, for options that depend on the history.
enum class Limit { Fixed, LastDraw, NextDraw, HighestNumber };

// A whole-number option described as data, so that ReadNumber and CheckRange serve all of them.
// The member pointer says which field of ReportInput takes the value, and two options may share a
// field, as Window and SkipWindow do.
struct NumberOption {
  const char* name;
  const char* valueName;
  int ReportInput::*field;
  int low;
  int high;  // with Limit::Fixed
  Limit limit;
  const char* allowed;                // the range in words, before the history is known
  const char* unlessGiven = nullptr;  // an option that makes this one unneeded
};

using ReportBuilder = QJsonObject (*)(const ReportInput&);

// Options that are more than one whole number, read by a function of their own.
struct WordOptions {
  // An entry added beyond the twelfth does not compile. Loops over the names must skip the null
  // ones: FilterWords fills nine and leaves three null.
  std::array<const char*, 12> names;  // unused entries stay null
  // Runs before the history is opened, so it can judge only the text of the options. A returned
  // string is the error message and ends the run as a usage error; nothing returned means success.
  std::optional<QString> (*read)(const QCommandLineParser&, ReportInput&);
  // What is wrong with them for the history's game, once it is known.
  std::optional<QString> (*check)(ReportInput&) = nullptr;
};

// One analysis. A null entry in options is an unused place, and a null build marks an analysis
// that is answered without opening a history.
struct AnalysisRow {
  const char* name;
  const char* summary;
  std::array<const NumberOption*, 2> options;
  bool takesClock;
  ReportBuilder build;
  const WordOptions* words = nullptr;
};

// clang-format off
constexpr NumberOption Number{"number", "N", &ReportInput::number, 1, 0, Limit::HighestNumber, "1..N"};
constexpr NumberOption Window{"window", "W", &ReportInput::window, 1, 5, Limit::Fixed, "1..5"};
constexpr NumberOption SkipWindow{"window", "W", &ReportInput::window, 1, 6, Limit::Fixed, "1..6"};
// The high of 0 is not a bound here: for a limit other than Fixed, CheckRange replaces it with one
// worked out from the history.
constexpr NumberOption Index{"index", "I", &ReportInput::index, 0, 0, Limit::NextDraw, "0..DrawCount"};
constexpr NumberOption To{"to", "D", &ReportInput::to, 0, 0, Limit::LastDraw, "0..DrawCount - 1"};
constexpr NumberOption From{"from", "S", &ReportInput::from, 0, 0, Limit::LastDraw, "0..DrawCount - 1"};
constexpr WordOptions Tickets{{"numbers", "bonus"}, &ReadTickets, &CheckTickets};
constexpr WordOptions RandomnessTestChoice{{"test"}, &ReadRandomnessTest};
constexpr WordOptions StrategyAndSeed{{"strategy", "seed", "holdout"}, &ReadBacktestOptions};
// Unlike Window, this one may be left out when --holdout is given; without --holdout it is
// required like the others.
constexpr NumberOption BacktestWindow{"window", "W", &ReportInput::window, 1, 5, Limit::Fixed, "1..5", "holdout"};
constexpr WordOptions WheelWords{{"numbers", "guarantee"}, &ReadWheelOptions, &CheckWheelOptions};
constexpr WordOptions FilterWords{{"sum", "odd", "high", "consecutive", "decades", "include",
                                   "exclude", "not-drawn", "limit"},
                                  &ReadFilterOptions, &CheckFilterOptions};

// The order of the rows is the order in the help text and in the error that lists the allowed
// analyses. The builder addresses also serve as identities: RunReport compares them to find the
// history, imports and tickets reports, so a row given another builder loses that special
// handling.
constexpr AnalysisRow AnalysisRows[] = {
    {"history", "DrawCount, LastSlot, WrapCount, DrawArchive, RecentDraws, Source, Game, FirstDate, LastDate, Bonus (a game with a bonus) and Drawings (Index, Date, Numbers, Bonus), one drawing a line",
     {}, false, &HistoryReport},
    {"date", "--index I: the date of draw I, its texts, MonthGrid and HighlightedCell",
     {&Index}, false, &DateReport},
    {"frequency", "--window W: NumberCounts, LargestCount, SmallestCount, PValue",
     {&Window}, false, &FrequencyReport},
    {"archive-frequency", "--to D: NumberCounts of draws 0..D, LargestCount, SmallestCount",
     {&To}, false, &ArchiveFrequencyReport},
    {"regression", "--number N: the regression of each of the five windows",
     {&Number}, false, &RegressionReport},
    {"conjunction", "--number N --window W: ConjunctionCounts, DrawnCount and extremes",
     {&Number, &Window}, false, &ConjunctionReport},
    {"overdue", "OverdueScores of the numbers 1..N, OverdueRange, PValue",
     {}, false, &OverdueReport},
    {"skips", "--number N --window W (1..6, 6 = every draw): SkipCounts",
     {&Number, &SkipWindow}, false, &SkipsReport},
    {"trend", "--number N --from S: TrendDrawCount, TrendLast, TrendSeries to the last draw",
     {&Number, &From}, false, &TrendReport},
    {"random", "--clock HH:MM:SS.CC: RandomSet in drawn order (and RandomBonus for a game with a bonus)",
     {}, true, &RandomReport},
    {"check", "--numbers A,B,C,D,E (1 to 10 times) [--bonus X]: Tickets, each checked against every draw",
     {}, false, &CheckReport, &Tickets},
    {"randomness", "--window W (1..6) [--test T]: the chi-square test of the counts against a fair draw, or the tests of a fair draw",
     {&SkipWindow}, false, &RandomnessReport, &RandomnessTestChoice},
    {"backtest", "--strategy S --window W [--seed N] or --strategy S --holdout F [--seed N]: a strategy's picks against the draws",
     {&BacktestWindow}, false, &BacktestReport, &StrategyAndSeed},
    {"imports", "Imports: the store's journal of its last imports, updates, undos and redos, oldest first (Id, Kind, At, File, Summary, State, Target)",
     {}, false, &ImportsReport},
    {"tickets", "Tickets: the store's tickets (Id, Name, Numbers, Bonus, From, Drawings) and the Results (Date, Matches, Bonus) of each drawing each was played for",
     {}, false, &TicketsReport},
    {"wheel", "--numbers LIST --guarantee T/M|full: Numbers, Guarantee, Tickets, LowerBound, Verified, Method",
     {}, false, &WheelReport, &WheelWords},
    {"filter", "[--sum A-B] [--odd A-B] ... [--not-drawn] [--limit N]: Sets, Passing, Fraction, HistoryDrawings, HistoryPassing, Tickets",
     {}, false, &FilterReport, &FilterWords},
    // Reads no history: GamesReport, from the games the program knows.
    {"games", "Id, Name, rules, Periods, First, Skipped, Store and Current of every game",
     {}, false, nullptr},
};
// clang-format on

struct Failure {
  // Becomes the exit status of the program; Fail also looks at it to decide how the message
  // begins.
  int status;
  QString message;
};

QString AnalysisNames() {
  QStringList names;
  for (const auto& row : AnalysisRows) names << row.name;
  return names.join(", ");
}

// Built from the same rows that RunReport registers with the parser, so a new row appears here by
// itself. The help option is not one of those rows and is put in by hand.
QString AllOptions() {
  QStringList names{"--help"};
  for (const ReportOptionRow& row : ReportOptionRows()) names << QString("--%1").arg(row.name);
  return names.join(", ");
}

// Text for the error about an option the analysis does not take. Takes makes the actual decision
// from the same row, so a new kind of option has to be added to both.
QString OptionsOf(const AnalysisRow& analysis) {
  // --game goes with every analysis, as --help does.
  QStringList names;
  if (analysis.build) names << "--history";
  for (const NumberOption* option : analysis.options)
    if (option) names << QString("--%1").arg(option->name);
  if (analysis.takesClock) names << "--clock";
  if (analysis.words)
    for (const char* name : analysis.words->names)
      if (name) names << QString("--%1").arg(name);
  // Reached by a row with no history, numbers, clock or words, which in the table is games;
  // without this its list of allowed options would be empty.
  if (names.isEmpty()) names << "--game";
  return names.join(", ");
}

// Decides whether a given option fits the analysis. The parser knows the options of all analyses
// at once, so it accepts, say, --clock with date, and this is what turns it down.
bool Takes(const AnalysisRow& analysis, const QString& name) {
  if (name == "game" || name == "compact") return true;
  if (name == "history") return analysis.build != nullptr;
  if (name == "clock") return analysis.takesClock;
  if (analysis.words)
    for (const char* word : analysis.words->names)
      if (word && name == word) return true;
  return std::any_of(analysis.options.begin(), analysis.options.end(),
                     [&](const NumberOption* option) { return option && name == option->name; });
}

QString HelpText(const QCommandLineParser& parser) {
  QString text =
      "Usage: drawlens report <analysis> [options]\n\n"
      "Prints the figures of one analysis of the draw history as one JSON object.\n\n"
      "Analyses:\n";
  // The padding to 19 columns leaves two spaces after the longest name, archive-frequency with 17
  // letters. A name of 19 or more would run straight into its summary.
  for (const auto& row : AnalysisRows)
    text += QString("  %1%2\n").arg(QString(row.name).leftJustified(19), row.summary);
  text += ToolReportsHelp();
  text += WheelReportsHelp();
  const QString options = parser.helpText();
  // The parser's help begins with a usage line of its own; cutting at the options heading keeps
  // just the option list under the usage text written above.
  text += "\n" + options.mid(options.indexOf("Options:"));
  text += "\n" + QString::fromUtf8(ExitStatus::Help.data(),
                                   static_cast<qsizetype>(ExitStatus::Help.size()));
  return text;
}

// The range in words before the history is known; a number of the game is 1..N of the game chosen.
QString Allowed(const NumberOption& option, const Game& game) {
  if (option.limit == Limit::HighestNumber) return QString("1..%1").arg(game.of);
  return option.allowed;
}

std::optional<Failure> ReadNumber(const QCommandLineParser& parser, const AnalysisRow& analysis,
                                  const NumberOption& option, const Game& game,
                                  ReportInput& input) {
  const QString name = option.name;
  const QString allowed = Allowed(option, game);
  // The field still gets a value, the lowest allowed, so that the range check that follows passes:
  // backtest with --holdout and no --window goes on with window 1.
  if (!parser.isSet(name) && option.unlessGiven && parser.isSet(option.unlessGiven)) {
    input.*option.field = option.low;
    return std::nullopt;
  }
  if (!parser.isSet(name))
    return Failure{UsageError, QString("report %1 needs --%2 %3 (allowed: %4)")
                                   .arg(analysis.name, name, option.valueName, allowed)};
  const QString text = parser.value(name);
  bool ok = false;
  const int value = text.toInt(&ok);
  // Both tests are needed. toInt ignores spaces around the number, which the pattern refuses,
  // while the pattern accepts 99999999999, which toInt refuses because it does not fit an int.
  if (!ok || !QRegularExpression("^[+-]?[0-9]+$").match(text).hasMatch())
    return Failure{UsageError, QString("report %1: --%2 must be a whole number %3, not '%4'")
                                   .arg(analysis.name, name, allowed, text)};
  // Stored without a look at the range: -1 gets this far and is refused by CheckRange.
  input.*option.field = value;
  return std::nullopt;
}

// Fixed ranges are checked before the history is read (history null), the
// others after.
std::optional<Failure> CheckRange(const AnalysisRow& analysis, const NumberOption& option,
                                  const DrawHistory* history, const ReportInput& input) {
  // Lets each option through in exactly one of the two calls. With a null history only Fixed
  // options go on, so the code below may use the history for the other limits without testing it.
  if ((option.limit == Limit::Fixed) != (history == nullptr)) return std::nullopt;
  int high = option.high;
  QString note;
  if (option.limit == Limit::LastDraw) {
    // Draws count from 0, so 100 draws allow 0..99. An empty history gives -1, and then no value
    // is in range.
    high = history->DrawCount - 1;
    note = ", the most recent draw";
  } else if (option.limit == Limit::HighestNumber) {
    high = GameOf(*history).of;
  } else if (option.limit == Limit::NextDraw) {
    // The next drawing has a date too, unless it would fall after the calendar's last day.
    high = std::min<int>(history->DrawCount, MaximumDrawsOf(*history) - 1);
    // Tells which of the two bounds won. With 100 draws and a calendar of 5000, high is 100, the
    // next drawing; with all 5000 drawn it is 4999, the last one there is.
    note = high == history->DrawCount ? ", the next drawing" : ", the calendar's last drawing";
  }
  const int value = input.*option.field;
  if (value >= option.low && value <= high) return std::nullopt;
  return Failure{UsageError, QString("report %1: --%2 %3 is out of range (allowed: %4..%5%6)")
                                 .arg(analysis.name, option.name)
                                 .arg(value)
                                 .arg(option.low)
                                 .arg(high)
                                 .arg(note)};
}

// The messages name the random report outright, since its row is the only one that takes a clock.
std::optional<Failure> ReadClock(const QCommandLineParser& parser, ReportInput& input) {
  const QString allowed = "HH:MM:SS.CC, 00:00:00.00 to 23:59:59.99";
  if (!parser.isSet("clock")) return Failure{UsageError, "report random needs --clock " + allowed};
  const QString text = parser.value("clock");
  const auto match =
      QRegularExpression("^([0-9]{2}):([0-9]{2}):([0-9]{2})\\.([0-9]{2})$").match(text);
  if (match.hasMatch()) {
    input.clock = {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                   match.captured(4).toInt()};
    // The hundredths need no test, as two digits cannot exceed 99. A text such as 24:00:00.00 fits
    // the pattern but fails here and falls through to the error below.
    if (input.clock.hours < 24 && input.clock.minutes < 60 && input.clock.seconds < 60)
      return std::nullopt;
  }
  return Failure{
      UsageError,
      QString("report random: --clock must be a time of day %1, not '%2'").arg(allowed, text)};
}

// Everything but the history: the analysis, its options and their syntax.
std::optional<Failure> ReadCommandLine(const QCommandLineParser& parser, const Game& game,
                                       const AnalysisRow*& analysis, ReportInput& input) {
  const QStringList words = parser.positionalArguments();
  if (words.isEmpty())
    return Failure{UsageError, "report: no analysis given (allowed: " + AnalysisNames() + ")"};
  const auto found = std::find_if(std::begin(AnalysisRows), std::end(AnalysisRows),
                                  [&](const AnalysisRow& row) { return words[0] == row.name; });
  if (found == std::end(AnalysisRows))
    return Failure{
        UsageError,
        QString("report: unknown analysis '%1' (allowed: %2)").arg(words[0], AnalysisNames())};
  // Points into the constant table, so it stays valid after this function returns. It is set
  // before the remaining checks, whose messages name the analysis.
  analysis = &*found;
  if (words.size() > 1)
    return Failure{UsageError,
                   QString("report %1: unexpected argument '%2'").arg(analysis->name, words[1])};
  // Done before any value is read, so an option that does not belong is reported ahead of one that
  // is missing or malformed.
  for (const QString& name : parser.optionNames())
    if (!Takes(*analysis, name))
      return Failure{UsageError, QString("report %1 takes no --%2 (allowed: %3)")
                                     .arg(analysis->name, name, OptionsOf(*analysis))};
  for (const NumberOption* option : analysis->options)
    if (option)
      if (auto failure = ReadNumber(parser, *analysis, *option, game, input)) return failure;
  // A second loop rather than a check inside the first: a missing or malformed option is reported
  // before another one that is merely out of range.
  for (const NumberOption* option : analysis->options)
    if (option)
      if (auto failure = CheckRange(*analysis, *option, nullptr, input)) return failure;
  if (analysis->words)
    if (auto message = analysis->words->read(parser, input)) return Failure{UsageError, *message};
  if (analysis->takesClock) return ReadClock(parser, input);
  return std::nullopt;
}

// Returns the exit status for success, so that RunReport can end with this call. The text is
// written by its length, just as ReportText made it.
int PrintJson(const QJsonObject& report, ReportLayout layout = ReportLayout::Indented) {
  const QByteArray json = ReportText(report, layout);
  std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
  return 0;
}

// Usage messages here start with the word report, so the prefix makes them read like the command
// typed: drawlens report date needs --index. Other failures are printed as they are.
int Fail(const Failure& failure) {
  const QString prefix = failure.status == UsageError ? "drawlens " : "";
  std::fprintf(stderr, "%s\n", qPrintable(prefix + failure.message));
  return failure.status;
}

}  // namespace

int RunReport(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName("drawlens");

  QCommandLineParser parser;
  // Makes -window 3 mean the same as --window 3; by default the parser would read it as a row of
  // one-letter options.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{"h", "help"}, "Show this help.");
  parser.addOption(help);
  for (const ReportOptionRow& row : ReportOptionRows())
    parser.addOption(QCommandLineOption(row.name, row.description, row.valueName));

  // The word "report" itself is not an argument of the parser.
  QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() > 1) arguments.removeAt(1);
  // parse only returns false on an error, whereas process would print its own message and exit,
  // bypassing the status and wording chosen here.
  if (!parser.parse(arguments))
    return Fail({UsageError, "report: " + parser.errorText() + " Options: " + AllOptions() +
                                 " (see drawlens report --help)"});
  // Answered before the games are loaded and the analysis is checked, so help appears even when
  // either of those would fail.
  if (parser.isSet(help)) {
    std::fputs(qPrintable(HelpText(parser)), stdout);
    return 0;
  }

  GameRegistry registry;
  if (auto damage = registry.Load()) return Fail({HistoryError, QString::fromStdString(*damage)});
  // Without --game an empty choice is passed and the registry decides. The game must be settled
  // before the options are read, because the range of --number in the messages depends on it.
  const GameRegistry::Choice choice = registry.Choose(
      parser.isSet("game") ? std::optional(parser.value("game").toStdString()) : std::nullopt);
  if (!choice.game) return Fail({UsageError, "report: " + QString::fromStdString(choice.error)});
  const Game game = *choice.game;

  const AnalysisRow* analysis = nullptr;
  ReportInput input;
  if (auto failure = ReadCommandLine(parser, game, analysis, input)) return Fail(*failure);
  // The games report ends here, before a history is opened, so it works without one.
  if (!analysis->build)
    return PrintJson(GamesReport(registry, game),
                     parser.isSet("compact") ? ReportLayout::Compact : ReportLayout::Indented);

  // The file name byte for byte, as the user gave it.
  const std::optional<std::string> path =
      parser.isSet("history")
          ? std::optional(RawArgument(argc, argv, {"history"}, parser.value("history")))
          : std::nullopt;
  const OpenedHistory opened = OpenHistory(path, HistoryUse::ReadOnly, game);
  if (!opened.history)
    return Fail({opened.contentsRefused ? ExitStatus::FileRefused : HistoryError,
                 QString::fromStdString(opened.error)});
  // Points into opened, which therefore has to live until the builder has run at the end of this
  // function.
  input.history = &*opened.history;
  input.source = opened.source;
  // The journal is not part of the opened history, so the store is opened once more, read-only, at
  // the given path or the game's default one. If it does not open, the journal is left unset and
  // the report is still printed.
  if (analysis->build == &ImportsReport) {
    auto store = SqliteDrawStore::Open(path ? *path : DefaultStorePath(game),
                                       SqliteDrawStore::Access::ReadOnly, game);
    if (store.store) input.journal = store.store->Journal();
  }
  if (analysis->build == &TicketsReport) {
    const TicketPlace place = TicketPlaceAt(path ? *path : DefaultStorePath(game));
    // No place for tickets counts as no tickets, not as an error; only a failed read ends the run.
    const KeptTickets kept =
        place.path ? ReadKeptTickets(*place.path, GameOf(*input.history)) : KeptTickets{};
    if (kept.error) return Fail({HistoryError, QString::fromStdString(*kept.error)});
    input.keptTickets = kept.tickets;
  }
  // Second round of the range checks, now with the history; Fixed options were dealt with earlier
  // and pass straight through.
  for (const NumberOption* option : analysis->options)
    if (option)
      if (auto failure = CheckRange(*analysis, *option, input.history, input))
        return Fail(*failure);
  // Has to come before the builder, since the check receives the input by non-const reference and
  // may complete it as well as refuse it.
  if (analysis->words && analysis->words->check)
    if (auto message = analysis->words->check(input)) return Fail({UsageError, *message});

  // --compact wins over the special layout of the history report, which otherwise puts one drawing
  // on a line.
  const ReportLayout layout = parser.isSet("compact")             ? ReportLayout::Compact
                              : analysis->build == &HistoryReport ? ReportLayout::ItemPerLine
                                                                  : ReportLayout::Indented;
  return PrintJson(analysis->build(input), layout);
}
