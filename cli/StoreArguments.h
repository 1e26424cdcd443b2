#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/ImportPlan.h"

// The usage texts of `drawlens import` and `drawlens export`.
extern const std::string_view ImportUsage;
extern const std::string_view ExportUsage;

// The command line of `drawlens import` (`importing`) or `drawlens export`;
// `error` says what is wrong with it.
struct StoreArguments {
  std::optional<std::string> file;
  std::optional<std::string> history;
  std::optional<std::string> game;
  bool help = false;
  bool update = false;
  bool dryRun = false;
  bool undo = false;
  bool redo = false;
  Preference preference = Preference::None;
  std::string error;
};

StoreArguments ParseStoreArguments(int argc, char** argv, bool importing);
