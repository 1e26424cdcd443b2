#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "window/Geometry.h"
#include "window/TextRecord.h"

// The texts an image shows, kept up as it is drawn on: a text stays while any
// part of where it shows is left uncovered by what is drawn after it, so the
// list never holds more than the image can show.
class ShownTexts {
 public:
  ShownTexts(int imageWidth, int imageHeight);

  // In drawing order.
  const std::vector<TextRecord>& List() const;
  // An opaque rectangle now covers `area`.
  void Cover(const Rect& area) {
    // Most covers land where no text is: the marks of a grid, the bars of a chart.
    if (shownCount_ != 0 && !area.IsEmpty() && Occupied(area)) CoverTiles(area);
  }
  // A text drawn opaque over `cell`, which covers what was there, and shows in
  // `shown` (inside `cell`); it is listed only when that is not empty.
  void Add(TextRecord record, const Rect& cell, const Rect& shown);

 private:
  struct Entry {
    TextRecord record;
    std::uint32_t pieces = 0;  // its slots still uncovered; none once it is hidden
  };
  // A piece of where a text still shows, inside one tile of the image.
  struct Slot {
    Rect piece;
    std::uint32_t entry;
  };
  // Paints cover and draw over and over; a cover looks only at the tiles it reaches.
  static constexpr int TileWidth = 64;
  static constexpr int TileHeight = 32;

  // A bit per row and per column of tiles.
  struct Tiles {
    std::uint64_t rows;
    std::uint64_t columns;
  };
  // For an area that is not empty.
  Tiles TilesOf(const Rect& area) const {
    const auto tile = [](int at, int size, int last) {
      return std::min(static_cast<int>(static_cast<unsigned>(std::max(at, 0)) / size), last);
    };
    const auto bits = [](int first, int last) {
      return (~std::uint64_t{0} >> (63 - last)) & (~std::uint64_t{0} << first);
    };
    return Tiles{
        bits(tile(area.top, TileHeight, rows_ - 1), tile(area.bottom - 1, TileHeight, rows_ - 1)),
        bits(tile(area.left, TileWidth, columns_ - 1),
             tile(area.right - 1, TileWidth, columns_ - 1))};
  }
  bool Occupied(const Rect& area) const {
    const Tiles tiles = TilesOf(area);
    for (std::uint64_t rows = occupiedRows_ & tiles.rows; rows != 0; rows &= rows - 1)
      if ((occupied_[static_cast<std::size_t>(std::countr_zero(rows))] & tiles.columns) != 0)
        return true;
    return false;
  }
  void CoverTiles(const Rect& area);
  // Takes what `area` covers off the tile's slots.
  void CoverTile(const Rect& area, std::vector<Slot>& tile);
  void CompactWhenMostlyHidden();
  // Calls each(tile, row, column) for the tiles `area` reaches; with
  // `occupiedOnly`, only for those that hold a slot.
  template <typename EachTile>
  void ForTiles(const Rect& area, bool occupiedOnly, EachTile each);
  void Put(Slot slot, std::vector<Slot>& tile, int row, int column);
  void Vacate(int row, int column);
  Rect TileArea(int row, int column) const;
  void Compact();

  int columns_;
  int rows_;
  std::vector<Entry> entries_;
  std::vector<std::vector<Slot>> tiles_;
  // Per row of tiles, a bit for each column whose tile holds a slot.
  std::vector<std::uint64_t> occupied_;
  std::uint64_t occupiedRows_ = 0;
  std::size_t shownCount_ = 0;
  std::size_t hiddenCount_ = 0;
  std::vector<Slot> left_;
  mutable std::vector<TextRecord> list_;
  mutable bool listStale_ = false;
};
