#pragma once

#include "history/Game.h"
#include "window/Geometry.h"

// Where the data entry view places a game's numbers: the grid of the numbers
// 1..N, filled column by column, and beside it the grid of a bonus pool of its
// own; and the slots of the drawn and the bonus numbers above them. Little
// Lotto's grid holds the constants it has always had.
struct EntryGrid {
  enum class Pool { Main, Bonus };

  // A cell of the grid relative to its hit cell's top-left corner.
  struct CellShape {
    Rect frame;      // the dark blue frame
    Point text;      // the number's text
    Rect selection;  // the rectangle of a selected number
    int framePen;
    int selectionPen;
  };

  struct Hit {
    Pool pool = Pool::Main;
    int number = 0;  // 0 for none
  };

  int left = 74;  // the hit cell of number 1
  int top = 140;
  int pitchX = 41;
  int pitchY = 39;
  int rows = 7;
  int numbers = 30;      // the main pool 1..numbers
  int bonusNumbers = 0;  // an own bonus pool 1..bonusNumbers, 0 for none
  int bonusLeft = 0;     // the hit cell of bonus number 1
  CellShape shape{{0, 1, 37, 36}, {11, 11}, {6, 6, 32, 32}, 3, 4};
  // Presses inside this rectangle (exclusive bounds) are applied at once.
  Rect pressArea{73, 142, 300, 411};

  // The hit cell's corner of a number of a pool.
  Point CellOf(Pool pool, int number) const;
  // Where the heading of an own bonus pool's grid stands.
  Point BonusHeading() const { return {bonusLeft + shape.frame.left, top - 17}; }
  // The number a press hits; the quotients truncate towards zero.
  Hit HitAt(Point press) const;
  bool TakesPress(Point press) const {
    return press.x > pressArea.left && press.x < pressArea.right && press.y > pressArea.top &&
           press.y < pressArea.bottom;
  }
};

// The grid for a game: Little Lotto's as it is, another game's in as many rows
// (7 to 10) as fit its numbers left of the buttons, in smaller cells when the
// default ones do not fit.
EntryGrid EntryGridOf(const Game& game);

// The x of slot `k` (0-based) of the drawn numbers, then of the bonus numbers after a gap.
int SlotX(const Game& game, int k);
