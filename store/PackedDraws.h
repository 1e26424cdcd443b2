#pragma once

#include <optional>
#include <vector>

#include "history/Draw.h"
#include "history/Game.h"

struct sqlite3;

// How many numbers and bonus numbers each draw of a store holds.
struct DrawShape {
  int numbers = DefaultDrawn;
  int bonusNumbers = 0;
};

inline DrawShape ShapeOf(const Game& game) {
  return DrawShape{game.numbers, game.bonusNumbers};
}

// A store's packed copy of its draws: the whole archive as one blob of the
// bytes of each draw's numbers and then its bonus numbers (five bytes a draw
// for the default game), in archive order, so that a start reads
// every draw with one statement. The rows stay the store's draws: triggers drop
// the copy whenever a program changes them, and Drawlens makes it again.

// The table of the copy and the triggers that drop it; may run again.
extern const char* const PackedDrawsSchema;

// How a store keeps the copy: a store of the first version in one blob, as it
// always has; one of the second in blocks (PackedDrawBlocks.h).
enum class PackedLayout { OneBlob, Blocks };
PackedLayout PackedLayoutOf(int storeVersion);

struct PackedDraws {
  std::optional<std::vector<Draw>> draws;  // none when there is no current copy
  int rc = 0;                              // SQLITE_OK, or why the store could not be read
};

// The copy, when it belongs to the rows as they are: its table and all three
// triggers are there, it holds a whole number of draws, as many as the rows.
// Its draws are not checked against the rules here.
// A copy in blocks is read as PackedDrawBlocks.h says.
PackedDraws ReadPackedDraws(sqlite3* db, const DrawShape& shape = {},
                            PackedLayout layout = PackedLayout::OneBlob);

// Makes the schema when it is missing and the copy of `archive`, in the
// caller's transaction; SQLITE_OK or the error.
// `origin` is the calendar index of archive[0].
int WritePackedDraws(sqlite3* db, const std::vector<Draw>& archive, const DrawShape& shape = {},
                     PackedLayout layout = PackedLayout::OneBlob, int origin = 0);

// Drops the copy of that layout, so that the rows are read; SQLITE_OK or the error.
int DropPackedDraws(sqlite3* db, PackedLayout layout);
