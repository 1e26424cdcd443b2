#include "window/Window.h"

#include <QMetaObject>

#include "window/WindowFrame.h"

namespace {
constexpr HandlerTable NoHandlers{std::span<const HandlerRow>{}};
}  // namespace

Window::Window(WindowHost& host, Window* parent, std::string title)
    : host_(host), parent_(parent), title_(std::move(title)) {}

Window::~Window() {
  canvas_.OnChange({});
}

const HandlerTable& Window::Handlers() const {
  return NoHandlers;
}

bool Window::Dispatch(const Message& message) {
  const MessageHandler handler = Handlers().Find(message.number);
  if (handler == nullptr) return false;
  handler(*this, message);
  return true;
}

void Window::Paint(DeviceContext&) {}

void Window::SetTitle(std::string title) {
  title_ = std::move(title);
  if (frame_ != nullptr) frame_->setWindowTitle(QString::fromStdString(title_));
}

void Window::Invalidate(const Rect& rect) {
  const Rect area = rect.Intersected(ClientRect);
  if (area.IsEmpty()) return;
  invalid_ = invalid_.United(area);
  if (frame_ == nullptr || !frame_->OnScreen() || paintQueued_) return;
  // Painting waits for the event loop, as a window system's paint message does.
  paintQueued_ = true;
  QMetaObject::invokeMethod(
      frame_.get(),
      [this] {
        paintQueued_ = false;
        PaintPending();
      },
      Qt::QueuedConnection);
}

void Window::PaintPending() {
  if (invalid_.IsEmpty()) return;
  const Rect area = invalid_;
  // Taken before the paint, so that anything the paint invalidates waits for the next one.
  invalid_ = Rect{};
  if (area == ClientRect) canvas_.ClearTexts();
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

void Window::AddButtons(std::span<const ButtonSpec> buttons) {
  for (const ButtonSpec& b : buttons)
    AddButton(b.id, std::string(b.text), b.x, b.y, b.width, b.height);
}

bool Window::HasButton(int id) const {
  for (const ButtonInfo& button : buttons_)
    if (button.id == id) return true;
  return false;
}

void Window::SetMenu(std::string_view resourceName) {
  const MenuResource* resource = host_.FindMenu(resourceName);
  menu_ = resource != nullptr ? Menu(*resource) : Menu();
  if (frame_ != nullptr) frame_->RebuildMenu(menu_);
}

void Window::SetContextMenu(std::string_view resourceName) {
  const MenuResource* resource = host_.FindMenu(resourceName);
  contextMenu_ = resource != nullptr ? Menu(*resource) : Menu();
  if (frame_ != nullptr) frame_->SetContextMenu(contextMenu_);
}

void Window::EnableMenuItem(int command, bool enabled) {
  menu_.Enable(command, enabled);
  if (frame_ != nullptr) frame_->SetCommandEnabled(command, enabled);
}

void Window::MakeFrame(bool onScreen) {
  const WindowFrame::Setup setup{title_, parent_ == nullptr, onScreen, host_.Icon()};
  FrameClient& client = *this;
  frame_ = std::make_unique<WindowFrame>(client, setup, menu_, buttons_);
  if (!contextMenu_.IsEmpty()) frame_->SetContextMenu(contextMenu_);
  WindowFrame* frame = frame_.get();
  canvas_.OnChange([frame](const Rect& rect) { frame->UpdateClient(rect); });
}

QImage Window::GrabClient() const {
  if (frame_ == nullptr) return canvas_.Image();
  return frame_->GrabClient();
}

void Window::Deliver(const Message& message) {
  host_.SetFocus(this);
  Dispatch(message);
}

void Window::CloseRequested() {
  // A view is left only by its Exit button; the main window's frame ends the program.
  if (parent_ == nullptr) host_.Close(*this);
}
