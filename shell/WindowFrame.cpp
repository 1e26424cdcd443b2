/*
 * Turns Qt input into messages for a window and shows what the window has drawn. Presses, clicks
 * and menu commands set the focus to the window and then dispatch to it; painting only copies the
 * backing image. The constructor builds menu and buttons from what the window has stored, and
 * later changes arrive through AddButton, RebuildMenu and SetCommandEnabled. The action pointers
 * collected while building the menu hold only until the next rebuild.
 */
#include "shell/WindowFrame.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include "shell/Application.h"
#include "shell/SystemFont.h"
#include "shell/Window.h"

namespace {
// Shows the backing image and turns a left press into the window's message.
class ClientArea : public QWidget {
 public:
  ClientArea(Window& window, QWidget* parent) : QWidget(parent), window_(window) {
    setFixedSize(Window::ClientWidth, Window::ClientHeight);
    // Qt then skips erasing the background, which paintEvent can afford because it covers the
    // whole area it is given.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const QImage& image = window_.Backing();
    const QRect area = event->rect();
    const qreal ratio = image.devicePixelRatio();
    // The source counts image pixels and the target logical ones: at a ratio of 2, an area at
    // 10,20 of 30 by 40 is read from 20,40 of 60 by 80.
    const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio,
                        area.height() * ratio);
    painter.drawImage(QRectF(area), image, source);
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const QPoint point = event->position().toPoint();
    window_.App().SetFocus(&window_);
    window_.Dispatch(Message{WmLButtonDown, Point{point.x(), point.y()}});
  }

 private:
  Window& window_;
};

// Ignores mnemonic marks, outer blanks and case, so "&Help" and " HELP " both match.
bool IsHelp(const std::string& text) {
  QString plain = QString::fromStdString(text);
  plain.remove(QLatin1Char('&'));
  return plain.trimmed().compare(QLatin1String("Help"), Qt::CaseInsensitive) == 0;
}
}  // namespace

WindowFrame::WindowFrame(Window& window, bool onScreen)
    : QWidget(nullptr),
      window_(window),
      bar_(new QMenuBar(this)),
      client_(new ClientArea(window, this)) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  // Only a window without a parent gets the system menu and the minimize and close buttons.
  if (window.Parent() == nullptr)
    flags |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  setWindowFlags(flags);
  if (!onScreen) setAttribute(Qt::WA_DontShowOnScreen);
  setWindowTitle(QString::fromStdString(window.Title()));
  setWindowIcon(window.App().ProgramIcon());
  setFont(SystemFont::Font());

  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(palette);

  // Keeps the bar inside the frame on platforms where Qt would hand it to the desktop's own menu
  // bar.
  bar_->setNativeMenuBar(false);
  bar_->setFont(SystemFont::Font());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Off screen the size is never constrained: there is no one to resize it, and
  // the offscreen platform warns about size hints.
  layout->setSizeConstraint(onScreen ? QLayout::SetFixedSize : QLayout::SetNoConstraint);
  layout->setMenuBar(bar_);
  layout->addWidget(client_);

  // Menu and buttons come before adjustSize, since a visible menu bar adds to the frame's height.
  RebuildMenu();
  for (const ButtonInfo& button : window.Buttons()) AddButton(button);
  adjustSize();
  move(0, 0);
}

WindowFrame::~WindowFrame() = default;

void WindowFrame::AddButton(const ButtonInfo& info) {
  auto* button = new QPushButton(QString::fromStdString(info.text), client_);
  // The object name is the key by which Button finds the widget again.
  button->setObjectName(QString::number(info.id));
  button->setGeometry(info.x, info.y, info.width, info.height);
  button->setFont(SystemFont::Font());
  button->setAutoDefault(false);
  button->setDefault(false);
  // The lambda copies the id instead of holding `info`, which may refer to an element of the
  // window's button vector that moves when the vector grows.
  const int id = info.id;
  Window* window = &window_;
  connect(button, &QPushButton::clicked, button, [window, id] {
    window->App().SetFocus(window);
    window->Dispatch(Message{ButtonMessage(id), {}});
  });
  // A child added to a parent that is already visible stays hidden until it is shown.
  button->show();
}

