/*
 * Keeps a window's picture in an image, so drawing works with or without a frame. Invalidate
 * gathers rectangles into one pending area, PaintPending hands that area to Paint through a
 * DeviceContext, and the end of the context asks the frame to show it. Button and menu changes are
 * stored here first and then passed to the frame if there is one.
 */
#include "shell/Window.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QPainter>
#include <QScreen>

#include "shell/Application.h"
#include "shell/MenuResource.h"
#include "shell/WindowFrame.h"

namespace {
qreal ScreenRatio() {
  if (qGuiApp == nullptr) return 1.0;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

// At a ratio of 1.5 the image holds 960 by 660 pixels, while painters on it still work in 640 by
// 440 logical coordinates.
QImage MakeBacking() {
  const qreal ratio = ScreenRatio();
  QImage image(QSize(Window::ClientWidth, Window::ClientHeight) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(QColor(192, 192, 192));
  return image;
}

constexpr HandlerTable NoHandlers{std::span<const HandlerRow>{}};
}  // namespace

Window::Window(Application& app, Window* parent, std::string title)
    : app_(app), parent_(parent), title_(std::move(title)), backing_(MakeBacking()) {}

Window::~Window() = default;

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

void Window::Invalidate(const Rect& rect) {
  const Rect area = rect.Intersected(ClientRect);
  if (area.IsEmpty()) return;
  invalid_ = invalid_.United(area);
  // Without a frame or outside interactive mode nothing is queued, and the area waits for a call
  // to PaintPending.
  if (app_.GetMode() != Application::Mode::Interactive || frame_ == nullptr || paintQueued_) return;
  // Painting waits for the event loop, as a window system's paint message does.
  paintQueued_ = true;
  // The frame is the context object, so Qt drops the queued call once the frame is gone and the
  // lambda cannot run on a destroyed window.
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
  // A partial paint keeps the earlier records and appends its own, as texts outside its area are
  // still visible.
  if (area == ClientRect) texts_.clear();
  DeviceContext dc(*this, area);
  Paint(dc);
}

void Window::UpdateScreen(const Rect& rect) {
  if (frame_ != nullptr && !rect.IsEmpty()) frame_->UpdateClient(rect);
}

std::unique_ptr<DeviceContext> Window::GetDC() {
  return std::make_unique<DeviceContext>(*this, ClientRect);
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
  const MenuResource* resource = FindMenuResource(resourceName);
  menu_ = resource != nullptr ? Menu(*resource) : Menu();
  if (frame_ != nullptr) frame_->RebuildMenu();
}

void Window::EnableMenuItem(int command, bool enabled) {
  menu_.Enable(command, enabled);
  if (frame_ != nullptr) frame_->SetCommandEnabled(command, enabled);
}

void Window::AttachFrame(std::unique_ptr<WindowFrame> frame) {
  frame_ = std::move(frame);
}

QImage Window::GrabClient() const {
  if (frame_ == nullptr) return backing_;
  return frame_->GrabClient();
}

QPainter& Window::BeginPainter() {
  // Qt allows one active painter on an image, so contexts alive together share it: the count may
  // go 0, 1, 2, and only the return to 0 ends it.
  if (painterUsers_++ == 0) {
    painter_ = std::make_unique<QPainter>(&backing_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, false);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
  }
  return *painter_;
}

void Window::EndPainter() {
  if (painterUsers_ > 0 && --painterUsers_ == 0) {
    painter_->end();
    painter_.reset();
  }
}
