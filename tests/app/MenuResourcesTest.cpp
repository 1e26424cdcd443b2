#include "app/MenuResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DialogTemplates.h"
#include "tests/support/GuiTestSupport.h"

namespace {

struct Entry {
  std::string text;
  int command;
};

std::vector<Entry> Items(const MenuItemResource& popup) {
  std::vector<Entry> out;
  for (const MenuItemResource& item : popup.items)
    out.push_back({std::string(item.text), item.command});
  return out;
}

bool operator==(const Entry& a, const Entry& b) {
  return a.text == b.text && a.command == b.command;
}

void PrintTo(const Entry& e, std::ostream* os) {
  *os << '"' << e.text << "\" (" << e.command << ')';
}

const MenuResource& Menu(const char* name) {
  const MenuResource* menu = FindMenuResource(name);
  EXPECT_NE(menu, nullptr) << name;
  static const MenuResource empty{};
  return menu ? *menu : empty;
}

TEST(MenuResourcesTest, EveryMenuEndsWithItsHelpPopup) {
  struct Case {
    const char* menu;
    std::vector<std::string> popups;
    Entry lastHelpItem;
  };
  const Case cases[] = {
      {"menum", {"About", "Data", "Tools", "Help"}, {"Random Generator Help", 118}},
      {"menu0", {"Help"}, {"Random Number Generator Help", 118}},
      {"menu1", {"Help"}, {"Frequency Analyzer Help", 109}},
      {"menu2", {"Number to Test", "Help"}, {"Regression Analyzer Help", 110}},
      {"menu3", {"Help"}, {"Conjunction Analyzer Help", 111}},
      {"menu4", {"Help"}, {"'OVERDUE' Chart Help", 112}},
      {"menu5", {"Go Back", "Go Forward", "Help"}, {"Frequency Chart - Select Date Help", 1131}},
      {"menu6", {"Help"}, {"Patterns Help", 114}},
      {"menu7", {"Help"}, {"Entering New or Changing Old Data Help", 1151}},
      {"menu8",
       {"Go Back", "Go Forward", "Help"},
       {"Archives and Trend Graph - Select Date Help", 1161}},
      {"menu9", {"Number to Test", "Draws to Test", "Help"}, {"Skipping Habit Table Help", 117}},
      {"menu_1", {"Help"}, {"Frequency Chart Help", 1132}},
      {"menu_2", {"Number to Test", "Help"}, {"Trend Graph Help", 1162}},
      {"menu_3", {"Help"}, {"Enter New or Change Old Data Help", 1152}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    const MenuResource& menu = Menu(c.menu);
    EXPECT_EQ(menu.name, c.menu);
    std::vector<std::string> popups;
    for (const MenuItemResource& popup : menu.popups) {
      popups.emplace_back(popup.text);
      EXPECT_EQ(popup.command, 0);
    }
    EXPECT_EQ(popups, c.popups);
    ASSERT_FALSE(menu.popups.empty());
    ASSERT_FALSE(menu.popups.back().items.empty());
    EXPECT_EQ(Items(menu.popups.back()).back(), c.lastHelpItem);
  }
  EXPECT_EQ(FindMenuResource("menu10"), nullptr);
  EXPECT_EQ(FindMenuResource("MENUM"), nullptr);
}

// The main window's menu as the user reads it, in order, and the dialog each
// item opens: the help of the view the item names.
TEST(MainWindowMenu, EachItemOpensTheDialogOfWhatItNames) {
  struct Expected {
    const char* popup;
    const char* item;
    const char* caption;
  };
  const Expected expected[] = {
      {"About", "About Drawlens", "About "},
      {"Tools", "Check My Numbers...", "Check My Numbers"},
      {"Tools", "Randomness Test...", "Randomness Test"},
      {"Tools", "Test a Strategy...", "Test a Strategy"},
      {"Tools", "My Tickets...", "My Tickets"},
      {"Tools", "Wheel...", "Wheel"},
      {"Tools", "Filter Tickets...", "Filter Tickets"},
      {"Help", "Frequency Analyzer Help", "Frequency Analyses Help"},
      {"Help", "Regression Analyzer Help", "Regression Analyses Help"},
      {"Help", "Conjunction Analyzer Help", "Conjunction Analyses Help"},
      {"Help", "'OVERDUE' Chart Help", "'OVERDUE' Chart Analyses Help"},
      {"Help", "Frequency Chart Help", "Frequency Chart Help"},
      {"Help", "'Patterns' Help", "'PATTERNS' Analyses Help"},
      {"Help", "Skipping Habit Table Help", "Skipping Habit Table Help"},
      {"Help", "Archives and Trend Graph Help", "Archives and Trend Graph Help"},
      {"Help", "Enter New or Change Old Data Help", "Enter New or Change Old Data Help"},
      {"Help", "Random Generator Help", "Random Number Generator Help"},
  };
  GuiTestEnvironment env;
  std::size_t next = 0;
  for (const MenuItem& popup : env.Main().GetMenu().Popups()) {
    // The Data items ask for files, not for dialog resources: tests/app/DataMenuTest.
    if (popup.text == "Data") continue;
    for (const MenuItem& item : popup.items) {
      SCOPED_TRACE(item.text);
      ASSERT_LT(next, std::size(expected));
      const Expected& e = expected[next++];
      EXPECT_EQ(popup.text, e.popup);
      EXPECT_EQ(item.text, e.item);
      ASSERT_TRUE(env.Menu(item.command));
      ASSERT_TRUE(env.app.Dialog().has_value());
      EXPECT_EQ(env.app.Dialog()->caption, e.caption);
      EXPECT_TRUE(env.app.PressOk());
      EXPECT_EQ(env.state.ViewState, 0);
    }
  }
  EXPECT_EQ(next, std::size(expected));
}

TEST(MainWindowMenu, DataStandsBetweenAboutAndHelpWithItsFourItemsAndTheGameSubmenu) {
  const MenuResource& menu = Menu("menum");
  ASSERT_EQ(menu.popups.size(), 4u);
  EXPECT_EQ(menu.popups[1].text, "Data");
  EXPECT_EQ(Items(menu.popups[1]), (std::vector<Entry>{{"Import Results...", 1901},
                                                       {"Update from Results...", 1902},
                                                       {"Export Results...", 1903},
                                                       {"", 0},
                                                       {"Undo Last Import", 1904},
                                                       {"", 0},
                                                       {"Game", 0},
                                                       {"", 0},
                                                       {"Drawings...", 1907}}));
  EXPECT_EQ(menu.popups[1].mnemonic, 'D');
  // The games stand above these while the program runs.
  EXPECT_EQ(Items(menu.popups[1].items[6]),
            (std::vector<Entry>{{"New Game...", 1905}, {"Edit Game...", 1906}}));
}

TEST(MainWindowMenu, ToolsStandsAfterDataAndBeforeHelpWithItsDialogs) {
  const MenuResource& menu = Menu("menum");
  ASSERT_EQ(menu.popups.size(), 4u);
  EXPECT_EQ(menu.popups[2].text, "Tools");
  EXPECT_EQ(Items(menu.popups[2]), (std::vector<Entry>{{"Check My Numbers...", 2001},
                                                       {"Randomness Test...", 2002},
                                                       {"Test a Strategy...", 2003},
                                                       {"My Tickets...", 2004},
                                                       {"Wheel...", 2005},
                                                       {"Filter Tickets...", 2006}}));
  EXPECT_EQ(menu.popups[2].mnemonic, 'T');
}

TEST(MenuResourcesTest, TheRightClickMenuOffersTheRandomnessTest) {
  const MenuResource& menu = Menu("popup_randomness");
  ASSERT_EQ(menu.popups.size(), 1u);
  EXPECT_EQ(menu.popups[0].text, "Randomness Test...");
  EXPECT_EQ(menu.popups[0].command, 2002);
  EXPECT_TRUE(menu.popups[0].items.empty());
}

TEST(MenuResourcesTest, GoBackAndGoForwardKeepTheBlanksThatAlignTheirNumbers) {
  for (const char* name : {"menu5", "menu8"}) {
    SCOPED_TRACE(name);
    const MenuResource& menu = Menu(name);
    ASSERT_EQ(menu.popups.size(), 3u);
    EXPECT_EQ(Items(menu.popups[0]), (std::vector<Entry>{{"  100 Draws", 301},
                                                         {"  200 Draws", 302},
                                                         {"  500 Draws", 303},
                                                         {"1000 Draws", 304}}));
    EXPECT_EQ(Items(menu.popups[1]), (std::vector<Entry>{{"  100 Draws", 401},
                                                         {"  200 Draws", 402},
                                                         {"  500 Draws", 403},
                                                         {"1000 Draws", 404}}));
  }
}

TEST(MenuResourcesTest, DrawsToTestOffersTheSixWindows) {
  const MenuResource& menu = Menu("menu9");
  ASSERT_EQ(menu.popups.size(), 3u);
  EXPECT_EQ(Items(menu.popups[1]), (std::vector<Entry>{{"Past 200 Draws", 101},
                                                       {"Past 100 Draws", 102},
                                                       {"Past   50 Draws", 103},
                                                       {"Past   25 Draws", 104},
                                                       {"Past   10 Draws", 105},
                                                       {"Since October 28, 1994", 106}}));
}

TEST(MenuResourcesTest, NumberToTestHoldsTheThirtyNumbersInRowsOfSeven) {
  const std::vector<std::string> rows{
      "   1    2    3    4    5    6    7", "   8    9  10  11  12  13  14",
      " 15  16  17  18  19  20  21", " 22  23  24  25  26  27  28", " 29  30"};
  for (const char* name : {"menu2", "menu9", "menu_2"}) {
    SCOPED_TRACE(name);
    const MenuItemResource& popup = Menu(name).popups[0];
    ASSERT_EQ(popup.text, "Number to Test");
    ASSERT_EQ(popup.items.size(), rows.size());
    int number = 1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      EXPECT_EQ(popup.items[r].text, rows[r]);
      EXPECT_EQ(popup.items[r].command, 0);
      for (const MenuItemResource& item : popup.items[r].items) {
        const std::string text =
            number < 10 && number > 7 ? "  " + std::to_string(number) : std::to_string(number);
        EXPECT_EQ(item.text, text);
        EXPECT_EQ(item.command, 600 + number);
        ++number;
      }
    }
    EXPECT_EQ(number, 31);
  }
}

TEST(DialogTemplatesTest, HelpDialogsCarryTheirCaptionsAndOkAtTheBottom) {
  struct Case {
    const char* name;
    const char* caption;
    int x, y, width, height;
    int texts;
    int okX, okY;
  };
  const Case cases[] = {
      {"DIALOG_1", "Frequency Analyses Help", 74, 14, 164, 102, 2, 62, 81},
      {"DIALOG_2", "Regression Analyses Help", 22, 14, 274, 151, 7, 117, 132},
      {"DIALOG_5", "Frequency Chart Help", 67, 14, 187, 52, 2, 73, 34},
      {"DIALOG_5a", "Frequency Chart - Select Date Help", 65, 14, 191, 149, 6, 75, 131},
      {"DIALOG_7b", "Enter New or Change Old Data Help", 19, 14, 280, 121, 5, 120, 103},
      {"DIALOG_9", "Skipping Habit Table Help", 54, 14, 217, 168, 11, 88, 147},
      {"DIALOG_0", "Random Number Generator Help", 79, 14, 163, 118, 3, 61, 95},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DialogTemplate* d = FindDialogTemplate(c.name);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->caption, c.caption);
    EXPECT_EQ((std::vector<int>{d->x, d->y, d->width, d->height}),
              (std::vector<int>{c.x, c.y, c.width, c.height}));
    int texts = 0;
    for (const DialogControl& control : d->controls) {
      if (control.kind == DialogControlKind::Text) ++texts;
      if (control.kind != DialogControlKind::OkButton) continue;
      EXPECT_EQ((std::vector<int>{control.x, control.y, control.width, control.height}),
                (std::vector<int>{c.okX, c.okY, 40, 18}));
      EXPECT_EQ(control.text, "OK");
    }
    EXPECT_EQ(texts, c.texts);
  }
  EXPECT_EQ(FindDialogTemplate("DIALOG_10"), nullptr);
}

