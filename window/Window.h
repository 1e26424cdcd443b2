#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>

#include "window/Button.h"
#include "window/Canvas.h"
#include "window/ContextMenu.h"
#include "window/DeviceContext.h"
#include "window/FrameClient.h"
#include "window/HandlerTable.h"
#include "window/Menu.h"
#include "window/UserPrompt.h"
#include "window/WindowHost.h"

class WindowFrame;

// A window of the program: a per-type handler table, push buttons, a menu, a
// right-click menu and a retained 640 by 440 backing image of its client area.
// Invalidating never erases; the paint then draws on a context clipped to the
// invalid rectangle, and the screen is only ever updated from the image. The
// keyboard focus is one of the buttons or none; it is shown only by the
// buttons themselves, never in the image.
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
  // What the client area shows now, in words, for screen readers.
  virtual std::string Description() const { return {}; }
  // Description() as of the last change of the picture, built only when asked
  // for: most runs have no screen reader, and the words cost as much as a paint.
  const std::string& AccessibleDescription() const override;
  // With a screen reader running, tells it anew what the window shows if its
  // picture changed since it was last told: from the event loop on screen,
  // after the paints of ProcessPaints headless.
  void RefreshDescription();

  void Invalidate(const Rect& rect);
  void InvalidateAll() { Invalidate(ClientRect); }
  bool NeedsPaint() const { return !invalid_.IsEmpty(); }
  // Runs the pending paint, if any, then updates the screen from the image.
  void PaintPending();

  // A context on the whole client area for drawing outside the paint.
  std::unique_ptr<DeviceContext> GetDC();

  void AddButton(int id, std::string text, int x, int y, int width, int height);
  void AddButtons(std::span<const ButtonLayout> buttons);
  const std::vector<ButtonInfo>& Buttons() const { return buttons_; }
  bool HasButton(int id) const;

  // A key pressed while the window has the focus: dispatched as WmKeyDown; a
  // table without that row gets the standard keys.
  void PressKey(int key);
  // The keys every window knows: Tab and Shift+Tab move the focus through the
  // buttons in their order of creation, Enter and Space press the focused
  // button, and the right-click menu's shortcuts choose its items. False for
  // any other key.
  bool StandardKey(int key);
  std::optional<int> FocusedButton() const { return focus_; }
  // No button, or one the window has; another id leaves the focus as it is.
  void SetFocusedButton(std::optional<int> id);
  void MoveFocus(bool forward);

  // The right-click menu: the items of its menu resource (SetContextMenu),
  // then the items added here in order, greyed and enabled by command.
  void AddContextItems(std::span<const ContextItem> items);
  void EnableContextItem(int command, bool enabled);
  std::vector<ContextMenuEntry> ContextMenuItems() const;
  // A right click at a client point: WmContextMenu, or else the right-click menu opens there.
  void ContextClick(Point point);
  // The menu pops up on screen, and headless when `popUp` says so.
  void OpenContextMenu(Point point, bool popUp = false);
  // Where the right-click menu is open, if it is.
  std::optional<Point> ContextMenuOpenAt() const { return contextMenuAt_; }
  void CloseContextMenu();
  // Chooses an enabled item, which closes the menu; false, changing nothing, for another.
  bool ChooseContextItem(int command);

  // The window manager's close: WmClose, or else the main window closes and a view stays.
  void RequestClose();
  // What to ask before the window goes with the program while it holds work
  // that would be lost (its first choice lets it go); none when nothing would be.
  virtual std::optional<UserPrompt> DropQuestion() const { return std::nullopt; }

  // Loads a menu resource by name ("menum", "menu1", ...).
  void SetMenu(std::string_view resourceName);
  // A menu as the program changed it (Menu::FindPopup), in place of the one shown.
  void SetMenu(Menu menu);
  Menu& GetMenu() { return menu_; }
  const Menu& GetMenu() const { return menu_; }
  void EnableMenuItem(int command, bool enabled);
  // The first items of the right-click menu, from a menu resource whose items
  // stand at its top level; their commands arrive as the menu bar's do. None
  // by default.
  void SetContextMenu(std::string_view resourceName);
  const Menu& ContextMenu() const { return contextMenu_; }

  Canvas& GetCanvas() { return canvas_; }
  const QImage& Backing() const override { return canvas_.Image(); }
  QImage& Backing() { return canvas_.Image(); }
  // The texts the window shows now, in drawing order (Canvas::Texts).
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
  void ContextItemChosen(int command) override;
  void ContextMenuClosed() override { contextMenuAt_.reset(); }
  void PictureChanged();
  void ShowContextItems();

  WindowHost& host_;
  Window* parent_;
  std::string title_;
  std::vector<ButtonInfo> buttons_;
  std::optional<int> focus_;
  std::vector<ContextMenuEntry> contextItems_;
  std::optional<Point> contextMenuAt_;
  mutable std::string description_;
  mutable bool descriptionStale_ = false;
  bool descriptionQueued_ = false;
  Menu menu_;
  Menu contextMenu_;
  Canvas canvas_;
  Rect invalid_{};
  std::unique_ptr<WindowFrame> frame_;
  bool paintQueued_ = false;
};
