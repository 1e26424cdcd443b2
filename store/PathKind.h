#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a path names, as far as reading and writing a history file care.
enum class PathKind {
  Missing,  // nothing there (a link that leads nowhere counts as missing)
  RegularFile,
  Folder,
  Device,
  Fifo,
  Socket,
  Unknown,  // it cannot be looked at; the error is in errno
};

// The kind of what `path` names, following symbolic links.
PathKind KindOf(const std::string& path);

// "a folder", "a device", "a FIFO", "a socket", for messages.
std::string_view KindPhrase(PathKind kind);

// Why a folder, a device, a FIFO or a socket is neither read nor written, as a
// clause after its path: "it is a FIFO, not a file, so it is left as it is.";
// nothing for a regular file, a missing one or one that cannot be looked at.
std::optional<std::string> NotAFile(PathKind kind);
