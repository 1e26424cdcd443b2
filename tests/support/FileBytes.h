#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Everything in the file, byte for byte; empty when it cannot be read.
inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}
