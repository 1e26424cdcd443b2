#pragma once

#include <string>

#include "history/DrawHistory.h"

class AnalyzerApp;
class Window;

// "Drawlens — NAME" for the game NAME; for the default game "Drawlens", and
// "Drawlens (sample history)" while the history is the sample.
std::string MainTitle(const DrawHistory& history);
// The main window's title and status line for `history`, after every write
// that changes the history in use.
void ShowHistoryOf(Window& main, const DrawHistory& history);

// The main window's "Data" popup. Each asks for its file, shows what it would do
// and writes only when the user goes on; the views use the new history at once.
void ImportResults(AnalyzerApp& app, Window& main);
// `dropped`: a file dropped on the main window, asked for otherwise.
void UpdateFromResults(AnalyzerApp& app, Window& main, const std::string* dropped = nullptr);
void ExportResults(AnalyzerApp& app, Window& main);
void UndoLastImport(AnalyzerApp& app, Window& main);
