/*
 * Keeps the window's title, buttons, focus, menus and picture itself and mirrors changes to the Qt
 * frame once there is one, so calls made before MakeFrame work too. Messages from the frame come
 * in through Deliver, which has the host give this window the focus and then looks in the handler
 * table; standard keys and the right-click menu are the fallbacks. Drawing runs the other way:
 * Invalidate gathers an area, PaintPending draws it on the canvas, and the canvas's change
 * callback updates the frame and marks the spoken description stale.
 */
#include "window/Window.h"

#include <algorithm>

#include <QAccessible>
#include <QMetaObject>

#include "window/Keys.h"
#include "window/WindowFrame.h"

namespace {
constexpr HandlerTable NoHandlers{std::span<const HandlerRow>{}};

// Runs `work` once from the event loop however often it is asked for before
// then, as a window system's paint message is; dropped with `frame`.
template <typename Work>
void QueueOnce(WindowFrame& frame, bool& queued, Work work) {
  if (queued) return;
  queued = true;
  // `queued` is a reference to a member of the window that owns `frame`, so a call tied to the
  // frame cannot outlive the flag it clears.
  QMetaObject::invokeMethod(
      &frame,
      [&queued, work] {
        // Cleared before the work, so that a request made while it runs queues another call
        // instead of being lost.
        queued = false;
        work();
      },
      Qt::QueuedConnection);
}
}  // namespace

Window::Window(WindowHost& host, Window* parent, std::string title)
    : host_(host), parent_(parent), title_(std::move(title)) {}

Window::~Window() {
  // Members go in reverse order, the frame before the canvas, and the callback holds a plain
  // pointer to the frame; it has to be detached first.
  canvas_.OnChange({});
}

const HandlerTable& Window::Handlers() const {
  return NoHandlers;
}

// True means only that a row exists, whatever its handler did; callers take false as the sign to
// apply the default behaviour.
bool Window::Dispatch(const Message& message) {
  const MessageHandler handler = Handlers().Find(message.number);
  if (handler == nullptr) return false;
  handler(*this, message);
  return true;
}

void Window::Paint(DeviceContext&) {}

void Window::SetTitle(std::string title) {
  title_ = std::move(title);
  if (frame_ == nullptr) return;
  frame_->setWindowTitle(QString::fromStdString(title_));
  // A screen reader names the client area by the title.
  frame_->Client()->setAccessibleName(QString::fromStdString(title_));
}

void Window::Invalidate(const Rect& rect) {
  const Rect area = rect.Intersected(ClientRect);
  if (area.IsEmpty()) return;
  invalid_ = invalid_.United(area);
  // Without a frame on screen nothing is queued: the area stays in `invalid_` until PaintPending
  // is called directly.
  if (frame_ == nullptr || !frame_->OnScreen()) return;
  QueueOnce(*frame_, paintQueued_, [this] { PaintPending(); });
}

void Window::PaintPending() {
  // A direct call may have painted already by the time the queued one arrives.
  if (invalid_.IsEmpty()) return;
  const Rect area = invalid_;
  // Taken before the paint, so that anything the paint invalidates waits for the next one.
  invalid_ = Rect{};
  DeviceContext dc(canvas_, area);
  Paint(dc);
}

std::unique_ptr<DeviceContext> Window::GetDC() {
  return std::make_unique<DeviceContext>(canvas_, ClientRect);
}

void Window::AddButton(int id, std::string text, int x, int y, int width, int height) {
  buttons_.push_back(ButtonInfo{id, std::move(text), x, y, width, height});
  if (frame_ != nullptr) frame_->AddButton(buttons_.back());
}

void Window::AddButtons(std::span<const ButtonLayout> buttons) {
  for (const ButtonLayout& b : buttons)
    AddButton(b.id, std::string(b.text), b.x, b.y, b.width, b.height);
}

bool Window::HasButton(int id) const {
  for (const ButtonInfo& button : buttons_)
    if (button.id == id) return true;
  return false;
}

