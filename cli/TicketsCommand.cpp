/*
 * Runs the ticket-keeping command: it parses the words and options, checks them against a table of
 * actions, chooses a game, and then changes or prints the tickets kept in a store. RunTickets
 * drives it all; CheckCommand finds the action's row, whose writes flag sends control to Write
 * (add, remove, import) or Read (list, export). Both begin with OpenPlace, whose history supplies
 * the game and calendar the tickets are read and described with. Helpers hand problems back as a
 * Failure, which Fail turns into a message on standard error and an exit status.
 */
#include "cli/TicketsCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "app/GameRegistry.h"
#include "app/HistorySource.h"
#include "app/MyTicketsStore.h"
#include "app/RawArgument.h"
#include "app/StoreLocation.h"
#include "app/TicketCsv.h"
#include "cli/EntryPoints.h"
#include "cli/ExitStatus.h"
#include "store/CsvDrawStore.h"
#include "store/FileReading.h"
#include "store/HistoryFile.h"
#include "store/ResultsReader.h"
#include "store/StoreRules.h"
#include "store/TicketTable.h"

// The extern declaration in the included header gives this const external linkage; without that
// include it would be private to this translation unit.
const std::string_view TicketsUsage =
    "usage: drawlens tickets add --numbers LIST [--bonus LIST] [--name NAME]\n"
    "                            [--from YYYY-MM-DD] [--drawings N]\n"
    "       drawlens tickets remove ID\n"
    "       drawlens tickets list\n"
    "       drawlens tickets import FILE\n"
    "       drawlens tickets export [FILE]\n"
    "       (each also takes [--game ID] [--history STORE])\n"
    "Keeps your tickets in the game's store (your own store of the game, or STORE); every\n"
    "import, update or drawing entered then says what they matched, and drawlens report\n"
    "tickets gives every result.\n"
    "  add              a ticket: LIST is the game's numbers as 3 9 14 22 29 (quoted),\n"
    "                   3-9-14-22-29 or 3,9,14,22,29; --bonus the numbers of the game's own\n"
    "                   bonus pool; played from the first drawing on or after --from (the\n"
    "                   next drawing without it) for N drawings (every drawing without it)\n"
    "  remove ID        the ticket of that id (tickets list gives them)\n"
    "  list             every ticket, a line each\n"
    "  import FILE      adds the tickets of a CSV file (Id,Name,Numbers,Bonus,From,Drawings,\n"
    "                   as export writes it, or the numbers of a ticket a line)\n"
    "  export [FILE]    every ticket as CSV, to FILE or to standard output\n"
    "  --game ID        the game whose own store is used; without it the last game used\n";

