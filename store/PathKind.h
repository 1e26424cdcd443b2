#pragma once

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

// "a folder", "a device", "a FIFO (named pipe)", "a socket", for messages.
std::string_view KindPhrase(PathKind kind);
