#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/HistorySource.h"

// Asks the user whether to go on with the sample history when theirs cannot be
// opened; `error` says what is wrong and where the file is. True for yes.
using SampleHistoryQuestion = std::function<bool(const std::string& error)>;

// The question as a message box: the error, what the sample history is, and
// the buttons "Start with the sample history" and "Quit".
bool OfferSampleHistory(const std::string& error);

// The history the program works on: the one --history names or the user's own
// store of `game`, or when that cannot be opened and the user agrees, the embedded
// history in memory only (no store, the file that failed left untouched).
// A history that opens but cannot be saved to says why on standard error.
// None when the user would rather quit.
std::optional<OpenedHistory> HistoryToWorkOn(const std::optional<std::string>& historyPath,
                                             const SampleHistoryQuestion& ask = &OfferSampleHistory,
                                             const Game& game = LittleLotto());
