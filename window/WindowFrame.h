#pragma once

#include <span>
#include <string>
#include <vector>

#include <QIcon>
#include <QWidget>

#include "window/Button.h"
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
// becomes the client's messages; closing the frame is only asked for, and
// the client decides.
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
  void SetContextMenu(const Menu& menu);
  QMenu* ContextMenu() const { return contextMenu_; }
  // Shows the changed part of the backing image.
  void UpdateClient(const Rect& rect);
  // The client area as shown: the image with the buttons over it.
  QImage GrabClient();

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

 private:
  struct CommandAction {
    int command;
    QAction* action;
  };

  void AddItems(QMenu& menu, const std::vector<MenuItem>& items,
                std::vector<CommandAction>& actions);
  void AddCommand(QMenu& menu, const MenuItem& item, std::vector<CommandAction>& actions);
  void RunCommand(int command);

  FrameClient& client_;
  bool onScreen_;
  QMenuBar* bar_;
  QWidget* clientArea_;
  std::vector<CommandAction> actions_;
  QMenu* contextMenu_ = nullptr;
};
