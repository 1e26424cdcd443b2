/*
 * Does the work behind the drawings table without touching a widget: it parses typed numbers,
 * changes the store and the history together, finds a drawing by date and writes CSV. Both changes
 * go to the store first and reach the history in memory only when the store accepts them.
 * Functions that read by index take archive indexes and add Origin where the calendar is asked
 * directly.
 */
#include "app/DrawingsWindowEdits.h"

#include <cstdlib>
#include <string_view>

#include "history/DrawCalendar.h"
#include "history/DrawDayLookup.h"
#include "store/DrawStore.h"
#include "store/HistoryFile.h"
#include "store/ImportJournal.h"
#include "store/ResultsFields.h"

namespace {

std::string WithBonus(const Draw& draw, std::string text) {
  for (auto b : draw.Bonus()) text += "," + std::to_string(b);
  return text;
}

}  // namespace

TypedDrawing ReadTypedDrawing(const Game& game, const std::string& numbers,
                              const std::string& bonus) {
  const RowRules rules = RowRules::Of(game);
  const std::vector<std::string_view> bonusParts = SplitNumbers(bonus);
  // In a game without bonus numbers the bonus text is ignored, not refused.
  const NumbersRead read = game.bonusNumbers > 0 ? ReadAllNumbers(rules, numbers, bonusParts, true)
                                                 : ReadAllNumbers(rules, numbers);
  // The reader's problem goes first because it says what is wrong with the text; the check after
  // it can only say that the result does not fit the game.
  if (!read.problem.empty()) return {{}, read.problem};
  if (!IsValidGameDraw(game, read.draw)) return {{}, "the numbers are no drawing of the game"};
  return {read.draw, {}};
}

DrawingSaved SaveCorrection(AppState& state, int index, const Draw& draw) {
  // SaveDrawing takes an index equal to the count as a new drawing to append. A correction must
  // never add one, so that index is refused here.
  if (index < 0 || index >= state.History.DrawCount)
    return {"The drawing is not one of the history in use. Nothing was saved.", {}};
  DrawingSaved saved = SaveDrawing(state, index, draw);
  if (saved.error) *saved.error += " Nothing was saved.";
  return saved;
}

std::optional<std::string> RemoveLastDrawing(AppState& state) {
  DrawHistory& history = state.History;
  if (history.DrawCount <= MinimumDrawCount)
    return "The history keeps at least one drawing. Nothing was removed.";
  if (state.Store == nullptr) return std::string(NoDrawStore) + " Nothing was removed.";
  // The shorter history is built from a copy, so a refusal by the store leaves the history in use
  // whole. Origin stays the same because the drawing goes from the end and the others keep their
  // places in the calendar.
  std::vector<Draw> archive = history.DrawArchive;
  archive.pop_back();
  DrawHistory shorter = HistoryFromArchive(std::move(archive), history.Calendar, history.Origin);
  const std::optional<ImportNote> note = ImportNote{
      "the last drawing, removed in the Drawings window", UtcTimeText() + " UTC", "update"};
  if (std::optional<std::string> error = state.Store->ReplaceHistory(shorter, note))
    return *error + " Nothing was removed.";
  history = std::move(shorter);
  return std::nullopt;
}

std::string ArchiveDateText(const DrawHistory& history, int index) {
  const DrawDate date = DateOfArchiveDraw(history, index);
  return std::string(date.weekday) + " " + std::string(MonthName(date.month)) + " " +
         std::to_string(date.day) + ", " + std::to_string(date.year);
}

int NearestDrawing(const DrawHistory& history, const CivilDate& date) {
  const GameCalendar& calendar = CalendarOf(history);
  const long wanted = DaysFromCivil(date);
  int nearest = 0;
  long distance = -1;
  for (int i = 0; i < history.DrawCount; ++i) {
    const long d = std::labs(DaysFromCivil(calendar.DateOf(history.Origin + i)) - wanted);
    // Only a smaller distance replaces the one found, so the first of equals wins: for June 5 with
    // drawings on June 3 and June 7, both are 2 days away and June 3 stays. The -1 marks that
    // nothing has been measured yet.
    if (distance < 0 || d < distance) {
      distance = d;
      nearest = i;
    }
  }
  return nearest;
}

std::string DrawingsCsv(const DrawHistory& history, const std::vector<int>& indexes) {
  const Game& game = GameOf(history);
  const GameCalendar& calendar = CalendarOf(history);
  const bool several = RowRules::Of(game).severalDrawings;
  std::string text = several ? "date,drawing" : "date";
  for (int k = 1; k <= game.numbers; ++k) text += ",n" + std::to_string(k);
  // A single bonus number gets the plain name "bonus", two get "bonus1" and "bonus2". The rows
  // below must keep the header's order: date, drawing if any, numbers, bonus.
  for (int b = 1; b <= game.bonusNumbers; ++b)
    text += game.bonusNumbers == 1 ? std::string(",bonus") : ",bonus" + std::to_string(b);
  text += "\n";
  for (const int index : indexes) {
    const int at = history.Origin + index;
    const Draw& draw = history.DrawArchive[static_cast<std::size_t>(index)];
    std::string row = IsoDate(calendar.DateOf(at));
    if (several) row += "," + calendar.DrawingName(at);
    for (auto n : draw.Numbers()) row += "," + std::to_string(n);
    text += WithBonus(draw, row) + "\n";
  }
  return text;
}
