#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "history/DrawHistory.h"
#include "tests/support/TestDraws.h"

// Small hand-built histories: only the parts an analysis reads are filled in.
namespace fixture {

// RecentDraws with the given rows set; every other row holds no numbers, so
// its zeros go to entry 0 of any count.
inline DrawHistory WithRecentRows(std::initializer_list<std::pair<int, Draw>> rows) {
  DrawHistory history;
  history.DrawCount = 364;
  for (const auto& [row, draw] : rows) history.RecentDraws[row] = draw;
  return history;
}

// Rows 1..200 all hold a draw: row r holds r, r + 6, ... wrapped into 1..30.
inline DrawHistory WithFullRecentRows() {
  DrawHistory history;
  history.DrawCount = 364;
  for (int row = 1; row <= RecentRows; ++row)
    history.RecentDraws[row] = MakeDraw(row % 30 + 1, (row + 6) % 30 + 1, (row + 12) % 30 + 1,
                                        (row + 18) % 30 + 1, (row + 24) % 30 + 1);
  return history;
}

inline const Draw WithOne = MakeDraw(1, 2, 3, 4, 5);
inline const Draw WithoutOne = MakeDraw(6, 7, 8, 9, 10);

// An archive of `drawCount` draws in which exactly the draws at `hits` hold
// the number 1.
inline DrawHistory ArchiveWithHits(int drawCount, const std::vector<int>& hits) {
  DrawHistory history;
  history.DrawArchive.assign(static_cast<std::size_t>(drawCount), WithoutOne);
  for (int index : hits) history.DrawArchive[static_cast<std::size_t>(index)] = WithOne;
  history.DrawCount = static_cast<std::int16_t>(drawCount);
  return history;
}

}  // namespace fixture
