// The keyboard focus, the standard keys, the right-click menu and what the
// client area tells screen readers, in the window layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "tests/window/LayerTestWindow.h"
#include "window/Keys.h"
#include "window/WindowFrame.h"

namespace {

std::vector<std::string> handled;

void Note(const std::string& what) {
  handled.push_back(what);
}

// Three buttons, a right-click menu, and handlers that note what reached them.
class KeyWindow : public PaintWindow {
 public:
  KeyWindow(Application& app, std::string title, bool ownKeys = false)
      : PaintWindow(app, nullptr, std::move(title)), ownKeys_(ownKeys) {
    AddButton(1, "One", 10, 10, 60, 30);
    AddButton(2, "Two", 80, 10, 60, 30);
    AddButton(3, "Three", 150, 10, 60, 30);
    static constexpr ContextItem Items[] = {
        {"Save Picture...", 50, KeyCode(Qt::Key_S, Qt::ControlModifier)},
        {"Copy Figures", 51, 0},
    };
    AddContextItems(Items);
  }
  const HandlerTable& Handlers() const override { return ownKeys_ ? KeyTable : Table; }
  std::string Description() const override { return "shows " + std::to_string(clips.size()); }

  static inline const HandlerRow Rows[] = {
      {ButtonMessage(1), [](Window&, const Message&) { Note("button 1"); }},
      {ButtonMessage(2), [](Window&, const Message&) { Note("button 2"); }},
      {ButtonMessage(3), [](Window&, const Message&) { Note("button 3"); }},
      {CommandMessage(50), [](Window&, const Message&) { Note("command 50"); }},
      {CommandMessage(51), [](Window&, const Message&) { Note("command 51"); }},
  };
  static inline const HandlerTable Table{Rows};
  static inline const HandlerRow KeyRows[] = {
      {WmKeyDown, [](Window&, const Message& m) { Note("key " + KeyName(m.key)); }},
  };
  static inline const HandlerTable KeyTable{KeyRows, &Table};

 private:
  bool ownKeys_;
};

class Keyboard : public ::testing::Test {
 protected:
  Keyboard() { handled.clear(); }

  KeyWindow& Open(bool ownKeys = false) {
    auto& window = static_cast<KeyWindow&>(
        env.app.Open(std::make_unique<KeyWindow>(env.app, "Keys", ownKeys)));
    env.app.ProcessPaints();
    return window;
  }

  void Press(Window& window, const char* names) {
    const std::vector<int> keys = ParseKeyNames(names).value();
    for (int key : keys) window.PressKey(key);
  }

  GuiTestEnvironment env{GuiTestEnvironment::Start::Empty};
};

TEST_F(Keyboard, TabAndShiftTabMoveTheFocusThroughTheButtonsInTheirOrder) {
  KeyWindow& window = Open();
  EXPECT_EQ(window.FocusedButton(), std::nullopt);
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    Press(window, "Tab");
    seen.push_back(window.FocusedButton().value());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1}));
  Press(window, "Shift+Tab Shift+Tab");
  EXPECT_EQ(window.FocusedButton(), 2);
  window.SetFocusedButton(std::nullopt);
  Press(window, "Backtab");
  EXPECT_EQ(window.FocusedButton(), 3);
  window.SetFocusedButton(99);  // no such button
  EXPECT_EQ(window.FocusedButton(), 3);
  EXPECT_TRUE(handled.empty());
}

TEST_F(Keyboard, EnterAndSpacePressTheFocusedButtonOnly) {
  KeyWindow& window = Open();
  Press(window, "Return Space");
  EXPECT_TRUE(handled.empty());
  Press(window, "Tab Tab Return Enter Space");
  EXPECT_EQ(handled, (std::vector<std::string>{"button 2", "button 2", "button 2"}));
}

TEST_F(Keyboard, AKeyRowOfTheTableGetsTheKeysInsteadOfTheStandardOnes) {
  KeyWindow& window = Open(true);
  Press(window, "Tab Ctrl+S F1");
  EXPECT_EQ(handled, (std::vector<std::string>{"key Tab", "key Ctrl+S", "key F1"}));
  EXPECT_EQ(window.FocusedButton(), std::nullopt);
}

TEST_F(Keyboard, TheRightClickMenuOpensAtThePointAndSendsTheChosenCommand) {
  KeyWindow& window = Open();
  window.ContextClick(Point{120, 200});
  EXPECT_EQ(window.ContextMenuOpenAt(), (Point{120, 200}));
  Press(window, "Escape");
  EXPECT_EQ(window.ContextMenuOpenAt(), std::nullopt);
  EXPECT_TRUE(handled.empty());

  window.ContextClick(Point{5, 5});
  EXPECT_TRUE(window.ChooseContextItem(51));
  EXPECT_EQ(window.ContextMenuOpenAt(), std::nullopt);
  EXPECT_FALSE(window.ChooseContextItem(52));
  EXPECT_EQ(handled, (std::vector<std::string>{"command 51"}));
}

TEST_F(Keyboard, AShortcutChoosesItsItemUnlessTheItemIsGreyed) {
  KeyWindow& window = Open();
  Press(window, "Ctrl+S");
  window.EnableContextItem(50, false);
  Press(window, "Ctrl+S");
  EXPECT_FALSE(window.ChooseContextItem(50));
  EXPECT_EQ(handled, (std::vector<std::string>{"command 50"}));
}

