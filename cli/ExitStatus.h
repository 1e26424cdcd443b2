#pragma once

#include <string_view>

// The exit statuses of every command, one meaning each, so that a script can
// tell what stopped a command; --help and the README list them.
namespace ExitStatus {

inline constexpr int Done = 0;
inline constexpr int ReadOrWriteFailed = 1;  // the disk, a permission, a damaged store
inline constexpr int WrongCommandLine = 2;   // the command line or a render script
inline constexpr int FileRefused = 3;        // a file given holds what cannot be taken
inline constexpr int StoreInUse = 4;         // another program holds the store
inline constexpr int UpdateConflicts = 5;    // needs --prefer-file or --prefer-stored

// The closing lines of every command's --help.
inline constexpr std::string_view Help =
    "Exit status: 0 done; 1 a file or store could not be read or written (the disk, a\n"
    "permission, a damaged store); 2 the command line or a render script is wrong; 3 a file\n"
    "given was refused for what it holds (a results file, a history file); 4 the store is in\n"
    "use by another program; 5 an update conflicts with the stored drawings and needs\n"
    "--prefer-file or --prefer-stored.\n";

}  // namespace ExitStatus