namespace {

using namespace ExitStatus;

// A Failure built from a message alone keeps ReadOrWriteFailed, so any other kind of problem must
// name its status.
struct Failure {
  std::string message;
  int status = ReadOrWriteFailed;
};

// Returns the status so that a caller can end with return Fail(...). Only a wrong command line
// adds the pointer to --help.
int Fail(const Failure& failure) {
  std::cerr << "drawlens tickets: " << failure.message
            << (failure.status == WrongCommandLine ? " (drawlens tickets --help)" : "") << '\n';
  return failure.status;
}

// CheckCommand fills action and argument, RunTickets the two options after it. An empty optional
// means not given, which is not the same as an empty text.
struct Command {
  std::string action;
  std::optional<std::string> argument;  // remove's id, import's or export's file
  std::optional<std::string> history;
  std::optional<std::string> game;
};

// The store of the command: its history (the tickets' game and calendar) and,
// for a write, the store itself with its lock.
struct Place {
  std::string path;
  // Write and Read hold references into this history, so their Place must live until they return.
  OpenedHistory opened;
};

// Fills place and returns nothing on success; after a failure place may be partly filled. A read
// stops once the history is open, so it neither needs a store nor is turned away by inUse.
std::optional<Failure> OpenPlace(const Command& command, const Game& game, bool writes,
                                 Place& place) {
  place.path = command.history ? *command.history : DefaultStorePath(game);
  // Asked before the history is opened, so a path that can have no tickets ends with FileRefused
  // and OpenHistory never runs.
  const TicketPlace tickets = TicketPlaceAt(place.path);
  if (!tickets.path) return Failure{tickets.error, FileRefused};
  place.opened =
      OpenHistory(command.history, writes ? HistoryUse::Save : HistoryUse::ReadOnly, game);
  if (!place.opened.history)
    return Failure{place.opened.error,
                   place.opened.contentsRefused ? FileRefused : ReadOrWriteFailed};
  if (!writes) return std::nullopt;
  if (!place.opened.store) return Failure{place.opened.error};
  // inUse carries the reason as text, and an empty text means the store is free to write.
  if (!place.opened.inUse.empty())
    return Failure{"Drawlens cannot work on " + place.path + " now: " + place.opened.inUse,
                   StoreInUse};
  return std::nullopt;
}

// One line of text without an end mark, shared by list and by the message after an add. A drawings
// count of 0 ends it with "every drawing", 1 with "for 1 drawing" and 5 with "for 5 drawings".
std::string Described(const Ticket& ticket, const DrawHistory& history) {
  std::string text = std::to_string(ticket.id) + ": " + TicketNumbersText(ticket.numbers);
  if (ticket.numbers.bonusCount > 0) text += " + " + TicketBonusText(ticket.numbers);
  if (!ticket.name.empty()) text += " \"" + ticket.name + "\"";
  text += ", from " + IsoDrawingText(CalendarOf(history), ticket.from);
  text += ticket.drawings == 0 ? ", every drawing"
                               : " for " + std::to_string(ticket.drawings) +
                                     (ticket.drawings == 1 ? " drawing" : " drawings");
  return text;
}

// Called only after the table has accepted the tickets, so a failed Add prints none of these
// lines.
int Added(const std::vector<Ticket>& tickets, const Place& place) {
  for (const Ticket& ticket : tickets)
    std::cout << "Added ticket " << Described(ticket, *place.opened.history) << ".\n";
  // Only an import can arrive here empty, since ReadAdd pushes one ticket whenever it succeeds. An
  // empty import still counts as Done.
  if (tickets.empty()) std::cout << "No ticket was added: the file holds none.\n";
  return Done;
}

// Builds one ticket from the options and appends it only when every check has passed, so tickets
// is unchanged on failure.
std::optional<Failure> ReadAdd(const QCommandLineParser& parser, const DrawHistory& history,
                               std::vector<Ticket>& tickets) {
  const Game& game = GameOf(history);
  if (!parser.isSet("numbers")) return Failure{"add needs --numbers LIST.", WrongCommandLine};
  // The parser gives an empty text for an option that was not set, so a missing --bonus and an
  // empty one reach the reader alike.
  const TicketTyped typed = ReadTicketNumbers(parser.value("numbers").toStdString(),
                                              parser.value("bonus").toStdString(), game);
  if (!typed.error.empty())
    return Failure{"the ticket is not one of " + game.name + ": " + typed.error + ".",
                   WrongCommandLine};
  // The values used without --from and --drawings: the next drawing as the start, and 0 for no
  // end.
  Ticket ticket{0, parser.value("name").toStdString(), typed.numbers, NextDrawingOf(history), 0};
  if (parser.isSet("from")) {
    const std::optional<int> from =
        FirstDrawingFrom(CalendarOf(history), parser.value("from").toStdString());
    if (!from)
      return Failure{
          "--from must be a date YYYY-MM-DD (with the name of a drawing of the day "
          "after it for a game drawn more than once a day), not '" +
              parser.value("from").toStdString() + "'.",
          WrongCommandLine};
    ticket.from = *from;
  }
  if (parser.isSet("drawings")) {
    // toInt accepts a leading plus, hence the separate test for it. "10" gives 10, while "0",
    // "-3", "+5" and "ten" are refused; 0 is the inner mark for every drawing and is reached only
    // by leaving the option out.
    bool ok = false;
    ticket.drawings = parser.value("drawings").toInt(&ok);
    if (!ok || ticket.drawings < 1 || parser.value("drawings").startsWith('+'))
      return Failure{"--drawings must be a count of drawings 1 or more, not '" +
                         parser.value("drawings").toStdString() + "'.",
                     WrongCommandLine};
  }
  // Comes last because it judges the whole ticket, with its start and count settled, against the
  // length of the calendar.
  if (std::optional<std::string> problem = TicketProblem(game, ticket, CalendarOf(history).Count()))
    return Failure{"the ticket is not one of " + game.name + ": " + *problem + ".",
                   WrongCommandLine};
  tickets.push_back(std::move(ticket));
  return std::nullopt;
}

// All or nothing: tickets is assigned only when the whole file was read without an error. A file
// that cannot be read keeps the default status, while one with wrong contents ends with
// FileRefused.
std::optional<Failure> ReadImport(const std::string& file, const DrawHistory& history,
                                  std::vector<Ticket>& tickets) {
  // 16 MiB, or 16,777,216 bytes, bounds what a huge file or an endless standard input can make the
  // program hold.
  constexpr std::size_t Limit = 16 * 1024 * 1024;
  const FileContents contents =
      file == StandardInputName ? ReadStandardInputBounded(Limit) : ReadFileBounded(file, Limit);
  if (!contents.bytes) return Failure{file + " " + contents.problem};
  TicketsRead read = ReadTicketsCsv(*contents.bytes, CalendarOf(history), NextDrawingOf(history));
  if (!read.error.empty())
    return Failure{file + ": " + read.error + ". No ticket was added.", FileRefused};
  tickets = std::move(read.tickets);
  return std::nullopt;
}

// Opens the store, then its ticket table, then acts. remove returns early; add and import differ
// only in how they gather tickets and share the one Add call at the end.
int Write(const QCommandLineParser& parser, const Command& command, const Game& game) {
  Place place;
  if (std::optional<Failure> failure = OpenPlace(command, game, true, place)) return Fail(*failure);
  const DrawHistory& history = *place.opened.history;
  // The store's own game: a --history store need not be the chosen game's.
  TicketTable::Opened table =
      TicketTable::Open(place.path, GameOf(history), TicketTable::Access::ReadWrite);
  if (!table.table) return Fail({table.error});
  if (command.action == "remove") {
    bool ok = false;
    // Text that is no number makes ok false, and an id below 1 such as 0 or -4 is refused here,
    // before the table is asked.
    const qint64 id = QString::fromStdString(command.argument.value_or("")).toLongLong(&ok);
    if (!ok || id < 1)
      return Fail({"remove needs the id of a ticket (tickets list gives them).", WrongCommandLine});
    // Asked alone, so that a damaged ticket can still be removed; a table that
    // cannot be read is told by the removal.
    if (table.table->Holds(id) == false)
      return Fail(
          {place.path + " holds no ticket " + std::to_string(id) + " (tickets list gives them).",
           WrongCommandLine});
    // An empty optional means success here and in the Add call below; a value is the error text.
    if (std::optional<std::string> error = table.table->Remove(id)) return Fail({*error});
    std::cout << "Removed ticket " << id << ".\n";
    return Done;
  }
  std::vector<Ticket> tickets;
  // CheckCommand admits only known actions and remove has returned above, so whatever is not add
  // is import. Its row demands one argument, which is why the optional can be dereferenced.
  std::optional<Failure> failure = command.action == "add"
                                       ? ReadAdd(parser, history, tickets)
                                       : ReadImport(*command.argument, history, tickets);
  if (failure) return Fail(*failure);
  if (std::optional<std::string> error = table.table->Add(tickets)) return Fail({*error});
  return Added(tickets, place);
}

// Serves list and export from the same kept tickets, with the store opened for reading only.
int Read(const Command& command, const Game& game) {
  Place place;
  if (std::optional<Failure> failure = OpenPlace(command, game, false, place))
    return Fail(*failure);
  const DrawHistory& history = *place.opened.history;
  // The game comes from the opened history and not from the game parameter, since --history may
  // name a store of another game.
  const KeptTickets kept = ReadKeptTickets(place.path, GameOf(history));
  if (kept.error) return Fail({*kept.error});
  if (command.action == "list") {
    for (const Ticket& ticket : kept.tickets) std::cout << Described(ticket, history) << "\n";
    if (kept.tickets.empty()) std::cout << "There are no tickets in " << place.path << ".\n";
    return Done;
  }
  const std::string text = TicketsCsv(kept.tickets, CalendarOf(history));
  // No argument and "-" both mean standard output. Only the CSV goes there, with no "Exported"
  // line, so the output can be piped on as data.
  if (!command.argument || *command.argument == "-") {
    // The flush comes before the stream is tested, because an error in writing buffered text, such
    // as on a full disk, shows only once the text is pushed out.
    std::cout << text << std::flush;
    return std::cout ? Done : Fail({"the tickets could not be written to standard output."});
  }
  if (std::optional<std::string> error = CsvDrawStore::WriteFile(*command.argument, text))
    return Fail({"the tickets could not be written to " + *command.argument + ": " + *error});
  std::cout << "Exported " << kept.tickets.size()
            << (kept.tickets.size() == 1 ? " ticket" : " tickets") << " to " << *command.argument
            << ".\n";
  return Done;
}

// One row per action; CheckCommand checks the command line against it and RunTickets dispatches on
// writes.
struct ActionRow {
  const char* name;
  int arguments;  // 0, 1, or -1 for an optional one
  bool writes;
  // Shorter lists leave the remaining slots null. An action with more than five options of its own
  // needs a larger array.
  const char* options[5];  // besides --game and --history
};

// A new row also needs its own branch: Write takes any action but remove and add for import, and
// Read takes any but list for export.
constexpr ActionRow Actions[] = {
    {"add", 0, true, {"numbers", "bonus", "name", "from", "drawings"}},
    {"remove", 1, true, {}},
    {"list", 0, false, {}},
    {"import", 1, true, {}},
    {"export", -1, false, {}},
};

// The caller must pass row as null, because a row still null after the search is how an unknown
// action is recognised.
std::optional<Failure> CheckCommand(const QCommandLineParser& parser, Command& command,
                                    const ActionRow*& row) {
  const QStringList words = parser.positionalArguments();
  if (words.isEmpty())
    return Failure{"no action given (add, remove, list, import or export).", WrongCommandLine};
  command.action = words[0].toStdString();
  for (const ActionRow& action : Actions)
    if (command.action == action.name) row = &action;
  if (row == nullptr)
    return Failure{"unknown action '" + command.action + "' (add, remove, list, import or export).",
                   WrongCommandLine};
  const qsizetype given = words.size() - 1;
  // No action takes more than one argument, so max makes 1 the upper bound for each row, -1
  // included. remove alone fails the second test, list with a word fails the third, and export
  // passes with 0 or 1 but not with 2.
  if (given > std::max(row->arguments, 1) || (row->arguments == 1 && given == 0) ||
      (row->arguments == 0 && given > 0))
    return Failure{
        command.action + (row->arguments == 0 ? " takes no argument." : " takes one argument."),
        WrongCommandLine};
  if (given > 0) command.argument = words[1].toStdString();
  // optionNames holds only the options found on the command line, so "list --from 2024-01-01" is
  // refused with "list takes no --from."
  for (const QString& name : parser.optionNames()) {
    if (name == "game" || name == "history" || name == "h" || name == "help") continue;
    bool takes = false;
    // The test for null skips the unused slots before the name is compared.
    for (const char* option : row->options) takes = takes || (option && name == option);
    if (!takes)
      return Failure{command.action + " takes no --" + name.toStdString() + ".", WrongCommandLine};
  }
  return std::nullopt;
}

}  // namespace

