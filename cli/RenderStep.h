#pragma once

#include <string>
#include <vector>

#include "window/Geometry.h"

// One step of a render script as read: what it does and the fields its kind uses.
struct RenderStep {
  enum class Kind {
    Button,
    Menu,
    Click,
    Ok,
    Expose,
    File,
    Choose,
    Cancel,
    Drop,
    Context,
    Set,
    Press,
    Key,
    Type,
    RightClick,
    Close
  };

  std::string text;
  Kind kind = Kind::Ok;
  int button = 0;                       // `button N`
  int window = -1;                      // the stack index of `button N@K`; -1 the topmost window
  int command = 0;                      // `menu N`, the item N of `context X Y N`
  int choice = 0;                       // `choose N`, 1 for the first
  Point point{};                        // `click`, `rclick` and `context`
  std::string path{};                   // `file PATH` and `drop PATH`
  std::string name{};                   // the widget of `set` and `press`
  std::string value{};                  // what `set` and `type` type; the keys of `key` as written
  std::vector<int> keys{};              // `key KEYS`
  std::vector<std::string> keyNames{};  // the same keys, one name each
};
