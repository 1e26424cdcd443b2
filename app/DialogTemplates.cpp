#include "app/DialogTemplates.h"

#include <array>

// The About dialog and the help dialogs, in dialog units. Every help dialog is
// a set of word-wrapped texts over one "OK" button of 40 by 18.
namespace {

using enum DialogControlKind;

// Windows gives an icon control its own size; the template leaves it at 0.
constexpr DialogControl About[] = {
    {BlackFrame, 10, 8, 120, 106},
    {CentredText, 13, 15, 115, 9, "Drawlens"},
    {Icon, 62, 40, 0, 0},
    {CentredText, 20, 64, 100, 10, "for MS-Windows 3.0 and Up"},
    {OkButton, 50, 121, 40, 18, "OK"},
};
constexpr DialogTemplate AboutDialog{"ABOUT", "About ", 89, 14, 141, 145, About};

constexpr DialogControl Help1[] = {
    {Text, 6, 3, 157, 18,
     "Analyze how many Times Numbers were drawn during Indicated Number of Draws."},
    {Text, 6, 24, 152, 54, IndependenceParagraph},
    {OkButton, 62, 81, 40, 18, "OK"},
};
constexpr DialogControl Help2[] = {
    {Text, 6, 3, 264, 9,
     "Analyze Frequency and Regression of Drawings for Indicated Number of Draws."},
    {Text, 6, 16, 254, 18,
     "Colored Text show Regression Factor, Correlation Coefficient, and Frequency (Expected "
     "Frequency in Brackets) of Drawing for Indicated Number."},
    {Text, 6, 35, 213, 9, "Each Color is attributed to a Particular Number of Tested Draws."},
    {Text, 6, 45, 259, 18,
     "Positive Regression Factor means Increasing the Number Drawing Frequency in Tested Drawings, "
     "Negative means Decreasing."},
    {Text, 6, 64, 265, 27,
     "Correlation Coefficient indicates how Closely the Line of Regression is Related to Actual "
     "Increasing or Decreasing of Drawing Frequency. In Brackets Correlation Coefficient shown in "
     "Percents. The Best Possible Correlation = 1 or -1 (100 %)."},
    {Text, 6, 92, 244, 18,
     "Graphic Representation of Regression for Particular Set of Drawings is shown on Graph as a "
     "Colored Line. Vertical Lines show Actual Drawings."},
    {Text, 6, 113, 250, 18,
     "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to "
     "Test' Menu."},
    {OkButton, 117, 132, 40, 18, "OK"},
};
constexpr DialogControl Help3[] = {
    {Text, 6, 3, 177, 18,
     "Analyze how many Times Numbers were drawn with Particular Number during Indicated Number of "
     "Draws."},
    {Text, 6, 25, 164, 24,
     "Select Number to test by Clicking the Left Mouse Button over the Number or Vertical Line on "
     "Graph for that Number."},
    {OkButton, 71, 47, 40, 18, "OK"},
};
constexpr DialogControl Help4[] = {
    {Text, 6, 3, 172, 26,
     "Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in Near Future, if there "
     "is a Tendency for the Frequencies to become 'Equal'."},
    {Text, 6, 35, 180, 28,
     "Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn very Often Recently, and "
     "10 meaning very 'COLD' Number, 'OVERDUE' for Drawing(?)."},
    {Text, 6, 67, 174, 54, IndependenceParagraph},
    {OkButton, 73, 124, 40, 18, "OK"},
};
constexpr DialogControl Help5[] = {
    {Text, 6, 3, 175, 18,
     "Analyze Number of Times Numbers were drawn from Friday October 28, 1994 to Selected Date."},
    {Text, 6, 24, 185, 9, "First select End-Date for the Chart, then View the Chart."},
    {OkButton, 73, 34, 40, 18, "OK"},
};
constexpr DialogControl Help5a[] = {
    {Text, 6, 3, 172, 18,
     "Analyze Number of Times Numbers were drawn from Friday October 28, 1994 to Selected Date."},
    {Text, 6, 23, 118, 9, "First select End-Date for the Chart."},
    {Text, 6, 35, 53, 9, "To select Date:"},
    {Text, 12, 47, 169, 27,
     "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 Draws Back "
     "or Forward, or/and"},
    {Text, 12, 73, 178, 36,
     "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw "
     "Ahead,8 Draws Ahead, to First Entered Draw (Friday October 28, 1994), or to Last Entered "
     "Draw."},
    {Text, 6, 115, 169, 18,
     "When Date is selected click on 'View Chart' Button to View the Chart."},
    {OkButton, 75, 131, 40, 18, "OK"},
};
constexpr DialogControl Help5b[] = {
    {Text, 6, 3, 172, 18,
     "Analyze Number of Times Numbers were drawn from Friday October 28, 1994 to Selected Date."},
    {OkButton, 70, 23, 40, 18, "OK"},
};
constexpr DialogControl Help6[] = {
    {Text, 6, 3, 173, 9, "Analyze 'Patterns' composed from Past 200 Draws."},
    {Text, 6, 17, 189, 27,
     "Each Small Vertical Magenta Line represents one Draw of a Number. Numbers are each in One "
     "Row of Magenta Lines. Indicated Number is Highlighted with Yellow Color."},
    {Text, 6, 49, 184, 18,
     "To change Indicated Number click the Left Mouse Button over the Row or Draw of Interest."},
    {OkButton, 78, 67, 40, 18, "OK"},
};
constexpr DialogControl Help7[] = {
    {Text, 6, 3, 116, 18, "Entering Numbers of New Draw or Changing Number(s) of Old Data."},
    {Text, 6, 25, 123, 27,
     "First Select Date for Input, then Enter New or Change Old Number(s), and Finally Save the "
     "Input."},
    {OkButton, 46, 54, 40, 18, "OK"},
};
constexpr DialogControl Help7a[] = {
    {Text, 6, 3, 198, 9, "Enter New or Change Old Number(s) (up to 200 Draws Back)."},
    {Text, 6, 16, 102, 9, "First select Date for Changes."},
    {Text, 17, 29, 58, 9, "To select Date:"},
    {Text, 17, 42, 177, 27,
     "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw "
     "Ahead, 8 Draws Ahead, or to Last Entered Draw."},
    {Text, 6, 74, 192, 18,
     "When Date is selected click on 'Enter/Change Data' Button to do the Input."},
    {OkButton, 83, 92, 40, 18, "OK"},
};
constexpr DialogControl Help7b[] = {
    {Text, 6, 3, 181, 9, "Enter New or Change Old Numbers for Selected Date."},
    {Text, 6, 17, 250, 18,
     "New Numbers: to enter Number click Left Mouse Button over the Number. Selected Number will "
     "be inside Red Rectangle."},
    {Text, 6, 38, 262, 27,
     "Old Numbers: to change Number First deselect Unwanted Number by clicking Left Mouse Button "
     "over the Number. Red Rectangle should disappear. Select New Number by Clicking Left Mouse "
     "Button over Desired Number."},
    {Text, 6, 62, 260, 9, "Selected Number will be Inside a Red Rectangle."},
    {Text, 6, 74, 265, 27,
     "When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' appears. Now, save "
     "New Input by Clicking 'Save New Data and Exit' (top) Button. To abandon Entering just Click "
     "'Exit without Saving' Button."},
    {OkButton, 120, 103, 40, 18, "OK"},
};
constexpr DialogControl Help8[] = {
    {Text, 6, 3, 143, 18, "Analyze Frequency Trend Graph of Number Drawing from Selected Date."},
    {Text, 6, 24, 140, 18, "First select Start-Date for Graph, then View the Graph."},
    {OkButton, 54, 42, 40, 18, "OK"},
};
constexpr DialogControl Help8a[] = {
    {Text, 6, 3, 170, 18, "Analyze Frequency Trend of Numbers Drawing from Selected Date."},
    {Text, 6, 27, 122, 9, "First select Start-Date for the Graph."},
    {Text, 6, 39, 57, 9, "To select Date:"},
    {Text, 10, 49, 165, 27,
     "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 Draws Back "
     "or Forward, or/and"},
    {Text, 10, 74, 176, 36,
     "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw "
     "Ahead, 8 Draws Ahead, to First Entered Draw (Friday October 28, 1994), or to the Last "
     "Entered Draw."},
    {Text, 6, 112, 167, 18,
     "When Date is Selected click on 'View Graph' Button to View the Graph."},
    {OkButton, 75, 130, 40, 18, "OK"},
};
constexpr DialogControl Help8b[] = {
    {Text, 6, 3, 141, 17,
     "Graph shows Frequency Trend of Number Drawing between two Indicated Dates."},
    {Text, 6, 25, 164, 27,
     "When Red Line goes Up, it means the Frequency of Drawing a Particular Number was Increasing, "
     "when it goes Down, Frequency was Decreasing."},
    {Text, 6, 55, 128, 27,
     "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to "
     "Test' Menu."},
    {OkButton, 64, 83, 40, 18, "OK"},
};
constexpr DialogControl Help9[] = {
    {Text, 6, 4, 205, 18,
     "Analyze Skipping Habit of Drawing of Particular Number during Indicated Number of Draws."},
    {Text, 6, 27, 195, 9, "Select Number of Draws from 'Draws to Test' Pop-Up Menu."},
    {Text, 6, 40, 71, 9, "Possible Selections:"},
    {Text, 82, 40, 62, 9, "1. Past 200 Draws"},
    {Text, 152, 40, 63, 9, "2. Past 100 Draws"},
    {Text, 15, 52, 59, 9, "3. Past 50 Draws"},
    {Text, 82, 52, 60, 9, "4. Past 25 Draws"},
    {Text, 152, 52, 60, 9, "5. Past 10 Draws"},
    {Text, 15, 64, 114, 9, "6. Since Friday October 28, 1994"},
    {Text, 6, 77, 200, 18,
     "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to "
     "Test' Menu."},
    {Text, 6, 99, 205, 45, IndependenceParagraph},
    {OkButton, 88, 147, 40, 18, "OK"},
};
constexpr DialogControl Help0[] = {
    {Text, 6, 3, 129, 9, "Generate a Set of 5 Random Numbers."},
    {Text, 6, 16, 155, 18,
     "To generate New Set of Random Numbers click on 'Generate New Random Numbers' Button."},
    {Text, 6, 38, 151, 54, IndependenceParagraph},
    {OkButton, 61, 95, 40, 18, "OK"},
};

constexpr std::array HelpDialogs = {
    DialogTemplate{"DIALOG_1", "Frequency Analyses Help", 74, 14, 164, 102, Help1},
    DialogTemplate{"DIALOG_2", "Regression Analyses Help", 22, 14, 274, 151, Help2},
    DialogTemplate{"DIALOG_3", "Conjunction Analyses Help", 68, 14, 182, 69, Help3},
    DialogTemplate{"DIALOG_4", "'OVERDUE' Chart Analyses Help", 67, 14, 186, 143, Help4},
    DialogTemplate{"DIALOG_5", "Frequency Chart Help", 67, 14, 187, 52, Help5},
    DialogTemplate{"DIALOG_5a", "Frequency Chart - Select Date Help", 65, 14, 191, 149, Help5a},
    DialogTemplate{"DIALOG_5b", "Frequency Chart Help", 67, 14, 181, 42, Help5b},
    DialogTemplate{"DIALOG_6", "'PATTERNS' Analyses Help", 63, 14, 197, 86, Help6},
    DialogTemplate{"DIALOG_7", "Enter New or Change Old Data Help", 95, 14, 132, 74, Help7},
    DialogTemplate{"DIALOG_7a", "Enter New or Change Old Data - Select Date Help", 57, 14, 207, 112,
                   Help7a},
    DialogTemplate{"DIALOG_7b", "Enter New or Change Old Data Help", 19, 14, 280, 121, Help7b},
    DialogTemplate{"DIALOG_8", "Archives and Trend Graph Help", 86, 14, 149, 63, Help8},
    DialogTemplate{"DIALOG_8a", "Archives and Trend Graph - Select Date Help", 65, 14, 190, 151,
                   Help8a},
    DialogTemplate{"DIALOG_8b", "Trend Graph Help", 76, 14, 169, 102, Help8b},
    DialogTemplate{"DIALOG_9", "Skipping Habit Table Help", 54, 14, 217, 168, Help9},
    DialogTemplate{"DIALOG_0", "Random Number Generator Help", 79, 14, 163, 118, Help0},
};

}  // namespace

const DialogTemplate* FindDialogTemplate(std::string_view name) {
  if (name == AboutDialog.name) return &AboutDialog;
  for (const DialogTemplate& dialog : HelpDialogs)
    if (dialog.name == name) return &dialog;
  return nullptr;
}
