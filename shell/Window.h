#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>

#include "shell/DeviceContext.h"
#include "shell/HandlerTable.h"
#include "shell/Menu.h"

class Application;
class WindowFrame;

// A push button as a window's constant table lists it.
struct ButtonSpec {
  int id = 0;
  std::string_view text;
  int x = 0, y = 0, width = 0, height = 0;
};

struct ButtonInfo {
  int id = 0;
  std::string text;
  int x = 0, y = 0, width = 0, height = 0;
};

// A window of the program: a per-type handler table, push buttons, a menu and
// a retained 640 by 440 backing image of its client area. Invalidating never
// erases; the paint then draws on a context clipped to the invalid rectangle,
// and the screen is only ever updated from the image.
class Window {
 public:
  static constexpr int ClientWidth = 640;
  static constexpr int ClientHeight = 440;
  static constexpr Rect ClientRect{0, 0, ClientWidth, ClientHeight};

  Window(Application& app, Window* parent, std::string title);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Application& App() const { return app_; }
  Window* Parent() const { return parent_; }
  const std::string& Title() const { return title_; }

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
  // Shows a changed part of the image on the screen; every context does when it goes.
  void UpdateScreen(const Rect& rect);

  void AddButton(int id, std::string text, int x, int y, int width, int height);
  void AddButtons(std::span<const ButtonSpec> buttons);
  const std::vector<ButtonInfo>& Buttons() const { return buttons_; }
  bool HasButton(int id) const;

  // Loads a menu resource by name ("menum", "menu1", ...).
  void SetMenu(std::string_view resourceName);
  Menu& GetMenu() { return menu_; }
  const Menu& GetMenu() const { return menu_; }
  void EnableMenuItem(int command, bool enabled);

  const QImage& Backing() const { return backing_; }
  QImage& Backing() { return backing_; }
  // Every text drawn since the window was last painted whole, in drawing order.
  const std::vector<TextRecord>& Texts() const { return texts_; }
  void RecordText(TextRecord record) { texts_.push_back(std::move(record)); }

  // The Qt side, made when the application opens the window.
  WindowFrame* Frame() const { return frame_.get(); }
  void AttachFrame(std::unique_ptr<WindowFrame> frame);
  // The client area as shown: the image with the buttons over it.
  QImage GrabClient() const;

  // Shared painter of the backing image, begun by the first live context.
  QPainter& BeginPainter();
  void EndPainter();

 private:
  Application& app_;
  Window* parent_;
  std::string title_;
  std::vector<ButtonInfo> buttons_;
  Menu menu_;
  QImage backing_;
  Rect invalid_{};
  std::vector<TextRecord> texts_;
  std::unique_ptr<WindowFrame> frame_;
  std::unique_ptr<QPainter> painter_;
  int painterUsers_ = 0;
  bool paintQueued_ = false;
};
