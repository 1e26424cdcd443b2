/*
 * Drives the right-click menu of a window from both ends, through Qt and through the window's own
 * calls. Each test opens a ContextWindow in an empty environment, with a menu loaded by name or
 * with none, and then looks at the QMenu that the window's frame holds. A chosen item travels back
 * as a command message to the window's handler table, whose single row appends 2002 to the
 * file-wide list that the fixture empties before each test.
 */
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

#include <vector>

#include "tests/window/LayerTestWindow.h"
#include "window/WindowFrame.h"

namespace {

std::vector<int> received;

class ContextWindow : public PaintWindow {
 public:
  using PaintWindow::PaintWindow;
  const HandlerTable& Handlers() const override { return Table; }
  static inline const HandlerRow Rows[] = {
      {CommandMessage(2002), [](Window&, const Message&) { received.push_back(2002); }},
  };
  static inline const HandlerTable Table{Rows};
};

class ContextMenu : public ::testing::Test {
 protected:
  ContextMenu() { received.clear(); }

  // Passing nullptr opens the window without a menu. The first paint is processed here, so a later
  // NeedsPaint can only come from the test's own steps.
  ContextWindow& Open(const char* contextMenu) {
    auto made = std::make_unique<ContextWindow>(env.app, nullptr, "context");
    made->onPaint = [](DeviceContext& dc) { dc.FillRect(Window::ClientRect, Palette::Red); };
    if (contextMenu != nullptr) made->SetContextMenu(contextMenu);
    auto& window = static_cast<ContextWindow&>(env.app.Open(std::move(made)));
    env.app.ProcessPaints();
    return window;
  }

  // A right-click on the client area, as the window system reports it.
  static void RightClick(Window& window, QPoint at) {
    // The event carries the point twice, in client and in screen coordinates. sendEvent returns
    // after delivery, so callers can look for the menu at once.
    QWidget* client = window.Frame()->Client();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, client->mapToGlobal(at));
    QApplication::sendEvent(client, &event);
  }

  GuiTestEnvironment env{GuiTestEnvironment::Start::Empty};
};

TEST_F(ContextMenu, ARightClickPopsUpTheMenuWithoutTouchingTheImage) {
  ContextWindow& window = Open("popup_randomness");
  // A deep copy, so that drawing into the backing image later cannot change the reference too.
  const QImage before = window.Backing().copy();
  RightClick(window, QPoint(300, 200));
  QMenu* menu = window.Frame()->ContextMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Randomness Test..."));
  menu->hide();
  EXPECT_EQ(window.Backing(), before);
  EXPECT_FALSE(window.NeedsPaint());
}

TEST_F(ContextMenu, ChoosingAnItemSendsItsCommandToTheWindow) {
  ContextWindow& window = Open(nullptr);
  // Loaded after the window is open, the menu reaches the frame all the same.
  window.SetContextMenu("popup_randomness");
  ASSERT_EQ(window.ContextMenu().Popups().size(), 1u);
  EXPECT_EQ(window.ContextMenu().Find(2002)->text, "Randomness Test...");
  // Triggering the action takes the same route as a click on the item, without the menu having to
  // be open.
  window.Frame()->ContextMenu()->actions()[0]->trigger();
  EXPECT_EQ(received, std::vector<int>{2002});
  EXPECT_EQ(env.app.Focus(), &window);
  // Greying the menu bar's items leaves the right-click menu alone.
  window.EnableMenuItem(2002, false);
  EXPECT_TRUE(window.Frame()->ContextMenu()->actions()[0]->isEnabled());
}

TEST_F(ContextMenu, AWindowWithoutOneIgnoresTheRightClick) {
  ContextWindow& window = Open(nullptr);
  EXPECT_TRUE(window.ContextMenu().IsEmpty());
  RightClick(window, QPoint(300, 200));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  // A name that matches no menu leaves the window as it was, with an empty menu and no popup.
  window.SetContextMenu("no_such_menu");
  EXPECT_TRUE(window.ContextMenu().IsEmpty());
  RightClick(window, QPoint(300, 200));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(received.empty());
}

}  // namespace
