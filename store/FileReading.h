#pragma once

#include <cstddef>
#include <optional>
#include <string>

struct FileContents {
  std::optional<std::string> bytes;  // empty when the file was not read
  std::string problem;               // what is wrong, as a clause after the path: "is a folder"
  bool tooLarge = false;             // the problem is "is larger than N MiB"
};

// Everything in a regular file or a pipe, up to `limit` bytes; more than that,
// or a folder, a device or a socket, is refused without being read.
FileContents ReadFileBounded(const std::string& path, std::size_t limit);
