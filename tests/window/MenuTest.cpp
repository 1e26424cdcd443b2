#include "window/Menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "tests/window/LayerTestWindow.h"
#include "window/WindowFrame.h"

namespace {
constexpr MenuItemResource Numbers[] = {{"1", 601}, {"2", 602}};
constexpr MenuItemResource Choose[] = {{"Numbers", 0, Numbers}, {"Again 1", 601}, {"Up", 1016}};
constexpr MenuItemResource HelpItems[] = {{"View Help", 114}};
constexpr MenuItemResource Popups[] = {{"Choose", 0, Choose}, {"Help", 0, HelpItems}};
constexpr MenuResource Resource{"test", Popups};

TEST(MenuModel, KeepsTheResourcesTextsCommandsAndNesting) {
  const Menu menu(Resource);
  EXPECT_EQ(menu.Name(), "test");
  ASSERT_EQ(menu.Popups().size(), 2u);
  const MenuItem& choose = menu.Popups()[0];
  EXPECT_EQ(choose.text, "Choose");
  EXPECT_EQ(choose.command, 0);
  ASSERT_EQ(choose.items.size(), 3u);
  EXPECT_EQ(choose.items[0].items[1].text, "2");
  EXPECT_EQ(choose.items[0].items[1].command, 602);
  EXPECT_TRUE(choose.items[0].items[1].enabled);
  EXPECT_EQ(menu.Find(114)->text, "View Help");
  EXPECT_EQ(menu.Find(999), nullptr);
  EXPECT_EQ(menu.Find(0), nullptr);
}

TEST(MenuModel, GreysAndEnablesEveryItemOfACommand) {
  Menu menu(Resource);
  EXPECT_TRUE(menu.Enable(601, false));
  EXPECT_FALSE(menu.Popups()[0].items[0].items[0].enabled);
  EXPECT_FALSE(menu.Popups()[0].items[1].enabled);
  EXPECT_TRUE(menu.Popups()[0].items[2].enabled);
  EXPECT_TRUE(menu.Enable(601, true));
  EXPECT_TRUE(menu.Find(601)->enabled);
  EXPECT_TRUE(menu.Popups()[0].items[1].enabled);
  EXPECT_FALSE(menu.Enable(999, false));
  EXPECT_FALSE(menu.Enable(0, false));
}

TEST(MenuModel, FindsAPopupByItsTextAtAnyDepthForItemsAddedWhileRunning) {
  Menu menu(Resource);
  MenuItem* numbers = menu.FindPopup("Numbers");
  ASSERT_NE(numbers, nullptr);
  MenuItem three;
  three.text = "3";
  three.command = 603;
  three.checkable = true;
  three.checked = true;
  numbers->items.push_back(three);
  ASSERT_NE(menu.Find(603), nullptr);
  EXPECT_TRUE(menu.Find(603)->checked);
  EXPECT_EQ(menu.FindPopup("Help"), &menu.Popups()[1]);
  // A command item of that text is no popup.
  EXPECT_EQ(menu.FindPopup("Up"), nullptr);
  EXPECT_EQ(menu.FindPopup("Nothing"), nullptr);
}

std::vector<int> commands;

class MenuWindow : public PaintWindow {
 public:
  using PaintWindow::PaintWindow;
  const HandlerTable& Handlers() const override { return Table; }
  static inline const HandlerRow Rows[] = {
      {CommandMessage(12), [](Window&, const Message&) { commands.push_back(12); }},
      {CommandMessage(114), [](Window&, const Message&) { commands.push_back(114); }},
  };
  static inline const HandlerTable Table{Rows};
};

class MenuBar : public ::testing::Test {
 protected:
  MenuBar() {
    commands.clear();
    auto made = std::make_unique<MenuWindow>(env.app, nullptr, "main");
    made->SetMenu("menum");
    window = &env.app.Open(std::move(made));
  }

