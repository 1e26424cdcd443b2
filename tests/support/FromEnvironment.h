#pragma once

#include <cstdlib>

// A number a long-running test takes from the environment (a seed, a count),
// so that a failure seen once can be run again; `fallback` when it is unset.
inline long FromEnvironment(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 10) : fallback;
}
