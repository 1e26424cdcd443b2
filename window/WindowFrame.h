#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QIcon>
#include <QWidget>

#include "window/Button.h"
#include "window/ContextMenu.h"
#include "window/FrameClient.h"
#include "window/Geometry.h"
#include "window/Menu.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;

// The Qt side of a window: a top-level widget with the menu bar (its "Help"
// popup at the right-hand end) above a 640 by 440 client widget that only
// ever shows the window's backing image, with the push buttons over it. Input
// becomes the client's messages, every key press included, so the client owns
// the keyboard focus and the frame only shows it; closing the frame is only
// asked for, and the client decides. Menu popups open with Alt and their
// first letter.
class WindowFrame : public QWidget {
 public:
  struct Setup {
    std::string title;
    bool isMain = false;  // has the system menu and the buttons to minimise and close
    bool onScreen = false;
    QIcon icon;
  };

  WindowFrame(FrameClient& client, const Setup& setup, const Menu& menu,
              std::span<const ButtonInfo> buttons);
  ~WindowFrame() override;

  bool OnScreen() const { return onScreen_; }
  void AddButton(const ButtonInfo& button);
  void RebuildMenu(const Menu& menu);
  void SetCommandEnabled(int command, bool enabled);
  // What a right-click on the client area pops up; an empty menu pops up nothing.
  void SetContextMenu(const std::vector<ContextMenuEntry>& items);
  QMenu* ContextMenu() const { return contextMenu_; }
  // Shows the changed part of the backing image.
  void UpdateClient(const Rect& rect);
  // The client area as shown: the image with the buttons over it, without the keyboard focus.
  QImage GrabClient();
  // Puts Qt's focus on the button, or on the client area for none.
  void ShowFocus(std::optional<int> button);
  void PopupContextMenu(Point at);
  void HideContextMenu();
  // What screen readers are told the client area shows.
  void SetDescription(const std::string& description);
  // Shows the frame as it was if it is minimised, above the others and active.
  void BringToFront();

  QWidget* Client() const { return clientArea_; }
  QMenuBar* MenuBar() const { return bar_; }
  QPushButton* Button(int id) const;
  // The menu's action for a command, or nullptr.
  QAction* Action(int command) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct CommandAction {
    int command;
    QAction* action;
  };

  void AddItems(QMenu& menu, const std::vector<MenuItem>& items);
  void AddCommand(QMenu& menu, const MenuItem& item);
  void RunCommand(int command);
  void WatchKeys(QWidget& widget);

  FrameClient& client_;
  bool onScreen_;
  QMenuBar* bar_;
  QWidget* clientArea_;
  std::vector<CommandAction> actions_;
  QMenu* contextMenu_ = nullptr;
};
