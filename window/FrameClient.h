#pragma once

#include <string>

#include "window/HandlerTable.h"

class QImage;

// What a frame shows and where its input goes: the window behind it.
class FrameClient {
 public:
  virtual const QImage& Backing() const = 0;
  // A click, a press of a button, a key, a right click or a menu command, as the window's message.
  virtual void Deliver(const Message& message) = 0;
  // The user closed the frame.
  virtual void CloseRequested() = 0;
  // Whether files dropped on the frame now become a WmDropFiles message.
  virtual bool AcceptsFileDrops() const = 0;
  // An item of the right-click menu was chosen; the menu went away.
  virtual void ContextItemChosen(int command) = 0;
  virtual void ContextMenuClosed() = 0;
  // What the client area shows in words, built when a screen reader asks for it.
  virtual const std::string& AccessibleDescription() const {
    static const std::string none;
    return none;
  }

 protected:
  ~FrameClient() = default;
};
