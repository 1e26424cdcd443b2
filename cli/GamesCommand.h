#pragma once

#include <QJsonObject>

#include <string>

class GameRegistry;
struct Game;

// `drawlens report games`: every game the registry knows, as GameToJson gives
// it, with its store's path and whether it is `current`, the game the command
// works on.
QJsonObject GamesReport(const GameRegistry& registry, const Game& current);
