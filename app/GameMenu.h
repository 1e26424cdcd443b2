#pragma once

#include <string>
#include <vector>

#include "history/Game.h"
#include "window/Menu.h"

class AnalyzerApp;
class Window;

// The "Game" submenu of the main window's Data popup: the games by name (the
// one in use checked), then "New Game..." and "Edit Game...".

// The games' items, commands Command::FirstGame on; at most Command::GameItems of them.
std::vector<MenuItem> GameItems(const std::vector<Game>& games, const std::string& current);
// Puts the games' items and a separator at the top of the menu's "Game" popup,
// in place of those it held; they are greyed while "New Game..." is.
void ListGames(Menu& menu, const std::vector<Game>& games, const std::string& current);
// The games the submenu lists: the program's, or the history's own game alone.
std::vector<Game> ListedGames(const AnalyzerApp& app);

// Makes `games` the program's and lists them in the main window's menu at once.
void UseGames(AnalyzerApp& app, std::vector<Game> games);

// The main window as the game in use has it: its title, and the submenu with that game checked.
void FollowGame(AnalyzerApp& app, Window& main);

// The submenu's items, in the main window with no view open.
void ChooseGame(AnalyzerApp& app, Window& main, int command);
void OpenGameDialog(AnalyzerApp& app, Window& main, bool isNew);
