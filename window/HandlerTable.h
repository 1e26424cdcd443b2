#pragma once

#include <span>
#include <string>

#include "window/Geometry.h"

class Window;

// Message numbers of the handler tables.
inline constexpr int WmDestroy = 0x0002;
inline constexpr int WmClose = 0x0010;  // the window manager's close of the frame
inline constexpr int WmContextMenu = 0x007B;
inline constexpr int WmKeyDown = 0x0100;
inline constexpr int WmLButtonDown = 0x0201;
inline constexpr int WmDropFiles = 0x0233;
constexpr int ButtonMessage(int controlId) {
  return 0x8000 + controlId;
}
constexpr int CommandMessage(int commandId) {
  return 0xA000 + commandId;
}

struct Message {
  int number = 0;
  Point point{};  // client point of a mouse message, a drop or a context-menu message
  std::span<const std::string> files{};  // the files dropped, while the message is handled
  int key = 0;                           // the key of a key message, as window/Keys.h makes it
};

using MessageHandler = void (*)(Window& window, const Message& message);

struct HandlerRow {
  int number;
  MessageHandler handler;
};

// A window type's handlers by message number. A derived type's table names its
// parent's: its own rows come first, so they add to or replace the parent's.
class HandlerTable {
 public:
  constexpr HandlerTable(std::span<const HandlerRow> rows, const HandlerTable* parent = nullptr)
      : rows_(rows), parent_(parent) {}

  constexpr MessageHandler Find(int number) const {
    for (const HandlerTable* table = this; table != nullptr; table = table->parent_)
      for (const HandlerRow& row : table->rows_)
        if (row.number == number) return row.handler;
    return nullptr;
  }

 private:
  std::span<const HandlerRow> rows_;
  const HandlerTable* parent_;
};