// The command line is checked in full before the registry is loaded or a store opened, so a
// mistyped action or option is reported first.
int RunTickets(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("drawlens"));
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  // Makes -from mean the same as --from; by default Qt would read it as the short options f, r, o
  // and m.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{"h", "help"}, "Show this help.");
  parser.addOption(help);
  // Every option is known to the parser whatever the action; CheckCommand then refuses those the
  // action does not take.
  for (const char* name : {"game", "history", "numbers", "bonus", "name", "from", "drawings"})
    parser.addOption(QCommandLineOption(name, name, "VALUE"));
  QStringList arguments = QCoreApplication::arguments();
  // Drops the word "tickets" but keeps the program name, which parse expects first. "drawlens
  // tickets remove 7" leaves remove and 7 as the positional words.
  if (arguments.size() > 1) arguments.removeAt(1);
  // parse returns false on an error, where process would end the program itself, so the message
  // and status stay those of this command.
  if (!parser.parse(arguments)) return Fail({parser.errorText().toStdString(), WrongCommandLine});
  // Answered before CheckCommand, which would otherwise refuse --help given without an action.
  if (parser.isSet(help)) {
    std::cout << TicketsUsage << Help;
    return Done;
  }
  Command command;
  const ActionRow* row = nullptr;
  if (std::optional<Failure> failure = CheckCommand(parser, command, row)) return Fail(*failure);
  if (parser.isSet("history"))
    command.history = RawArgument(argc, argv, {"history"}, parser.value("history"));
  if (parser.isSet("game")) command.game = parser.value("game").toStdString();
  GameRegistry registry;
  if (std::optional<std::string> damage = registry.Load()) return Fail({*damage});
  const GameRegistry::Choice choice = registry.Choose(command.game);
  if (!choice.game) return Fail({choice.error, WrongCommandLine});
  // row cannot be null here, since CheckCommand fails when no action matches.
  return row->writes ? Write(parser, command, *choice.game) : Read(command, *choice.game);
}
