#include "app/MenuResources.h"

#include <array>

// The menu bars of every window. The texts carry their blanks on purpose: they
// line the numbers up in columns in the popups.
namespace {

using Item = MenuItemResource;

constexpr Item kAbout[] = {{"About Drawlens", 12}};
constexpr Item kMainHelp[] = {
    {"Frequency Analyzer Help", 109},
    {"Regression Analyzer Help", 110},
    {"Conjunction Analyzer Help", 111},
    {"'OVERDUE' Chart Help", 112},
    {"Frequency Chart Help", 113},
    {"'Patterns' Help", 114},
    {"Skipping Habit Table Help", 117},
    {"Archives and Trend Graph Help", 116},
    {"Enter New or Change Old Data Help", 115},
    {"Random Generator Help", 118},
};

constexpr Item kNumbers1[] = {{"1", 601}, {"2", 602}, {"3", 603}, {"4", 604},
                              {"5", 605}, {"6", 606}, {"7", 607}};
constexpr Item kNumbers2[] = {{"  8", 608}, {"  9", 609}, {"10", 610}, {"11", 611},
                              {"12", 612},  {"13", 613},  {"14", 614}};
constexpr Item kNumbers3[] = {{"15", 615}, {"16", 616}, {"17", 617}, {"18", 618},
                              {"19", 619}, {"20", 620}, {"21", 621}};
constexpr Item kNumbers4[] = {{"22", 622}, {"23", 623}, {"24", 624}, {"25", 625},
                              {"26", 626}, {"27", 627}, {"28", 628}};
constexpr Item kNumbers5[] = {{"29", 629}, {"30", 630}};
constexpr Item kNumberRows[] = {
    {"   1    2    3    4    5    6    7", 0, kNumbers1},
    {"   8    9  10  11  12  13  14", 0, kNumbers2},
    {" 15  16  17  18  19  20  21", 0, kNumbers3},
    {" 22  23  24  25  26  27  28", 0, kNumbers4},
    {" 29  30", 0, kNumbers5},
};
constexpr Item kNumberToTest{"Number to Test", 0, kNumberRows};

constexpr Item kBackSteps[] = {
    {"  100 Draws", 301}, {"  200 Draws", 302}, {"  500 Draws", 303}, {"1000 Draws", 304}};
constexpr Item kForwardSteps[] = {
    {"  100 Draws", 401}, {"  200 Draws", 402}, {"  500 Draws", 403}, {"1000 Draws", 404}};
constexpr Item kGoBack{"Go Back", 0, kBackSteps};
constexpr Item kGoForward{"Go Forward", 0, kForwardSteps};

constexpr Item kDrawWindows[] = {
    {"Past 200 Draws", 101},  {"Past 100 Draws", 102},  {"Past   50 Draws", 103},
    {"Past   25 Draws", 104}, {"Past   10 Draws", 105}, {"Since October 28, 1994", 106},
};
constexpr Item kDrawsToTest{"Draws to Test", 0, kDrawWindows};

constexpr Item kHelp1[] = {{"Frequency Analyzer Help", 109}};
constexpr Item kHelp2[] = {{"Regression Analyzer Help", 110}};
constexpr Item kHelp3[] = {{"Conjunction Analyzer Help", 111}};
constexpr Item kHelp4[] = {{"'OVERDUE' Chart Help", 112}};
constexpr Item kHelp5[] = {{"Frequency Chart - Select Date Help", 1131}};
constexpr Item kHelp6[] = {{"Patterns Help", 114}};
constexpr Item kHelp7[] = {{"Entering New or Changing Old Data Help", 1151}};
constexpr Item kHelp8[] = {{"Archives and Trend Graph - Select Date Help", 1161}};
constexpr Item kHelp9[] = {{"Skipping Habit Table Help", 117}};
constexpr Item kHelp0[] = {{"Random Number Generator Help", 118}};
constexpr Item kHelpChart[] = {{"Frequency Chart Help", 1132}};
constexpr Item kHelpTrend[] = {{"Trend Graph Help", 1162}};
constexpr Item kHelpEntry[] = {{"Enter New or Change Old Data Help", 1152}};

constexpr Item Help(std::span<const Item> items) {
  return {"Help", 0, items};
}

constexpr Item kMenuM[] = {{"About", 0, kAbout}, Help(kMainHelp)};
constexpr Item kMenu1[] = {Help(kHelp1)};
constexpr Item kMenu2[] = {kNumberToTest, Help(kHelp2)};
constexpr Item kMenu3[] = {Help(kHelp3)};
constexpr Item kMenu4[] = {Help(kHelp4)};
constexpr Item kMenu5[] = {kGoBack, kGoForward, Help(kHelp5)};
constexpr Item kMenu6[] = {Help(kHelp6)};
constexpr Item kMenu7[] = {Help(kHelp7)};
constexpr Item kMenu8[] = {kGoBack, kGoForward, Help(kHelp8)};
constexpr Item kMenu9[] = {kNumberToTest, kDrawsToTest, Help(kHelp9)};
constexpr Item kMenu0[] = {Help(kHelp0)};
constexpr Item kMenuChart[] = {Help(kHelpChart)};
constexpr Item kMenuTrend[] = {kNumberToTest, Help(kHelpTrend)};
constexpr Item kMenuEntry[] = {Help(kHelpEntry)};

constexpr std::array kMenus = {
    MenuResource{"menum", kMenuM},      MenuResource{"menu0", kMenu0},
    MenuResource{"menu1", kMenu1},      MenuResource{"menu2", kMenu2},
    MenuResource{"menu3", kMenu3},      MenuResource{"menu4", kMenu4},
    MenuResource{"menu5", kMenu5},      MenuResource{"menu6", kMenu6},
    MenuResource{"menu7", kMenu7},      MenuResource{"menu8", kMenu8},
    MenuResource{"menu9", kMenu9},      MenuResource{"menu_1", kMenuChart},
    MenuResource{"menu_2", kMenuTrend}, MenuResource{"menu_3", kMenuEntry},
};

}  // namespace

const MenuResource* FindMenuResource(std::string_view name) {
  for (const MenuResource& menu : kMenus)
    if (menu.name == name) return &menu;
  return nullptr;
}