TEST_F(Keyboard, TheFocusIsNeverPaintedIntoTheImageNorIntoAPicture) {
  KeyWindow& window = Open();
  window.onPaint = [](DeviceContext& dc) { dc.FillRect(Rect{0, 0, 640, 440}, Palette::Yellow); };
  window.InvalidateAll();
  env.app.ProcessPaints();
  const QImage backing = window.Backing().copy();
  const QImage picture = window.GrabClient();
  Press(window, "Tab Tab");
  ASSERT_EQ(window.FocusedButton(), 2);
  EXPECT_EQ(window.Backing(), backing);
  EXPECT_EQ(window.GrabClient(), picture);
  EXPECT_FALSE(window.NeedsPaint());
}

TEST_F(Keyboard, TheFrameHandsEveryKeyPressToTheWindow) {
  KeyWindow& window = Open();
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QCoreApplication::sendEvent(window.Frame()->Client(), &tab);
  EXPECT_EQ(window.FocusedButton(), 1);
  // An arrow on a button is the window's too: it does not move Qt's focus.
  QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  EXPECT_TRUE(QCoreApplication::sendEvent(window.Frame()->Button(1), &right));
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
  QCoreApplication::sendEvent(window.Frame()->Button(1), &space);
  EXPECT_EQ(window.FocusedButton(), 1);
  EXPECT_EQ(handled, (std::vector<std::string>{"button 1"}));
}

TEST_F(Keyboard, TheWindowManagersCloseOfAViewIsItsTablesToHandle) {
  KeyWindow& main = Open();
  auto& view = static_cast<PaintWindow&>(
      env.app.Open(std::make_unique<PaintWindow>(env.app, &main, "view")));
  view.RequestClose();
  EXPECT_EQ(env.app.Top(), &view);
  main.RequestClose();
  EXPECT_TRUE(env.app.QuitRequested());
}

TEST_F(Keyboard, ScreenReadersGetTheTitleTheDescriptionAndTheButtonTexts) {
  KeyWindow& window = Open();
  QAccessibleInterface* client = QAccessible::queryAccessibleInterface(window.Frame()->Client());
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->text(QAccessible::Name), QStringLiteral("Keys"));
  EXPECT_EQ(client->text(QAccessible::Description), QStringLiteral("shows 1"));
  EXPECT_EQ(window.AccessibleDescription(), "shows 1");
  // Every repaint says anew what the window shows.
  window.InvalidateAll();
  env.app.ProcessPaints();
  EXPECT_EQ(client->text(QAccessible::Description), QStringLiteral("shows 2"));
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(window.Frame()->Button(3));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Three"));
  window.SetTitle("Renamed");
  EXPECT_EQ(client->text(QAccessible::Name), QStringLiteral("Renamed"));
}

// The frame as the user has it: shown, active, with Qt's own focus and menus.
class FrameOnScreen : public ::testing::Test {
 protected:
  FrameOnScreen() {
    static constexpr MenuItemResource HelpItems[] = {{"Frequency Analyzer Help", 109}};
    static constexpr MenuItemResource Popups[] = {{"Help", 0, HelpItems}};
    frame = std::make_unique<WindowFrame>(client, WindowFrame::Setup{"Shown", true, true, {}},
                                          Menu(MenuResource{"test", Popups}),
                                          std::vector<ButtonInfo>{{1, "One", 10, 10, 60, 30}});
    frame->show();
    frame->activateWindow();
    QApplication::processEvents();
  }

  struct Client : FrameClient {
    const QImage& Backing() const override { return image; }
    void Deliver(const Message& message) override { keys.push_back(message.key); }
    void CloseRequested() override {}
    bool AcceptsFileDrops() const override { return false; }
    void ContextItemChosen(int) override {}
    void ContextMenuClosed() override {}
    QImage image{640, 440, QImage::Format_RGB32};
    std::vector<int> keys;
  };

  QMenuBar* HelpBar() const {
    return qobject_cast<QMenuBar*>(frame->MenuBar()->cornerWidget(Qt::TopRightCorner));
  }

  QApplication& qt = GuiApplication();
  Client client;
  std::unique_ptr<WindowFrame> frame;
};

TEST_F(FrameOnScreen, AltAndTheFirstLetterOpenAPopupAndEscGivesTheFocusBack) {
  if (!frame->isActiveWindow()) GTEST_SKIP() << "the platform does not activate windows";
  frame->ShowFocus(1);
  QMenu* help = HelpBar()->actions()[0]->menu();
  QKeyEvent altH(QEvent::KeyPress, Qt::Key_H, Qt::AltModifier, "h");
  QCoreApplication::sendEvent(frame->Button(1), &altH);
  QApplication::processEvents();
  ASSERT_TRUE(help->isVisible());

  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(help, &escape);
  QApplication::processEvents();
  EXPECT_FALSE(help->isVisible());
  EXPECT_FALSE(HelpBar()->hasFocus());
  EXPECT_EQ(QApplication::focusWidget(), frame->Button(1));
  // The menu's keys went to the menu, none to the window.
  EXPECT_TRUE(client.keys.empty());
}

TEST_F(FrameOnScreen, APictureOfTheClientNeverShowsTheKeyboardFocus) {
  if (!frame->isActiveWindow()) GTEST_SKIP() << "the platform does not activate windows";
  const QImage unfocused = frame->GrabClient();
  frame->ShowFocus(1);
  // As after a Tab: the style now shows the focus on the button.
  frame->setAttribute(Qt::WA_KeyboardFocusChange);
  ASSERT_TRUE(frame->Button(1)->hasFocus());
  QImage shown(frame->Client()->size(), QImage::Format_RGB32);
  frame->Client()->render(&shown);
  EXPECT_NE(shown, unfocused.convertToFormat(QImage::Format_RGB32)) << "no focus is shown at all";
  EXPECT_EQ(frame->GrabClient(), unfocused);
  EXPECT_TRUE(frame->testAttribute(Qt::WA_KeyboardFocusChange));
}

}  // namespace
