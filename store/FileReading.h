#pragma once

#include <cstddef>
#include <optional>
#include <string>

struct FileContents {
  std::optional<std::string> bytes;  // empty when the file was not read
  // What is wrong, as a clause after the path: "cannot be opened (...)", or for
  // what is not a file "it is a FIFO, not a file, so it is left as it is."
  std::string problem;
  bool tooLarge = false;  // the problem is "is larger than N MiB"
  bool notAFile = false;  // a folder, a device, a FIFO or a socket, left unread
};

// Everything in a regular file, up to `limit` bytes; more than that, or a
// folder, a device, a FIFO or a socket, is refused without being read (a FIFO
// would take its lines from whoever else reads it, or wait for a writer).
FileContents ReadFileBounded(const std::string& path, std::size_t limit);

// Everything on standard input, which the user gave as "-", up to `limit` bytes.
FileContents ReadStandardInputBounded(std::size_t limit);
