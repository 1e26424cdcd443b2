#pragma once

#include <string_view>

#include "window/MenuResource.h"

class QIcon;
class Window;

// What a window needs of the application that owns it, which knows the
// program's resources and the stack of windows.
class WindowHost {
 public:
  // The window that the user's input reached takes the focus.
  virtual void SetFocus(Window* window) = 0;
  virtual void Close(Window& window) = 0;
  virtual const MenuResource* FindMenu(std::string_view name) const = 0;
  virtual const QIcon& Icon() const = 0;

 protected:
  ~WindowHost() = default;
};