QPushButton* WindowFrame::Button(int id) const {
  return client_->findChild<QPushButton*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

void WindowFrame::RebuildMenu() {
  // These pointers belong to the menu being taken down, so they go before SetCommandEnabled or
  // Action could use them.
  actions_.clear();
  if (QWidget* corner = bar_->cornerWidget(Qt::TopRightCorner)) {
    bar_->setCornerWidget(nullptr, Qt::TopRightCorner);
    // Deletion waits for the event loop because a command chosen in this bar may itself have led
    // to the rebuild, with its signal still being delivered.
    corner->deleteLater();
  }
  bar_->clear();
  const std::vector<MenuItem>& popups = window_.GetMenu().Popups();
  bar_->setVisible(!popups.empty());
  for (std::size_t i = 0; i < popups.size(); ++i) {
    const MenuItem& popup = popups[i];
    QMenuBar* owner = bar_;
    // The last popup, "Help", stands apart at the right-hand end of the bar.
    if (i + 1 == popups.size() && IsHelp(popup.text)) {
      owner = new QMenuBar(bar_);
      owner->setNativeMenuBar(false);
      owner->setFont(SystemFont::Font());
      bar_->setCornerWidget(owner, Qt::TopRightCorner);
    }
    // A bar entry with a command has no popup and runs directly when chosen.
    if (popup.command != 0) {
      QAction* action = owner->addAction(QString::fromStdString(popup.text));
      action->setEnabled(popup.enabled);
      const int command = popup.command;
      connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
      actions_.push_back({command, action});
      continue;
    }
    QMenu* menu = owner->addMenu(QString::fromStdString(popup.text));
    menu->setFont(SystemFont::Font());
    AddItems(*menu, popup.items);
  }
}

// The shape of an item decides its kind: a command makes an action, neither command nor children a
// separator, and children alone a submenu filled by recursion.
void WindowFrame::AddItems(QMenu& menu, const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    if (item.command != 0) {
      AddCommand(menu, item);
    } else if (item.items.empty()) {
      menu.addSeparator();
    } else {
      QMenu* inner = menu.addMenu(QString::fromStdString(item.text));
      inner->setFont(SystemFont::Font());
      AddItems(*inner, item.items);
    }
  }
}

void WindowFrame::AddCommand(QMenu& menu, const MenuItem& item) {
  QAction* action = menu.addAction(QString::fromStdString(item.text));
  action->setEnabled(item.enabled);
  const int command = item.command;
  connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
  actions_.push_back({command, action});
}

void WindowFrame::RunCommand(int command) {
  window_.App().SetFocus(&window_);
  window_.Dispatch(Message{CommandMessage(command), {}});
}

// A command may appear in several places, so every matching entry is set, whereas Action returns
// just the first.
void WindowFrame::SetCommandEnabled(int command, bool enabled) {
  for (const CommandAction& entry : actions_)
    if (entry.command == command) entry.action->setEnabled(enabled);
}

QAction* WindowFrame::Action(int command) const {
  for (const CommandAction& entry : actions_)
    if (entry.command == command) return entry.action;
  return nullptr;
}

// This only schedules a repaint; the pixels are copied later in paintEvent, which may serve
// several calls at once.
void WindowFrame::UpdateClient(const Rect& rect) {
  client_->update(rect.left, rect.top, rect.Width(), rect.Height());
}

QImage WindowFrame::GrabClient() {
  // Using the backing image's ratio keeps the grab at the same pixel size as the image it shows.
  const qreal ratio = window_.Backing().devicePixelRatio();
  QImage image(QSize(Window::ClientWidth, Window::ClientHeight) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(QColor(192, 192, 192));
  client_->render(&image);
  return image;
}

void WindowFrame::closeEvent(QCloseEvent* event) {
  // A view is left only by its Exit button; the main window's frame ends the program.
  event->ignore();
  // The ignored event keeps Qt from hiding the frame, so closing is left to the application.
  if (window_.Parent() == nullptr) window_.App().Close(window_);
}