  GuiTestEnvironment env{GuiTestEnvironment::Start::Empty};
  Window* window = nullptr;
};

TEST_F(MenuBar, HelpStandsAtTheRightHandEndOfTheBar) {
  QMenuBar* bar = window->Frame()->MenuBar();
  ASSERT_EQ(bar->actions().size(), 3);
  // Only the Qt widget carries the mnemonics, each popup's first letter unless
  // its menu names another; the menu's own texts stay as they are.
  EXPECT_EQ(bar->actions()[0]->text(), QStringLiteral("&About"));
  EXPECT_EQ(bar->actions()[1]->text(), QStringLiteral("&Data"));
  EXPECT_EQ(bar->actions()[2]->text(), QStringLiteral("&Tools"));
  EXPECT_EQ(window->GetMenu().Popups()[0].text, "About");
  auto* corner = qobject_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner));
  ASSERT_NE(corner, nullptr);
  ASSERT_EQ(corner->actions().size(), 1);
  EXPECT_EQ(corner->actions()[0]->text(), QStringLiteral("&Help"));
  EXPECT_EQ(corner->actions()[0]->menu()->actions().size(), 10);
}

TEST_F(MenuBar, GreyedItemsAreDisabledInTheBarAndEnabledAgain) {
  window->EnableMenuItem(12, false);
  window->EnableMenuItem(114, false);
  EXPECT_FALSE(window->GetMenu().Find(12)->enabled);
  EXPECT_FALSE(window->Frame()->Action(12)->isEnabled());
  EXPECT_FALSE(window->Frame()->Action(114)->isEnabled());
  EXPECT_TRUE(window->Frame()->Action(115)->isEnabled());
  window->EnableMenuItem(12, true);
  EXPECT_TRUE(window->GetMenu().Find(12)->enabled);
  EXPECT_TRUE(window->Frame()->Action(12)->isEnabled());
}

TEST_F(MenuBar, ChosenItemSendsItsCommandToTheWindowThatOwnsTheMenu) {
  auto view = std::make_unique<MenuWindow>(env.app, window, "view");
  view->SetMenu("menu6");
  Window& opened = env.app.Open(std::move(view));
  window->Frame()->Action(12)->trigger();
  EXPECT_EQ(commands, std::vector<int>{12});
  EXPECT_EQ(env.app.Focus(), window);
  opened.Frame()->Action(114)->trigger();
  EXPECT_EQ(commands, (std::vector<int>{12, 114}));
  EXPECT_EQ(env.app.Focus(), &opened);
}

TEST_F(MenuBar, AChangedMenuReplacesTheBarWithItsMarks) {
  Menu menu = window->GetMenu();
  MenuItem* help = menu.FindPopup("Help");
  ASSERT_NE(help, nullptr);
  MenuItem mark;
  mark.text = "Marked";
  mark.command = 119;
  mark.checkable = true;
  mark.checked = true;
  help->items.insert(help->items.begin(), mark);
  window->SetMenu(std::move(menu));
  QAction* marked = window->Frame()->Action(119);
  ASSERT_NE(marked, nullptr);
  EXPECT_TRUE(marked->isCheckable());
  EXPECT_TRUE(marked->isChecked());
  EXPECT_FALSE(window->Frame()->Action(114)->isCheckable());
  EXPECT_EQ(window->GetMenu().Name(), "menum");
}

TEST_F(MenuBar, MenuLoadedAfterOpeningReplacesTheBar) {
  window->SetMenu("menu6");
  EXPECT_EQ(window->GetMenu().Name(), "menu6");
  EXPECT_EQ(window->Frame()->Action(12), nullptr);
  ASSERT_NE(window->Frame()->Action(114), nullptr);
  window->SetMenu("no such menu");
  EXPECT_TRUE(window->GetMenu().IsEmpty());
  EXPECT_EQ(window->Frame()->Action(114), nullptr);
}
}  // namespace
