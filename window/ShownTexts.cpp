/*
 * Tracks which parts of drawn texts are still uncovered, as pieces sorted into the tiles of a
 * grid. Add and CoverTiles cut the pieces an opaque area hides, and a text leaves the list when
 * its last piece goes. Entries stay in drawing order and slots name them by index, so removing
 * entries means renumbering slots. The occupied bits must match the tiles that hold slots, as
 * covers skip tiles by them.
 */
#include "window/ShownTexts.h"

#include <climits>
#include <utility>

namespace {

// What is left of `piece` outside `hole`, which it meets, as at most four rectangles.
template <typename Keep>
void Subtract(const Rect& piece, const Rect& hole, Keep keep) {
  // Full-width strips above and below, then the sides between them, so the results never overlap:
  // {0,0,10,10} less {2,3,5,6} leaves {0,0,10,3}, {0,6,10,10}, {0,3,2,6} and {5,3,10,6}.
  const Rect cut = piece.Intersected(hole);
  if (piece.top < cut.top) keep(Rect{piece.left, piece.top, piece.right, cut.top});
  if (cut.bottom < piece.bottom) keep(Rect{piece.left, cut.bottom, piece.right, piece.bottom});
  if (piece.left < cut.left) keep(Rect{piece.left, cut.top, cut.left, cut.bottom});
  if (cut.right < piece.right) keep(Rect{cut.right, cut.top, piece.right, cut.bottom});
}

// Hidden entries are dropped once they are this many and four times as many as the shown ones.
constexpr std::size_t MinimumHiddenToCompact = 64;

}  // namespace

// Sizes round up, so 641 pixels across need 11 columns. The limit of 64 lets one 64-bit mask hold
// a row's columns; in a larger image the last tiles take in the rest.
ShownTexts::ShownTexts(int imageWidth, int imageHeight)
    : columns_(std::clamp((imageWidth + TileWidth - 1) / TileWidth, 1, 64)),
      rows_(std::clamp((imageHeight + TileHeight - 1) / TileHeight, 1, 64)),
      tiles_(static_cast<std::size_t>(columns_ * rows_)),
      occupied_(static_cast<std::size_t>(rows_)) {}

const std::vector<TextRecord>& ShownTexts::List() const {
  if (listStale_) {
    list_.clear();
    for (const Entry& entry : entries_)
      if (entry.pieces != 0) list_.push_back(entry.record);
    listStale_ = false;
  }
  return list_;
}

template <typename EachTile>
void ShownTexts::ForTiles(const Rect& area, bool occupiedOnly, EachTile each) {
  const Tiles tiles = TilesOf(area);
  for (std::uint64_t rows = tiles.rows; rows != 0; rows &= rows - 1) {
    const int row = std::countr_zero(rows);
    std::uint64_t columns = tiles.columns;
    if (occupiedOnly) columns &= occupied_[static_cast<std::size_t>(row)];
    // The mask is a copy, so `each` may vacate the tile it is given without upsetting the walk;
    // every step clears the lowest bit.
    for (; columns != 0; columns &= columns - 1) {
      const int column = std::countr_zero(columns);
      each(tiles_[static_cast<std::size_t>(row * columns_ + column)], row, column);
    }
  }
}

// The tiles at the edges reach on without end, as TilesOf puts anything beyond them there.
Rect ShownTexts::TileArea(int row, int column) const {
  return Rect{column == 0 ? INT_MIN : column * TileWidth, row == 0 ? INT_MIN : row * TileHeight,
              column == columns_ - 1 ? INT_MAX : (column + 1) * TileWidth,
              row == rows_ - 1 ? INT_MAX : (row + 1) * TileHeight};
}

void ShownTexts::Put(Slot slot, std::vector<Slot>& tile, int row, int column) {
  tile.push_back(slot);
  occupied_[static_cast<std::size_t>(row)] |= std::uint64_t{1} << column;
  occupiedRows_ |= std::uint64_t{1} << row;
}

void ShownTexts::Vacate(int row, int column) {
  std::uint64_t& occupied = occupied_[static_cast<std::size_t>(row)];
  occupied &= ~(std::uint64_t{1} << column);
  if (occupied == 0) occupiedRows_ &= ~(std::uint64_t{1} << row);
}

void ShownTexts::Add(TextRecord record, const Rect& cell, const Rect& shown) {
  if (cell.IsEmpty()) return;
  // The place the entry will take if it is listed. With an empty `shown` no piece is put, so the
  // index goes unused.
  const auto index = static_cast<std::uint32_t>(entries_.size());
  const bool listed = !shown.IsEmpty();
  if (listed) entries_.push_back(Entry{std::move(record), 0});
  // One pass over the cell's tiles: what it covers goes, then where it shows is put.
  ForTiles(cell, false, [&](std::vector<Slot>& tile, int row, int column) {
    // Covering comes before putting, or the cell would cut away its own text.
    if (!tile.empty()) CoverTile(cell, tile);
    const Rect piece = shown.Intersected(TileArea(row, column));
    if (!piece.IsEmpty()) {
      Put(Slot{piece, index}, tile, row, column);
      ++entries_[index].pieces;
    } else if (tile.empty()) {
      Vacate(row, column);
    }
  });
  if (listed) {
    ++shownCount_;
    listStale_ = true;
  }
  CompactWhenMostlyHidden();
}

void ShownTexts::CoverTiles(const Rect& area) {
  ForTiles(area, true, [&](std::vector<Slot>& tile, int row, int column) {
    CoverTile(area, tile);
    if (tile.empty()) Vacate(row, column);
  });
  CompactWhenMostlyHidden();
}

void ShownTexts::CoverTile(const Rect& area, std::vector<Slot>& tile) {
  // Remnants wait here until the loop ends, so they are not visited again.
  left_.clear();
  for (std::size_t k = 0; k < tile.size();) {
    const Slot slot = tile[k];
    if (slot.piece.Intersected(area).IsEmpty()) {
      ++k;
      continue;
    }
    // The last slot fills the gap, so k stays put to look at it next.
    tile[k] = tile.back();
    tile.pop_back();
    Entry& entry = entries_[slot.entry];
    --entry.pieces;
    Subtract(slot.piece, area, [&](const Rect& piece) {
      left_.push_back(Slot{piece, slot.entry});
      ++entry.pieces;
    });
    // Tested only after Subtract has counted the remnants: a lone piece cut into three goes 1, 0,
    // 3 and stays shown.
    if (entry.pieces == 0) {
      --shownCount_;
      ++hiddenCount_;
      listStale_ = true;
    }
  }
  tile.insert(tile.end(), left_.begin(), left_.end());
}

void ShownTexts::CompactWhenMostlyHidden() {
  // With 16 texts shown, 64 hidden ones are enough; with 17 it takes 68.
  if (hiddenCount_ >= MinimumHiddenToCompact && hiddenCount_ >= 4 * shownCount_) Compact();
}

void ShownTexts::Compact() {
  std::vector<std::uint32_t> moved(entries_.size());
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].pieces == 0) continue;
    // Kept entries move down without changing order, and their new places are noted for the slots.
    moved[i] = static_cast<std::uint32_t>(kept);
    if (kept != i) entries_[kept] = std::move(entries_[i]);
    ++kept;
  }
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
  hiddenCount_ = 0;
  // Only shown entries have slots.
  ForTiles(Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, true, [&](std::vector<Slot>& tile, int, int) {
    for (Slot& slot : tile) slot.entry = moved[slot.entry];
  });
}