void Window::PressKey(int key) {
  host_.SetFocus(this);
  if (contextMenuAt_) {
    // Any key closes an open right-click menu; Esc does nothing else.
    CloseContextMenu();
    if (key == KeyCode(Qt::Key_Escape)) return;
  }
  // A table with its own WmKeyDown row replaces the standard keys entirely, unless its handler
  // calls StandardKey.
  if (!Dispatch(Message{WmKeyDown, {}, {}, key})) StandardKey(key);
}

bool Window::StandardKey(int key) {
  if (key == KeyCode(Qt::Key_Tab) || key == KeyCode(Qt::Key_Tab, Qt::ShiftModifier)) {
    MoveFocus(key == KeyCode(Qt::Key_Tab));
    return true;
  }
  // Tested before the shortcuts, so a menu item on Enter or Space is reached only while no button
  // has the focus.
  if (focus_ && (IsEnterKey(key) || key == KeyCode(Qt::Key_Space))) {
    Dispatch(Message{ButtonMessage(*focus_), {}});
    return true;
  }
  for (const ContextMenuEntry& item : ContextMenuItems())
    if (item.shortcut != 0 && item.shortcut == key) {
      // The key counts as used even when the item is greyed and nothing is dispatched.
      ChooseContextItem(item.command);
      return true;
    }
  return false;
}

void Window::SetFocusedButton(std::optional<int> id) {
  if (id && !HasButton(*id)) return;
  focus_ = id;
  if (frame_ != nullptr) frame_->ShowFocus(focus_);
}

void Window::MoveFocus(bool forward) {
  if (buttons_.empty()) return;
  const int count = static_cast<int>(buttons_.size());
  int index = forward ? 0 : count - 1;
  for (int i = 0; i < count; ++i)
    if (focus_ && buttons_[static_cast<std::size_t>(i)].id == *focus_)
      index = (i + (forward ? 1 : count - 1)) % count;
  SetFocusedButton(buttons_[static_cast<std::size_t>(index)].id);
}

void Window::AddContextItems(std::span<const ContextItem> items) {
  for (const ContextItem& item : items)
    contextItems_.push_back(
        ContextMenuEntry{std::string(item.text), item.command, item.shortcut, true});
  ShowContextItems();
}

// Reaches only the items from AddContextItems; those of the menu resource keep the state they were
// loaded with.
void Window::EnableContextItem(int command, bool enabled) {
  for (ContextMenuEntry& item : contextItems_)
    if (item.command == command) item.enabled = enabled;
  ShowContextItems();
}

std::vector<ContextMenuEntry> Window::ContextMenuItems() const {
  std::vector<ContextMenuEntry> items;
  // Only top-level entries with a command are taken; separators and submenus have command 0 and
  // are left out.
  for (const MenuItem& item : contextMenu_.Popups())
    if (item.command != 0)
      items.push_back(ContextMenuEntry{item.text, item.command, 0, item.enabled});
  const std::size_t own = items.size();
  for (const ContextMenuEntry& item : contextItems_) items.push_back(item);
  // With two resource items and three added ones, `own` is 2 and items[2] gets the separator; when
  // either part is empty there is none.
  if (own > 0 && items.size() > own) items[own].startsGroup = true;
  return items;
}

void Window::ShowContextItems() {
  if (frame_ != nullptr) frame_->SetContextMenu(ContextMenuItems());
}

void Window::ContextClick(Point point) {
  host_.SetFocus(this);
  if (!Dispatch(Message{WmContextMenu, point})) OpenContextMenu(point);
}

void Window::OpenContextMenu(Point point, bool popUp) {
  if (ContextMenuItems().empty()) return;
  // Recorded even when nothing pops up, so that a headless window still knows its menu is open and
  // where.
  contextMenuAt_ = point;
  if (frame_ != nullptr && (popUp || frame_->OnScreen())) frame_->PopupContextMenu(point);
}

void Window::CloseContextMenu() {
  contextMenuAt_.reset();
  if (frame_ != nullptr) frame_->HideContextMenu();
}

