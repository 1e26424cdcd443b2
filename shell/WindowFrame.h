#pragma once

#include <vector>

#include <QWidget>

#include "shell/Geometry.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class Window;
struct ButtonInfo;
struct MenuItem;

// The Qt side of a window: a top-level widget with the menu bar (its "Help"
// popup at the right-hand end) above a 640 by 440 client widget that only
// ever shows the window's backing image, with the push buttons over it. Input
// becomes the window's messages; a view's frame cannot be closed, the main
// window's closes the program.
class WindowFrame : public QWidget {
 public:
  WindowFrame(Window& window, bool onScreen);
  ~WindowFrame() override;

  void AddButton(const ButtonInfo& button);
  void RebuildMenu();
  void SetCommandEnabled(int command, bool enabled);
  // Shows the changed part of the backing image.
  void UpdateClient(const Rect& rect);
  // The client area as shown: the image with the buttons over it.
  QImage GrabClient();

  QWidget* Client() const { return client_; }
  QMenuBar* MenuBar() const { return bar_; }
  QPushButton* Button(int id) const;
  // The menu's action for a command, or nullptr.
  QAction* Action(int command) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct CommandAction {
    int command;
    QAction* action;
  };

  void AddItems(QMenu& menu, const std::vector<MenuItem>& items);
  void AddCommand(QMenu& menu, const MenuItem& item);
  void RunCommand(int command);

  Window& window_;
  QMenuBar* bar_;
  QWidget* client_;
  std::vector<CommandAction> actions_;
};
