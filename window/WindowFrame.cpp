#include "window/WindowFrame.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include "window/Canvas.h"
#include "window/Keys.h"
#include "window/SystemFont.h"

namespace {
// Shows the backing image and turns a left press into the window's message.
class ClientArea : public QWidget {
 public:
  ClientArea(FrameClient& client, QWidget* parent) : QWidget(parent), client_(client) {
    setFixedSize(Canvas::Width, Canvas::Height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // It holds Qt's focus while no button has it, and never paints it.
    setFocusPolicy(Qt::TabFocus);
    static const bool describedOnRequest = [] {
      QAccessible::installFactory(&ClientArea::AccessibleOf);
      return true;
    }();
    (void)describedOnRequest;
  }

  const FrameClient& Client() const { return client_; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const QImage& image = client_.Backing();
    const QRect area = event->rect();
    const qreal ratio = image.devicePixelRatio();
    const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio,
                        area.height() * ratio);
    painter.drawImage(QRectF(area), image, source);
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const QPoint point = event->position().toPoint();
    client_.Deliver(Message{WmLButtonDown, Point{point.x(), point.y()}});
  }

  // A right click, the Menu key or Shift+F10; a button passes it on to here.
  void contextMenuEvent(QContextMenuEvent* event) override {
    client_.Deliver(Message{WmContextMenu, Point{event->pos().x(), event->pos().y()}});
  }

 private:
  static QAccessibleInterface* AccessibleOf(const QString&, QObject* object);

  FrameClient& client_;
};

// The client area as a screen reader sees it: its description is asked of the
// window when the reader wants it, not kept up to date on every paint.
class AccessibleClientArea : public QAccessibleWidget {
 public:
  explicit AccessibleClientArea(ClientArea* area) : QAccessibleWidget(area) {}

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Description) return QAccessibleWidget::text(kind);
    const auto* area = static_cast<const ClientArea*>(widget());
    return QString::fromStdString(area->Client().AccessibleDescription());
  }
};

QAccessibleInterface* ClientArea::AccessibleOf(const QString&, QObject* object) {
  auto* area = dynamic_cast<ClientArea*>(object);
  return area != nullptr ? new AccessibleClientArea(area) : nullptr;
}

// Only local files can be dropped.
QStringList DroppedFiles(const QMimeData* data) {
  QStringList files;
  if (data == nullptr || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) return {};
    files << url.toLocalFile();
  }
  return files;
}

// The popup's text with its mnemonic marked for Qt: the letter its menu names,
// or else its first letter. The text itself stays as it is.
QString PopupTitle(const MenuItem& popup) {
  return QString::fromStdString(WithMnemonic(popup.text, MnemonicOf(popup.text, popup.mnemonic)));
}

bool IsHelp(const std::string& text) {
  QString plain = QString::fromStdString(text);
  plain.remove(QLatin1Char('&'));
  return plain.trimmed().compare(QLatin1String("Help"), Qt::CaseInsensitive) == 0;
}

// Esc in a popup opened from the bar leaves the bar holding the focus, one
// item highlighted; the focus goes back to the window instead.
void LeaveMenuBar(QMenuBar* bar) {
  if (bar == nullptr || !bar->hasFocus()) return;
  for (const QAction* action : bar->actions())
    if (action->menu() != nullptr && action->menu()->isVisible()) return;
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(bar, &escape);
}
}  // namespace

WindowFrame::WindowFrame(FrameClient& client, const Setup& setup, const Menu& menu,
                         std::span<const ButtonInfo> buttons)
    : QWidget(nullptr),
      client_(client),
      onScreen_(setup.onScreen),
      bar_(new QMenuBar(this)),
      clientArea_(new ClientArea(client, this)) {
  const bool onScreen = setup.onScreen;
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (setup.isMain)
    flags |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  setWindowFlags(flags);
  if (!onScreen) setAttribute(Qt::WA_DontShowOnScreen);
  setWindowTitle(QString::fromStdString(setup.title));
  clientArea_->setAccessibleName(QString::fromStdString(setup.title));
  setWindowIcon(setup.icon);
  setFont(SystemFont::Font());
  setAcceptDrops(true);

  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(palette);

  bar_->setNativeMenuBar(false);
  bar_->setFont(SystemFont::Font());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Off screen the size is never constrained: there is no one to resize it, and
  // the offscreen platform warns about size hints.
  layout->setSizeConstraint(onScreen ? QLayout::SetFixedSize : QLayout::SetNoConstraint);
  layout->setMenuBar(bar_);
  layout->addWidget(clientArea_);

  RebuildMenu(menu);
  for (const ButtonInfo& button : buttons) AddButton(button);
  WatchKeys(*this);
  WatchKeys(*clientArea_);
  adjustSize();
  move(0, 0);
}

WindowFrame::~WindowFrame() = default;

void WindowFrame::AddButton(const ButtonInfo& info) {
  auto* button = new QPushButton(QString::fromStdString(info.text), clientArea_);
  button->setObjectName(QString::number(info.id));
  button->setGeometry(info.x, info.y, info.width, info.height);
  button->setFont(SystemFont::Font());
  button->setAutoDefault(false);
  button->setDefault(false);
  // Only the client moves the focus: a click leaves it where it is.
  button->setFocusPolicy(Qt::TabFocus);
  button->setAccessibleName(QString::fromStdString(info.text));
  WatchKeys(*button);
  const int id = info.id;
  FrameClient* client = &client_;
  connect(button, &QPushButton::clicked, button, [client, id] {
    client->Deliver(Message{ButtonMessage(id), {}});
  });
  button->show();
}

