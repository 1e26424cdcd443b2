#pragma once

#include <span>
#include <string_view>

enum class DialogControlKind { Text, CentredText, BlackFrame, Icon, OkButton };

// Positions and sizes in dialog units.
struct DialogControl {
  DialogControlKind kind;
  int x, y, width, height;
  std::string_view text{};
};

struct DialogTemplate {
  std::string_view name;
  std::string_view caption;
  int x, y, width, height;
  std::span<const DialogControl> controls;
};

// The program's dialog template of a name, or nullptr.
using DialogLookup = const DialogTemplate* (*)(std::string_view name);
