// A view's "Number to Test" and "Draws to Test" menus follow the history's game
// and its first drawing; Little Lotto's full history keeps its menu resource.
#include "app/ViewMenu.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "app/MenuResources.h"
#include "tests/support/TestGames.h"

namespace {

struct Entry {
  std::string text;
  int command;
  bool operator==(const Entry&) const = default;
};

void PrintTo(const Entry& e, std::ostream* os) {
  *os << '"' << e.text << "\" (" << e.command << ')';
}

// The numbers a text shows, in order: "  8" is 8, " 29  30" is 29 and 30.
std::vector<int> NumbersIn(const std::string& text) {
  std::vector<int> numbers;
  int value = -1;
  for (char c : text + ' ') {
    if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
      value = (value < 0 ? 0 : value * 10) + (c - '0');
    } else if (value >= 0) {
      numbers.push_back(value);
      value = -1;
    }
  }
  return numbers;
}

const MenuItem* PopupOf(const Menu& menu, const std::string& text) {
  for (const MenuItem& popup : menu.Popups())
    if (popup.text == text) return &popup;
  return nullptr;
}

Game GameOf1To(int highest) {
  Game game = TestGames()[1];
  game.id = "five-of-" + std::to_string(highest);
  game.numbers = 5;
  game.of = highest;
  return game;
}

TEST(ViewMenu, TheNumbersOfAGameOf30AreLittleLottosMenuItemForItem) {
  const MenuItemResource& littleLotto = FindMenuResource("menu2")->popups.front();
  const std::vector<MenuItem> built = NumberPopups(30);
  ASSERT_EQ(built.size(), littleLotto.items.size());
  for (std::size_t r = 0; r < built.size(); ++r) {
    EXPECT_EQ(built[r].text, littleLotto.items[r].text);
    EXPECT_EQ(built[r].command, 0);
    std::vector<Entry> expected;
    for (const MenuItemResource& item : littleLotto.items[r].items)
      expected.push_back({std::string(item.text), item.command});
    std::vector<Entry> got;
    for (const MenuItem& item : built[r].items) got.push_back({item.text, item.command});
    EXPECT_EQ(got, expected) << built[r].text;
  }
}

TEST(ViewMenu, AGameOf1ToNOffersEveryNumberOnceInOrderInPopupsOfSeven) {
  for (int highest : {8, 13, 35, 45, 49, 69, 70}) {
    SCOPED_TRACE(highest);
    const std::vector<MenuItem> popups = NumberPopups(highest);
    EXPECT_EQ(popups.size(), static_cast<std::size_t>((highest + 6) / 7));
    int next = 1;
    for (const MenuItem& popup : popups) {
      EXPECT_EQ(popup.command, 0);
      EXPECT_LE(popup.items.size(), 7U);
      std::vector<int> shown;
      for (const MenuItem& item : popup.items) {
        EXPECT_EQ(NumbersIn(item.text), std::vector<int>{next}) << item.text;
        EXPECT_EQ(item.command, 600 + next);
        shown.push_back(next++);
      }
      // The popup's own text names exactly the numbers it holds.
      EXPECT_EQ(NumbersIn(popup.text), shown) << popup.text;
    }
    EXPECT_EQ(next, highest + 1);
  }
}

TEST(ViewMenu, TheLastPopupsTextLinesItsNumbersUpAsTheFullRowsDo) {
  struct Case {
    int highest;
    std::string last;
  };
  const Case cases[] = {{49, " 43  44  45  46  47  48  49"},
                        {70, " 64  65  66  67  68  69  70"},
                        {45, " 43  44  45"},
                        {36, " 36"},
                        {9, "   8    9"}};
  for (const Case& c : cases) EXPECT_EQ(NumberPopups(c.highest).back().text, c.last) << c.highest;
}

TEST(ViewMenu, SinceNamesTheFirstDrawingOfTheHistory) {
  const std::vector<Game> games = TestGames();
  struct Case {
    const char* name;
    const Game& game;
    int origin;
    std::string since;
  };
  const Case cases[] = {
      {"Little Lotto from its first drawing", games[0], 0, "Since October 28, 1994"},
      // Friday October 28, then Monday October 31 and Wednesday November 2.
      {"Little Lotto from its third drawing", games[0], 2, "Since November 2, 1994"},
      // Saturday January 3, 2015, then Wednesday the 7th and Saturday the 10th.
      {"six of 49 from its first drawing", games[1], 0, "Since January 3, 2015"},
      {"six of 49 from its third drawing", games[1], 2, "Since January 10, 2015"},
      // Midday and Evening of January 1, 2016, then of January 2.
      {"twice daily from its fourth drawing", games[2], 3, "Since January 2, 2016"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SinceText(TestHistoryOf(c.game, 20, c.origin)), c.since) << c.name;
}

TEST(ViewMenu, TheSkippingTablesMenuFollowsTheHistory) {
  const std::vector<Game> games = TestGames();
  struct Case {
    const char* name;
    DrawHistory history;
    std::size_t rows;
    std::string since;
  };
  const Case cases[] = {
      {"Little Lotto's full history", TestHistoryOf(games[0], 300), 5, "Since October 28, 1994"},
      {"Little Lotto from its third drawing", TestHistoryOf(games[0], 300, 2), 5,
       "Since November 2, 1994"},
      {"six of 49 from its third drawing", TestHistoryOf(games[1], 40, 2), 7,
       "Since January 10, 2015"},
      {"five of 70", TestHistoryOf(GameOf1To(70), 40), 10, "Since January 3, 2015"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Menu menu = ViewMenu("menu9", c.history);
    EXPECT_EQ(menu.Name(), "menu9");
    const MenuItem* numbers = PopupOf(menu, "Number to Test");
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers->items.size(), c.rows);
    const MenuItem* since = menu.Find(106);
    ASSERT_NE(since, nullptr);
    EXPECT_EQ(since->text, c.since);
    EXPECT_EQ(menu.Find(105)->text, "Past   10 Draws");
  }
}

}  // namespace
