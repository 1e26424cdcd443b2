#include "app/MenuResources.h"

#include <array>

// The menu bars of every window. The texts carry their blanks on purpose: they
// line the numbers up in columns in the popups.
namespace {

using Item = MenuItemResource;

constexpr Item About[] = {{"About Drawlens", 12}};
constexpr Item Tools[] = {
    {"Check My Numbers...", 2001}, {"Randomness Test...", 2002}, {"Test a Strategy...", 2003},
    {"My Tickets...", 2004},       {"Wheel...", 2005},           {"Filter Tickets...", 2006}};
constexpr Item MainHelp[] = {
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

constexpr Item Numbers1[] = {{"1", 601}, {"2", 602}, {"3", 603}, {"4", 604},
                             {"5", 605}, {"6", 606}, {"7", 607}};
constexpr Item Numbers2[] = {{"  8", 608}, {"  9", 609}, {"10", 610}, {"11", 611},
                             {"12", 612},  {"13", 613},  {"14", 614}};
constexpr Item Numbers3[] = {{"15", 615}, {"16", 616}, {"17", 617}, {"18", 618},
                             {"19", 619}, {"20", 620}, {"21", 621}};
constexpr Item Numbers4[] = {{"22", 622}, {"23", 623}, {"24", 624}, {"25", 625},
                             {"26", 626}, {"27", 627}, {"28", 628}};
constexpr Item Numbers5[] = {{"29", 629}, {"30", 630}, {"31", 631}, {"32", 632},
                             {"33", 633}, {"34", 634}, {"35", 635}};
constexpr Item Numbers6[] = {{"36", 636}, {"37", 637}, {"38", 638}, {"39", 639},
                             {"40", 640}, {"41", 641}, {"42", 642}};
constexpr Item Numbers7[] = {{"43", 643}, {"44", 644}, {"45", 645}, {"46", 646},
                             {"47", 647}, {"48", 648}, {"49", 649}};
constexpr Item Numbers8[] = {{"50", 650}, {"51", 651}, {"52", 652}, {"53", 653},
                             {"54", 654}, {"55", 655}, {"56", 656}};
constexpr Item Numbers9[] = {{"57", 657}, {"58", 658}, {"59", 659}, {"60", 660},
                             {"61", 661}, {"62", 662}, {"63", 663}};
constexpr Item Numbers10[] = {{"64", 664}, {"65", 665}, {"66", 666}, {"67", 667},
                              {"68", 668}, {"69", 669}, {"70", 670}};
// Every game's rows of seven, 1..70; Little Lotto's menu shows the first 30.
constexpr Item AllNumberRows[] = {
    {"   1    2    3    4    5    6    7", 0, Numbers1},
    {"   8    9  10  11  12  13  14", 0, Numbers2},
    {" 15  16  17  18  19  20  21", 0, Numbers3},
    {" 22  23  24  25  26  27  28", 0, Numbers4},
    {" 29  30  31  32  33  34  35", 0, Numbers5},
    {" 36  37  38  39  40  41  42", 0, Numbers6},
    {" 43  44  45  46  47  48  49", 0, Numbers7},
    {" 50  51  52  53  54  55  56", 0, Numbers8},
    {" 57  58  59  60  61  62  63", 0, Numbers9},
    {" 64  65  66  67  68  69  70", 0, Numbers10},
};
constexpr Item NumberRows[] = {
    AllNumberRows[0],
    AllNumberRows[1],
    AllNumberRows[2],
    AllNumberRows[3],
    {" 29  30", 0, std::span(Numbers5).first(2)},
};
constexpr Item NumberToTest{"Number to Test", 0, NumberRows};

constexpr Item BackSteps[] = {
    {"  100 Draws", 301}, {"  200 Draws", 302}, {"  500 Draws", 303}, {"1000 Draws", 304}};
constexpr Item ForwardSteps[] = {
    {"  100 Draws", 401}, {"  200 Draws", 402}, {"  500 Draws", 403}, {"1000 Draws", 404}};
constexpr Item GoBack{"Go Back", 0, BackSteps};
constexpr Item GoForward{"Go Forward", 0, ForwardSteps};

constexpr Item DrawWindows[] = {
    {"Past 200 Draws", 101},  {"Past 100 Draws", 102},  {"Past   50 Draws", 103},
    {"Past   25 Draws", 104}, {"Past   10 Draws", 105}, {"Since October 28, 1994", 106},
};
constexpr Item DrawsToTest{"Draws to Test", 0, DrawWindows};

constexpr Item Help1[] = {{"Frequency Analyzer Help", 109}};
constexpr Item Help2[] = {{"Regression Analyzer Help", 110}};
constexpr Item Help3[] = {{"Conjunction Analyzer Help", 111}};
constexpr Item Help4[] = {{"'OVERDUE' Chart Help", 112}};
constexpr Item Help5[] = {{"Frequency Chart - Select Date Help", 1131}};
constexpr Item Help6[] = {{"Patterns Help", 114}};
constexpr Item Help7[] = {{"Entering New or Changing Old Data Help", 1151}};
constexpr Item Help8[] = {{"Archives and Trend Graph - Select Date Help", 1161}};
constexpr Item Help9[] = {{"Skipping Habit Table Help", 117}};
constexpr Item Help0[] = {{"Random Number Generator Help", 118}};
constexpr Item HelpChart[] = {{"Frequency Chart Help", 1132}};
constexpr Item HelpTrend[] = {{"Trend Graph Help", 1162}};
constexpr Item HelpEntry[] = {{"Enter New or Change Old Data Help", 1152}};

constexpr Item Help(std::span<const Item> items) {
  return {"Help", 0, items};
}

// The games stand before these while the program runs (GameMenu).
constexpr Item GameChanges[] = {{"New Game...", 1905}, {"Edit Game...", 1906}};
constexpr Item Data[] = {{"Import Results...", 1901}, {"Update from Results...", 1902},
                         {"Export Results...", 1903}, {"", 0},
                         {"Undo Last Import", 1904},  {"", 0},
                         {"Game", 0, GameChanges},    {"", 0},
                         {"Drawings...", 1907}};
constexpr Item MenuM[] = {
    {"About", 0, About}, {"Data", 0, Data, 'D'}, {"Tools", 0, Tools, 'T'}, Help(MainHelp)};
constexpr Item Menu1[] = {Help(Help1)};
constexpr Item Menu2[] = {NumberToTest, Help(Help2)};
constexpr Item Menu3[] = {Help(Help3)};
constexpr Item Menu4[] = {Help(Help4)};
constexpr Item Menu5[] = {GoBack, GoForward, Help(Help5)};
constexpr Item Menu6[] = {Help(Help6)};
constexpr Item Menu7[] = {Help(Help7)};
constexpr Item Menu8[] = {GoBack, GoForward, Help(Help8)};
constexpr Item Menu9[] = {NumberToTest, DrawsToTest, Help(Help9)};
constexpr Item Menu0[] = {Help(Help0)};
constexpr Item MenuChart[] = {Help(HelpChart)};
constexpr Item MenuTrend[] = {NumberToTest, Help(HelpTrend)};
constexpr Item MenuEntry[] = {Help(HelpEntry)};

constexpr std::array Menus = {
    MenuResource{"menum", MenuM},      MenuResource{"menu0", Menu0},
    MenuResource{"menu1", Menu1},      MenuResource{"menu2", Menu2},
    MenuResource{"menu3", Menu3},      MenuResource{"menu4", Menu4},
    MenuResource{"menu5", Menu5},      MenuResource{"menu6", Menu6},
    MenuResource{"menu7", Menu7},      MenuResource{"menu8", Menu8},
    MenuResource{"menu9", Menu9},      MenuResource{"menu_1", MenuChart},
    MenuResource{"menu_2", MenuTrend}, MenuResource{"menu_3", MenuEntry},
};

// Right-click menus: their items stand at the top level. The Frequency
// Analyzer's and the 'OVERDUE' chart's offers the Randomness Test.
constexpr Item RandomnessPopup[] = {{"Randomness Test...", 2002}};
constexpr std::array Popups = {MenuResource{"popup_randomness", RandomnessPopup}};

}  // namespace

std::span<const MenuItemResource> NumberRowsTo70() {
  return AllNumberRows;
}

const MenuResource* FindMenuResource(std::string_view name) {
  for (const MenuResource& menu : Menus)
    if (menu.name == name) return &menu;
  for (const MenuResource& popup : Popups)
    if (popup.name == name) return &popup;
  return nullptr;
}