QPushButton* WindowFrame::Button(int id) const {
  return clientArea_->findChild<QPushButton*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

void WindowFrame::RebuildMenu(const Menu& source) {
  actions_.clear();
  if (QWidget* corner = bar_->cornerWidget(Qt::TopRightCorner)) {
    bar_->setCornerWidget(nullptr, Qt::TopRightCorner);
    corner->deleteLater();
  }
  bar_->clear();
  const std::vector<MenuItem>& popups = source.Popups();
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
    if (popup.command != 0) {
      QAction* action = owner->addAction(QString::fromStdString(popup.text));
      action->setEnabled(popup.enabled);
      const int command = popup.command;
      connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
      actions_.push_back({command, action});
      continue;
    }
    QMenu* menu = owner->addMenu(PopupTitle(popup));
    menu->setFont(SystemFont::Font());
    AddItems(*menu, popup.items);
    QPointer<QMenuBar> bar(owner);
    connect(menu, &QMenu::aboutToHide, this, [this, bar] {
      QMetaObject::invokeMethod(
          this, [bar] { LeaveMenuBar(bar); }, Qt::QueuedConnection);
    });
  }
}

void WindowFrame::SetContextMenu(const std::vector<ContextMenuEntry>& items) {
  // The old menu may be the one whose item is being chosen: it goes once that is over.
  if (contextMenu_ != nullptr) {
    contextMenu_->hide();
    contextMenu_->deleteLater();
  }
  contextMenu_ = new QMenu(this);
  contextMenu_->setFont(SystemFont::Font());
  FrameClient* client = &client_;
  // Its items are greyed and enabled with no other menu's.
  for (const ContextMenuEntry& item : items) {
    if (item.startsGroup) contextMenu_->addSeparator();
    QString text = QString::fromStdString(item.text);
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    // Shown beside the item, as menus show shortcuts; the key itself comes in as a key message.
    if (item.shortcut != 0)
      text += QLatin1Char('\t') + QString::fromStdString(KeyName(item.shortcut));
    QAction* action = contextMenu_->addAction(text);
    action->setEnabled(item.enabled);
    const int command = item.command;
    connect(action, &QAction::triggered, this,
            [client, command] { client->ContextItemChosen(command); });
  }
  connect(contextMenu_, &QMenu::aboutToHide, this, [client] { client->ContextMenuClosed(); });
}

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
  action->setCheckable(item.checkable);
  action->setChecked(item.checked);
  const int command = item.command;
  connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
  actions_.push_back({command, action});
}

void WindowFrame::RunCommand(int command) {
  client_.Deliver(Message{CommandMessage(command), {}});
}

void WindowFrame::SetCommandEnabled(int command, bool enabled) {
  for (const CommandAction& entry : actions_)
    if (entry.command == command) entry.action->setEnabled(enabled);
}

QAction* WindowFrame::Action(int command) const {
  for (const CommandAction& entry : actions_)
    if (entry.command == command) return entry.action;
  return nullptr;
}

void WindowFrame::UpdateClient(const Rect& rect) {
  clientArea_->update(rect.left, rect.top, rect.Width(), rect.Height());
}

QImage WindowFrame::GrabClient() {
  const qreal ratio = client_.Backing().devicePixelRatio();
  QImage image(QSize(Canvas::Width, Canvas::Height) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(QColor(192, 192, 192));
  // The style shows the focus only after the keyboard moved it; a picture never shows it.
  const bool keyboardFocus = testAttribute(Qt::WA_KeyboardFocusChange);
  setAttribute(Qt::WA_KeyboardFocusChange, false);
  clientArea_->render(&image);
  setAttribute(Qt::WA_KeyboardFocusChange, keyboardFocus);
  return image;
}

void WindowFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (client_.AcceptsFileDrops() && !DroppedFiles(event->mimeData()).isEmpty())
    event->acceptProposedAction();
}

void WindowFrame::dragMoveEvent(QDragMoveEvent* event) {
  if (client_.AcceptsFileDrops() && !DroppedFiles(event->mimeData()).isEmpty())
    event->acceptProposedAction();
}

void WindowFrame::dropEvent(QDropEvent* event) {
  const QStringList dropped = DroppedFiles(event->mimeData());
  if (!client_.AcceptsFileDrops() || dropped.isEmpty()) return;
  event->acceptProposedAction();
  std::vector<std::string> files;
  for (const QString& file : dropped) files.push_back(file.toStdString());
  const QPoint at = clientArea_->mapFrom(this, event->position().toPoint());
  client_.Deliver(Message{WmDropFiles, Point{at.x(), at.y()}, files});
}

void WindowFrame::ShowFocus(std::optional<int> button) {
  QPushButton* focused = button ? Button(*button) : nullptr;
  if (focused != nullptr)
    focused->setFocus(Qt::TabFocusReason);
  else
    clientArea_->setFocus(Qt::OtherFocusReason);
}

void WindowFrame::PopupContextMenu(Point at) {
  // A popup of its own window: the image underneath is never touched.
  if (contextMenu_ != nullptr && !contextMenu_->isEmpty())
    contextMenu_->popup(clientArea_->mapToGlobal(QPoint(at.x, at.y)));
}

void WindowFrame::HideContextMenu() {
  if (contextMenu_ != nullptr && contextMenu_->isVisible()) contextMenu_->hide();
}

void WindowFrame::SetDescription(const std::string& description) {
  clientArea_->setAccessibleDescription(QString::fromStdString(description));
}

void WindowFrame::BringToFront() {
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

void WindowFrame::WatchKeys(QWidget& widget) {
  widget.installEventFilter(this);
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const int key = KeyOfEvent(*static_cast<QKeyEvent*>(event));
  if (key == 0) return false;
  client_.Deliver(Message{WmKeyDown, {}, {}, key});
  return true;
}

void WindowFrame::closeEvent(QCloseEvent* event) {
  event->ignore();
  client_.CloseRequested();
}
