#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "history/Draw.h"
#include "history/GameCalendar.h"

// Windows of past draws by the window number held in WindowChoice (index 0 unused).
inline constexpr std::array<int, 7> WindowStart{0, 1, 101, 151, 176, 191, 201};
inline constexpr std::array<int, 7> WindowSize{0, 200, 100, 50, 25, 10, 0};
inline constexpr std::array<int, 7> BandDivisor{0, 100, 50, 25, 12, 10, 0};

inline constexpr int RingSlots = 200;
inline constexpr int RecentRows = 200;
inline constexpr int NextDrawRow = 201;
// A history holds at least one drawing; windows longer than the history count what there is.
inline constexpr int MinimumDrawCount = 1;
// The most draws a history of the default game may hold: its calendar's last
// drawing is on December 30, 2099. Other games hold up to their calendar's end.
inline constexpr int MaximumDrawCount = 16438;

// How often each number 1..N was drawn over some draws; entry 0 gathers empty positions.
using NumberTally = std::array<std::int32_t, MaxNumber + 1>;
// The archive's running tallies are kept for every this many draws.
inline constexpr int TallyBlock = 64;

struct DrawHistory {
  // Slots 1..200; slot 0 stands for the counters record and never holds a draw.
  std::array<Draw, RingSlots + 1> DrawRing{};
  std::uint8_t LastSlot = 0;
  std::uint16_t WrapCount = 0;
  std::vector<Draw> DrawArchive;

  // The game and its calendar (null for the default game), and the calendar
  // index of DrawArchive[0]: a history may start at any drawing of the schedule.
  std::shared_ptr<const GameCalendar> Calendar;
  int Origin = 0;

  // Derived by BuildDerived.
  int DrawCount = 0;
  // Rows 1..201: rows 1..200 the most recent draws oldest first, row 201 the
  // next draw (all zeros). Row 0 is never used. In a history of fewer than 200
  // draws the rows before its first draw are empty (all zeros).
  std::array<Draw, NextDrawRow + 1> RecentDraws{};

  // Made by HistoryFromArchive and kept by ReplaceDraw and AppendDraw: entry k
  // tallies archive draws 0 .. k * TallyBlock - 1, so a count up to any draw
  // needs at most one block of draws besides.
  std::vector<NumberTally> BlockTallies;
};

// The start-up building step: DrawCount and RecentDraws from the ring and counters.
void BuildDerived(DrawHistory& history);

// A complete history (ring, counters and derived data) for an archive of at
// least MinimumDrawCount draws, in time order: of the default game from its
// first drawing, or of `calendar`'s game from its drawing `origin` on.
DrawHistory HistoryFromArchive(std::vector<Draw> archive);
DrawHistory HistoryFromArchive(std::vector<Draw> archive,
                               std::shared_ptr<const GameCalendar> calendar, int origin = 0);

// The history's calendar and game: the default game's when it names none.
const GameCalendar& CalendarOf(const DrawHistory& history);
const Game& GameOf(const DrawHistory& history);
// The date of archive draw `index` (the calendar's drawing Origin + index).
DrawDate DateOfArchiveDraw(const DrawHistory& history, int index);
// A drawing of the history's game with no numbers yet.
Draw EmptyDrawOf(const DrawHistory& history);
// How many draws the history may hold: up to the end of its calendar.
int MaximumDrawsOf(const DrawHistory& history);
// How many of the draws of a window of `size` the history has: fewer while it is shorter.
inline int DrawsInWindow(const DrawHistory& history, int size) {
  return history.DrawCount < size ? history.DrawCount : size;
}

// Whether BlockTallies belong to an archive of the history's length.
bool HasBlockTallies(const DrawHistory& history);

// Checks the agreement of ring, counters, archive and tallies; the message says what is wrong.
std::optional<std::string> CheckInvariant(const DrawHistory& history);

// Replace the draw at archive index `index` (one of the 200 most recent) in
// archive, ring and RecentDraws.
void ReplaceDraw(DrawHistory& history, int index, const Draw& draw);

// Grow the history by one draw after the most recent one.
void AppendDraw(DrawHistory& history, const Draw& draw);

// Archive index of RecentDraws row r (1..201).
inline int ArchiveIndexOfRow(const DrawHistory& history, int row) {
  return row + history.DrawCount - NextDrawRow;
}