bool Window::ChooseContextItem(int command) {
  const std::vector<ContextMenuEntry> items = ContextMenuItems();
  const auto item = std::find_if(items.begin(), items.end(), [command](const ContextMenuEntry& i) {
    return i.command == command;
  });
  if (item == items.end() || !item->enabled) return false;
  // Closed before the dispatch, so that a menu the handler opens stays open.
  CloseContextMenu();
  host_.SetFocus(this);
  Dispatch(Message{CommandMessage(command), {}});
  return true;
}

void Window::RequestClose() {
  // The frame ignores Qt's close event, so a view without a WmClose handler simply stays open.
  if (Dispatch(Message{WmClose, {}})) return;
  // A view is left by its Exit button; the main window's frame ends the program.
  if (parent_ == nullptr) host_.Close(*this);
}

void Window::PictureChanged() {
  // Marked even with no screen reader running, so that one started later gets fresh words.
  descriptionStale_ = true;
  if (frame_ == nullptr || !frame_->OnScreen() || !QAccessible::isActive()) return;
  // Once after the paints and redraws of one event, not after each of them.
  QueueOnce(*frame_, descriptionQueued_, [this] { RefreshDescription(); });
}

const std::string& Window::AccessibleDescription() const {
  if (descriptionStale_) {
    descriptionStale_ = false;
    description_ = Description();
  }
  return description_;
}

void Window::RefreshDescription() {
  if (!descriptionStale_ || !QAccessible::isActive()) return;
  // A copy, because AccessibleDescription rewrites `description_` in place; a reference would
  // compare the new words with themselves.
  const std::string told = description_;
  if (AccessibleDescription() != told && frame_ != nullptr) frame_->SetDescription(description_);
}

void Window::SetMenu(std::string_view resourceName) {
  const MenuResource* resource = host_.FindMenu(resourceName);
  // An unknown name gives an empty menu, for which the frame hides the bar.
  menu_ = resource != nullptr ? Menu(*resource) : Menu();
  if (frame_ != nullptr) frame_->RebuildMenu(menu_);
}

void Window::SetMenu(Menu menu) {
  menu_ = std::move(menu);
  if (frame_ != nullptr) frame_->RebuildMenu(menu_);
}

void Window::SetContextMenu(std::string_view resourceName) {
  const MenuResource* resource = host_.FindMenu(resourceName);
  contextMenu_ = resource != nullptr ? Menu(*resource) : Menu();
  ShowContextItems();
}

void Window::EnableMenuItem(int command, bool enabled) {
  // The frame makes its actions from `menu_` at each rebuild, so a state set on the frame alone
  // would be lost at the next one.
  menu_.Enable(command, enabled);
  if (frame_ != nullptr) frame_->SetCommandEnabled(command, enabled);
}

void Window::MakeFrame(bool onScreen) {
  const WindowFrame::Setup setup{title_, parent_ == nullptr, onScreen, host_.Icon()};
  // The base is private, so the conversion has to be made here; std::make_unique could not make
  // it.
  FrameClient& client = *this;
  frame_ = std::make_unique<WindowFrame>(client, setup, menu_, buttons_);
  ShowContextItems();
  WindowFrame* frame = frame_.get();
  // Whatever changes the picture may change what it says.
  canvas_.OnChange([this, frame](const Rect& rect) {
    frame->UpdateClient(rect);
    PictureChanged();
  });
}

QImage Window::GrabClient() const {
  if (frame_ == nullptr) return canvas_.Image();
  return frame_->GrabClient();
}

void Window::Deliver(const Message& message) {
  // Keys leave first because PressKey sets the focus itself and adds the fallback to the standard
  // keys.
  if (message.number == WmKeyDown) {
    PressKey(message.key);
    return;
  }
  if (message.number == WmContextMenu) {
    // A right click the window system reported pops the menu up, even off screen.
    host_.SetFocus(this);
    if (!Dispatch(message)) OpenContextMenu(message.point, true);
    return;
  }
  host_.SetFocus(this);
  Dispatch(message);
}

void Window::CloseRequested() {
  RequestClose();
}

void Window::ContextItemChosen(int command) {
  ChooseContextItem(command);
}
