#pragma once

#include <optional>
#include <vector>

#include "history/Draw.h"

struct sqlite3;

// The packed copy of a store of the second version: the draws in blocks of
// PackedBlockDraws by their calendar index (block = idx / PackedBlockDraws),
// each block one row of the bytes of its draws. The triggers drop only the
// block of a changed row, so that appending a drawing rewrites its last block
// alone, however long the history.

inline constexpr int PackedBlockDraws = 256;

extern const char* const PackedBlocksSchema;
// What the blocks take the place of: the first version's copy in one blob and
// its triggers, dropped where they are.
extern const char* const DropPackedDrawsSchema;

// The copy when every block is there for the rows as they are: its table and
// all three triggers, one block for each block of indexes from the lowest row
// to the highest, each as many draws as the rows of its indexes.
// Draws of `numbers` and `bonusNumbers` numbers; `rc` is SQLITE_OK or why the
// store could not be read.
std::optional<std::vector<Draw>> ReadPackedBlocks(sqlite3* db, int numbers, int bonusNumbers,
                                                  int& rc);

// Writes the blocks that are missing (the triggers dropped them, or the copy was
// never made) and drops those past the rows, in the caller's transaction; the
// old one-blob copy goes. SQLITE_OK or the error.
int WritePackedBlocks(sqlite3* db, const std::vector<Draw>& archive, int origin, int numbers,
                      int bonusNumbers);
