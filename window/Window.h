#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>

#include "window/Button.h"
#include "window/Canvas.h"
#include "window/DeviceContext.h"
#include "window/FrameClient.h"
#include "window/HandlerTable.h"
#include "window/Menu.h"
#include "window/WindowHost.h"

class WindowFrame;

// A window of the program: a per-type handler table, push buttons, a menu and
// a retained 640 by 440 backing image of its client area. Invalidating never
// erases; the paint then draws on a context clipped to the invalid rectangle,
// and the screen is only ever updated from the image.
class Window : private FrameClient {
 public:
  static constexpr int ClientWidth = Canvas::Width;
  static constexpr int ClientHeight = Canvas::Height;
  static constexpr Rect ClientRect = Canvas::Area;

  Window(WindowHost& host, Window* parent, std::string title);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  WindowHost& Host() const { return host_; }
  Window* Parent() const { return parent_; }
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title);
  // Whether the window takes files dropped on it now, as WmDropFiles.
  bool AcceptsFileDrops() const override { return false; }

  virtual const HandlerTable& Handlers() const;
  // Runs the handler for the message; false when the table has none.
  bool Dispatch(const Message& message);

  virtual void Paint(DeviceContext& dc);

  void Invalidate(const Rect& rect);
  void InvalidateAll() { Invalidate(ClientRect); }
  bool NeedsPaint() const { return !invalid_.IsEmpty(); }
  // Runs the pending paint, if any, then updates the screen from the image.
  void PaintPending();

  // A context on the whole client area for drawing outside the paint.
  std::unique_ptr<DeviceContext> GetDC();

  void AddButton(int id, std::string text, int x, int y, int width, int height);
  void AddButtons(std::span<const ButtonSpec> buttons);
  const std::vector<ButtonInfo>& Buttons() const { return buttons_; }
  bool HasButton(int id) const;

  // Loads a menu resource by name ("menum", "menu1", ...).
  void SetMenu(std::string_view resourceName);
  Menu& GetMenu() { return menu_; }
  const Menu& GetMenu() const { return menu_; }
  void EnableMenuItem(int command, bool enabled);
  // The menu that a right-click on the client area pops up, from a menu
  // resource whose items stand at its top level; its commands arrive as the
  // menu bar's do. None by default.
  void SetContextMenu(std::string_view resourceName);
  const Menu& ContextMenu() const { return contextMenu_; }

  Canvas& GetCanvas() { return canvas_; }
  const QImage& Backing() const override { return canvas_.Image(); }
  QImage& Backing() { return canvas_.Image(); }
  // Every text drawn since the window was last painted whole, in drawing order.
  const std::vector<TextRecord>& Texts() const { return canvas_.Texts(); }

  // The Qt side, made when the application opens the window; on screen or
  // kept off it (headless).
  WindowFrame* Frame() const { return frame_.get(); }
  void MakeFrame(bool onScreen);
  // The client area as shown: the image with the buttons over it.
  QImage GrabClient() const;

 private:
  void Deliver(const Message& message) override;
  void CloseRequested() override;

  WindowHost& host_;
  Window* parent_;
  std::string title_;
  std::vector<ButtonInfo> buttons_;
  Menu menu_;
  Menu contextMenu_;
  Canvas canvas_;
  Rect invalid_{};
  std::unique_ptr<WindowFrame> frame_;
  bool paintQueued_ = false;
};
