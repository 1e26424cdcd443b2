#include "cli/StoreArguments.h"

#include "store/ResultsReader.h"

const std::string_view ImportUsage =
    "usage: drawlens import FILE [--update [--prefer-file | --prefer-stored]] [--dry-run]\n"
    "                       [--game ID] [--history STORE]\n"
    "       drawlens import --undo | --redo [--dry-run] [--game ID] [--history STORE]\n"
    "Reads the results in FILE (CSV, semicolon, tab or pipe separated, aligned columns or a\n"
    "JSON array; oldest or newest first; - for standard input) and, when every drawing is\n"
    "right, replaces the history of the store (your own store, or STORE) with them. The\n"
    "store's journal keeps what each of its last 20 imports and updates changed, so that\n"
    "--undo can take it back. Only a regular file is read: a FIFO, a device, a socket or a\n"
    "folder is refused.\n"
    "  --update         merge a run of consecutive drawings into the history instead:\n"
    "                   equal drawings stay, later ones are added, differing ones are refused\n"
    "  --prefer-file    with --update: take the file's numbers where they differ\n"
    "  --prefer-stored  with --update: keep the stored numbers where they differ\n"
    "  --dry-run        say what would happen and write nothing\n"
    "  --undo           take back the newest import or update not yet undone\n"
    "  --redo           put back the import that --undo took back last\n"
    "  --game ID        the game whose own store is written (drawlens games lists them);\n"
    "                   without it the last game used. An import into a game's own store\n"
    "                   makes it the last game used.\n";
const std::string_view ExportUsage =
    "usage: drawlens export [FILE.csv] [--game ID] [--history STORE]\n"
    "Writes the history of the store (the user's own store of the game, or STORE) as a CSV\n"
    "history file to FILE.csv, or to standard output.\n"
    "  --game ID        the game whose own store is read; without it the last game used\n";

StoreArguments ParseStoreArguments(int argc, char** argv, bool importing) {
  StoreArguments args;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      args.help = true;
    } else if (arg == "--history") {
      if (i + 1 >= argc)
        args.error = "--history needs the path of a store or history file.";
      else
        args.history = argv[++i];
    } else if (arg.starts_with("--history=")) {
      args.history = std::string(arg.substr(10));
    } else if (arg == "--game") {
      if (i + 1 >= argc)
        args.error = "--game needs the id of a game (drawlens games lists them).";
      else
        args.game = argv[++i];
    } else if (arg.starts_with("--game=")) {
      args.game = std::string(arg.substr(7));
    } else if (importing && arg == "--update") {
      args.update = true;
    } else if (importing && arg == "--dry-run") {
      args.dryRun = true;
    } else if (importing && arg == "--undo") {
      args.undo = true;
    } else if (importing && arg == "--redo") {
      args.redo = true;
    } else if (importing && (arg == "--prefer-file" || arg == "--prefer-stored")) {
      const Preference preference = arg == "--prefer-file" ? Preference::File : Preference::Stored;
      if (args.preference != Preference::None && args.preference != preference)
        args.error = "--prefer-file and --prefer-stored exclude each other.";
      args.preference = preference;
    } else if (arg.starts_with("-") && arg != "-") {
      args.error = "unknown option " + std::string(arg) + ".";
    } else if (args.file) {
      args.error = "only one file may be given.";
    } else {
      args.file = std::string(arg);
    }
    if (!args.error.empty()) break;
  }
  if (!args.error.empty() || !importing || args.help) return args;
  if (args.history == StandardInputName)
    args.error = "--history - reads standard input, which cannot be written; give a store.";
  else if (args.undo && args.redo)
    args.error = "--undo and --redo exclude each other.";
  else if ((args.undo || args.redo) &&
           (args.file || args.update || args.preference != Preference::None))
    args.error = std::string(args.undo ? "--undo" : "--redo") +
                 " takes no FILE, --update or --prefer option.";
  else if (!args.undo && !args.redo && !args.file)
    args.error = "FILE is missing.";
  else if (args.preference != Preference::None && !args.update)
    args.error = "--prefer-file and --prefer-stored belong to --update.";
  return args;
}
