#include "views/EntryGrid.h"

#include <algorithm>

namespace {

// Left of the buttons (x 353) and below the validity line, down to the frame.
constexpr int AreaLeft = 8;
constexpr int AreaWidth = 342;
constexpr int AreaTop = 140;
constexpr int AreaHeight = 290;
// A bonus pool of its own is headed by a line, which moves both grids down.
constexpr int BonusHeadHeight = 8;
constexpr int BonusGap = 6;

constexpr int DefaultPitchX = 41;
constexpr int DefaultPitchY = 39;
// The smaller cell, at least 28 pixels wide and as high: a 2-pixel frame and
// selection around the two digits, clear of each other and of the text.
constexpr int SmallPitchX = 28;
constexpr EntryGrid::CellShape SmallCell{{2, 1, 27, 27}, {7, 6}, {5, 4, 24, 24}, 2, 2};

constexpr int SlotPitch = 52;
constexpr int BonusSlotGap = 26;

int Columns(int count, int rows) {
  return (count + rows - 1) / rows;
}

}  // namespace

Point EntryGrid::CellOf(Pool pool, int number) const {
  const int x0 = pool == Pool::Main ? left : bonusLeft;
  return {x0 + pitchX * ((number - 1) / rows), top + pitchY * ((number - 1) % rows)};
}

EntryGrid::Hit EntryGrid::HitAt(Point press) const {
  const int r = (press.y - top) / pitchY;
  if (r < 0 || r >= rows) return {};
  const int c = (press.x - left) / pitchX;
  if (c >= 0 && c < Columns(numbers, rows) && rows * c + r < numbers && press.x >= left)
    return {Pool::Main, rows * c + r + 1};
  if (bonusNumbers > 0 && press.x >= bonusLeft) {
    const int b = (press.x - bonusLeft) / pitchX;
    if (b < Columns(bonusNumbers, rows) && rows * b + r < bonusNumbers)
      return {Pool::Bonus, rows * b + r + 1};
  }
  return {};
}

EntryGrid EntryGridOf(const Game& game) {
  EntryGrid grid;
  if (IsLittleLotto(game)) return grid;
  grid.numbers = game.of;
  grid.bonusNumbers = game.bonusNumbers > 0 ? game.bonusOf : 0;
  const int gap = grid.bonusNumbers > 0 ? BonusGap : 0;
  const int head = grid.bonusNumbers > 0 ? BonusHeadHeight : 0;
  const auto columns = [&](int rows) {
    return Columns(grid.numbers, rows) +
           (grid.bonusNumbers > 0 ? Columns(grid.bonusNumbers, rows) : 0);
  };
  if (columns(7) * DefaultPitchX + gap <= AreaWidth) {
    grid.rows = 7;
  } else {
    grid.rows = 10;
    for (int rows = 7; rows < 10; ++rows)
      if (columns(rows) * SmallPitchX + gap <= AreaWidth) {
        grid.rows = rows;
        break;
      }
    grid.pitchX = std::min(DefaultPitchX, (AreaWidth - gap) / columns(grid.rows));
    grid.pitchY = std::min(DefaultPitchY, (AreaHeight - head) / grid.rows);
    grid.shape = SmallCell;
  }
  const int mainWidth = Columns(grid.numbers, grid.rows) * grid.pitchX;
  const int width = columns(grid.rows) * grid.pitchX + gap;
  grid.left = AreaLeft + (AreaWidth - width) / 2;
  grid.top = AreaTop + head;
  grid.bonusLeft = grid.left + mainWidth + gap;
  grid.pressArea = {grid.left - 1, grid.top + 2, grid.left + width,
                    grid.top + grid.rows * grid.pitchY};
  return grid;
}

int SlotX(const Game& game, int k) {
  return SlotPitch * (k + 1) + (k >= game.numbers ? BonusSlotGap : 0);
}