TEST(DialogTemplatesTest, HelpTextsKeepTheirWordsAndPlaces) {
  const DialogTemplate* d = FindDialogTemplate("DIALOG_9");
  ASSERT_NE(d, nullptr);
  const DialogControl& selection = d->controls[5];
  EXPECT_EQ(selection.text, "3. Past 50 Draws");
  EXPECT_EQ((std::vector<int>{selection.x, selection.y, selection.width, selection.height}),
            (std::vector<int>{15, 52, 59, 9}));
  const DialogTemplate* chart = FindDialogTemplate("DIALOG_5a");
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->controls[4].text,
            "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 "
            "Draw Ahead,8 Draws Ahead, to First Entered Draw (Friday October 28, 1994), or to Last "
            "Entered Draw.");
}

TEST(DialogTemplatesTest, TheViewsThatRateNumbersEndTheirHelpWithTheOneParagraphOfIndependence) {
  struct Case {
    const char* name;
    std::string_view firstText;  // kept as it was
    int texts;
  };
  const Case cases[] = {
      {"DIALOG_1", "Analyze how many Times Numbers were drawn during Indicated Number of Draws.",
       2},
      {"DIALOG_4",
       "Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in Near Future, if "
       "there is a Tendency for the Frequencies to become 'Equal'.",
       3},
      {"DIALOG_9",
       "Analyze Skipping Habit of Drawing of Particular Number during Indicated Number of Draws.",
       11},
      {"DIALOG_0", "Generate a Set of 5 Random Numbers.", 3},
  };
  EXPECT_EQ(IndependenceParagraph,
            "Every drawing is independent of the ones before it: a number that has stayed away is "
            "no more likely to come next, and one that came often is no more likely to come "
            "again. Tools > Randomness Test shows whether these counts differ from chance.");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DialogTemplate* d = FindDialogTemplate(c.name);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->controls.front().text, c.firstText);
    std::vector<const DialogControl*> texts;
    for (const DialogControl& control : d->controls)
      if (control.kind == DialogControlKind::Text) texts.push_back(&control);
    ASSERT_EQ(static_cast<int>(texts.size()), c.texts);
    const DialogControl& last = *texts.back();
    EXPECT_EQ(last.text.data(), IndependenceParagraph.data());  // the one text, not a copy
    // Below every other text, above OK, and inside the dialog.
    for (std::size_t t = 0; t + 1 < texts.size(); ++t)
      EXPECT_LE(texts[t]->y + texts[t]->height, last.y) << t;
    EXPECT_LE(last.y + last.height, d->controls.back().y);
    EXPECT_EQ(d->controls.back().kind, DialogControlKind::OkButton);
    EXPECT_LE(last.x + last.width, d->width);
  }
  // The other help dialogs keep their texts as they were.
  for (const char* other : {"DIALOG_2", "DIALOG_3", "DIALOG_5", "DIALOG_8b"})
    for (const DialogControl& control : FindDialogTemplate(other)->controls)
      EXPECT_NE(control.text, IndependenceParagraph) << other;
}

TEST(DialogTemplatesTest, AboutShowsTheNameTheIconAndOk) {
  const DialogTemplate* about = FindDialogTemplate("ABOUT");
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->caption, "About ");
  EXPECT_EQ((std::vector<int>{about->x, about->y, about->width, about->height}),
            (std::vector<int>{89, 14, 141, 145}));
  ASSERT_EQ(about->controls.size(), 5u);
  EXPECT_EQ(about->controls[0].kind, DialogControlKind::BlackFrame);
  EXPECT_EQ(about->controls[1].kind, DialogControlKind::CentredText);
  EXPECT_EQ(about->controls[1].text, "Drawlens");
  EXPECT_EQ(about->controls[2].kind, DialogControlKind::Icon);
  EXPECT_EQ((std::vector<int>{about->controls[2].x, about->controls[2].y}),
            (std::vector<int>{62, 40}));
  EXPECT_EQ(about->controls[3].text, "for MS-Windows 3.0 and Up");
  EXPECT_EQ(about->controls[4].kind, DialogControlKind::OkButton);
  EXPECT_EQ((std::vector<int>{about->controls[4].x, about->controls[4].y}),
            (std::vector<int>{50, 121}));
}

}  // namespace
