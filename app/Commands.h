#pragma once

// Command and control numbers shared by the windows.
namespace Command {
inline constexpr int About = 12;
inline constexpr int FirstViewButton = 1000;  // 1000..1009 open views 1..10
inline constexpr int ExitProgram = 1010;
inline constexpr int ExitView = 1013;
inline constexpr int NumberDown = 1015;
inline constexpr int NumberUp = 1016;
inline constexpr int ExitSecondLevel = 1017;
inline constexpr int GenerateRandom = 1019;
inline constexpr int OpenSecondLevel = 1020;
// The navigation buttons of the select-date views.
inline constexpr int OneDrawBack = 1021;
inline constexpr int OneDrawAhead = 1022;
inline constexpr int EightDrawsBack = 1023;
inline constexpr int EightDrawsAhead = 1024;
inline constexpr int FirstEnteredDraw = 1025;
inline constexpr int LastEnteredDraw = 1026;
// The views' "Number to Test" items: 601..600+N choose 1..N of a game of 1..N (N <= 70).
inline constexpr int FirstNumberItem = 601;
inline constexpr int NumberItems = 70;
// The Skipping Habit Table's "Draws to Test" item of the whole history.
inline constexpr int WholeHistoryWindow = 106;
// The items of their "Go Back" and "Go Forward" menus.
inline constexpr int GoBack100 = 301;
inline constexpr int GoBack200 = 302;
inline constexpr int GoBack500 = 303;
inline constexpr int GoBack1000 = 304;
inline constexpr int GoForward100 = 401;
inline constexpr int GoForward200 = 402;
inline constexpr int GoForward500 = 403;
inline constexpr int GoForward1000 = 404;
inline constexpr int SaveEntry = 1000;         // the data entry view's own meaning of 1000
inline constexpr int FirstWindowButton = 717;  // 717..721: "200 Draws" .. "10 Draws"
// The right-click menu of every window.
inline constexpr int SavePicture = 1401;
inline constexpr int CopyPicture = 1402;
inline constexpr int CopyFigures = 1403;
inline constexpr int PrintPicture = 1404;
inline constexpr int PaintDatePanel = 11115;
inline constexpr int RedrawPatterns = 11116;
inline constexpr int RedrawSkipping = 11117;
inline constexpr int RedrawEntry = 11118;
// The main window's "Data" popup.
inline constexpr int ImportResults = 1901;
inline constexpr int UpdateFromResults = 1902;
inline constexpr int ExportResults = 1903;
inline constexpr int UndoLastImport = 1904;
// Its "Game" submenu: the games in their order, then a new game and the one in use changed.
inline constexpr int FirstGame = 1950;
inline constexpr int GameItems = 50;  // 1950..1999
inline constexpr int NewGame = 1905;
inline constexpr int EditGame = 1906;
inline constexpr int ShowDrawings = 1907;  // after the "Game" submenu
// The "Tools" popup of the main window; 2002 is also in two views' right-click menu.
inline constexpr int CheckNumbers = 2001;
inline constexpr int RandomnessTest = 2002;
inline constexpr int TestStrategy = 2003;
inline constexpr int MyTickets = 2004;
inline constexpr int Wheel = 2005;
inline constexpr int FilterTickets = 2006;
// The main window's button that opens first-level view `viewId` (ViewId 1..10).
inline constexpr int ViewButton(int viewId) {
  return FirstViewButton + viewId - 1;
}
// The views' "Draws to Test" items 101..106: past 200, 100, 50, 25, 10 drawings, the whole history.
inline constexpr int FirstDrawsToTestItem = 101;
inline constexpr int DrawsToTestItem(int choice) {
  return FirstDrawsToTestItem + choice - 1;
}
// The "200 Draws" .. "10 Draws" buttons, by their place 0..4.
inline constexpr int WindowButton(int place) {
  return FirstWindowButton + place;
}
}  // namespace Command
