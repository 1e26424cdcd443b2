/*
 * Tests the view that shows the five random numbers as large digits built from solid blocks, in
 * boxes placed alternately high and low. The expected picture comes from a digit font and a colour
 * table kept here, and ExpectSetShown walks the boxes and hands each digit place to ExpectDigit.
 * Painting sorts the set in the shared state, so the order of the numbers there changes between a
 * generate command and the paint that follows it. The tests look at the state on both sides of
 * that step.
 */
#include "views/RandomNumbersView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/RandomSet.h"
#include "app/Commands.h"
#include "tests/views/PatternViewsFixture.h"
#include "window/Palette.h"

using namespace pattern_views;

namespace {

constexpr int RandomButton = 1009;

// The lit cells of each digit, rows top to bottom, as the font is drawn on paper.
constexpr const char* DigitCells[10][7] = {
    {"111", "101", "101", "101", "101", "101", "111"},
    {"010", "010", "010", "010", "010", "010", "010"},
    {"111", "101", "001", "010", "100", "100", "111"},
    {"111", "101", "001", "011", "001", "101", "111"},
    {"100", "101", "101", "111", "001", "001", "001"},
    {"111", "100", "100", "111", "001", "101", "111"},
    {"111", "101", "100", "100", "111", "101", "111"},
    {"111", "001", "001", "010", "010", "100", "100"},
    {"111", "101", "111", "010", "111", "101", "111"},
    {"111", "101", "111", "001", "001", "101", "111"},
};

struct BoxColours {
  Color outline;
  Color digit;
  int top;
};
// Boxes 1, 3 and 5 start at y 0 and the other two at 198, each 120 pixels right of the one before.
constexpr BoxColours Boxes[5] = {
    {Palette::Yellow, Palette::Blue, 0},  {Palette::Green, Palette::Orange, 198},
    {Palette::Cyan, Palette::Magenta, 0}, {Palette::Magenta, Palette::Yellow, 198},
    {Palette::Red, Palette::Green, 0},
};

// Checks the centre pixel of every cell of a digit place (left edge of its first
// cell block at `blockLeft`); digit -1 expects an empty place.
void ExpectDigit(const QImage& image, int digit, int blockLeft, int top, Color colour) {
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 3; ++c) {
      // A cell block spans 10 pixels from blockLeft + 10c and y 28 + 19r to 47 + 19r.
      const int x = blockLeft + 10 * c + 4;
      // Rows are 19 pixels apart but blocks 20 high, so neighbouring rows share a line. The probe
      // at + 9 stays clear of it: row 0 is read at 37 and row 6 at 151, plus the top of the box.
      const int y = top + 28 + 19 * r + 9;
      // The test for a negative digit has to come first, as -1 would index outside the font.
      const bool lit = digit >= 0 && DigitCells[digit][r][c] == '1';
      EXPECT_EQ(PixelAt(image, x, y), lit ? colour : Palette::LightGrey)
          << "digit " << digit << " row " << r << " column " << c;
    }
}

// The set must be in ascending order, because box j shows the number at index j.
void ExpectSetShown(const QImage& image, const NumberSet& sorted) {
  for (int j = 0; j < 5; ++j) {
    SCOPED_TRACE(testing::Message() << "box " << j << " number " << int(sorted[j]));
    const BoxColours& box = Boxes[j];
    const int x0 = 120 * j;
    EXPECT_EQ(PixelAt(image, x0 + 79, box.top + 11), box.outline);   // top edge
    EXPECT_EQ(PixelAt(image, x0 + 19, box.top + 100), box.outline);  // left edge
    // Between the outline at 19 and the tens digit at 44 the box is empty, so it is outlined and
    // not filled.
    EXPECT_EQ(PixelAt(image, x0 + 30, box.top + 100), Palette::LightGrey);
    const int n = sorted[j];
    // Below 10 the tens place stays blank and shows no 0: 8 gives -1 and 8, while 27 gives 2 and
    // 7.
    ExpectDigit(image, n > 9 ? n / 10 : -1, x0 + 44, box.top, box.digit);
    ExpectDigit(image, n % 10, x0 + 87, box.top, box.digit);
  }
}

QImage FreshPicture(const NumberSet& set) {
  Session session;
  // The set goes in before the view opens, since opening already paints it.
  session.State().RandomSet = set;
  return session.Open<RandomNumbersView>(RandomButton).Backing().copy();
}

TEST(RandomNumbersView, OpeningSetsItsStateAndButtonsOnly) {
  Session session(EmbeddedHistory(), 13);
  // Opening this view leaves the window choice and the tested number alone, so both start at
  // values that a reset would change.
  session.State().WindowChoice = 3;
  auto& view = session.Open<RandomNumbersView>(RandomButton);
  EXPECT_EQ(session.State().ViewState, 10);
  EXPECT_EQ(session.State().TestedNumber, 13);
  EXPECT_EQ(session.State().WindowChoice, 3);
  EXPECT_EQ(view.Title(), "Random Numbers Generator");
  EXPECT_EQ(view.GetMenu().Name(), "menu0");
  ASSERT_EQ(view.Buttons().size(), 2u);
  const ButtonInfo& generate = view.Buttons()[0];
  EXPECT_EQ(generate.id, Command::GenerateRandom);
  EXPECT_EQ(generate.text, "Generate New Random Numbers");
  EXPECT_EQ(generate.x, 7);
  EXPECT_EQ(generate.y, 386);
  EXPECT_EQ(generate.width, 410);
  EXPECT_EQ(generate.height, 50);
  const ButtonInfo& exit = view.Buttons()[1];
  EXPECT_EQ(exit.id, Command::ExitView);
  EXPECT_EQ(exit.text, "Exit");
  EXPECT_EQ(exit.x, 417);
  EXPECT_EQ(exit.width, 215);
  // The digits are painted as blocks and leave no text records, so they can be checked only by
  // pixels.
  EXPECT_TRUE(view.Texts().empty());

  view.Dispatch(Message{ButtonMessage(Command::ExitView), {}});
  EXPECT_EQ(session.State().ViewState, 0);
}

TEST(RandomNumbersView, PaintSortsTheSetInPlaceAndShowsItInTheZigzag) {
  Session session;
  session.State().RandomSet = {27, 3, 15, 30, 8};
  const QImage& image = session.Open<RandomNumbersView>(RandomButton).Backing();
  const NumberSet sorted{3, 8, 15, 27, 30};
  // The state itself is reordered, not just a copy made for painting.
  EXPECT_EQ(session.State().RandomSet, sorted);
  EXPECT_EQ(PixelAt(image, 300, 1), Palette::Magenta);
  ExpectSetShown(image, sorted);
}

TEST(RandomNumbersView, EveryDigitIsDrawnFromTheFont) {
  const NumberSet sets[] = {{10, 1, 22, 19, 4}, {6, 16, 26, 11, 21}, {30, 29, 28, 9, 7}};
  for (const NumberSet& set : sets) {
    // The expected order is made apart from the view, which gets the set unsorted.
    NumberSet sorted = set;
    std::sort(sorted.begin(), sorted.end());
    const QImage image = FreshPicture(set);
    ExpectSetShown(image, sorted);
  }
}

// For j = 0 the tens digit covers x 44..73 and the units digit x 87..116, y 28..161.
TEST(RandomNumbersView, ACellIsASolidBlockOfTenByTwentyPixels) {
  // 10 is the smallest number and lands in the first box, whose blue digits are then 1 and 0.
  const QImage image = FreshPicture({10, 11, 12, 13, 14});
  // The top row of 0 in the units place: cells at x 87..116, y 28..47.
  for (int x = 84; x <= 120; ++x) {
    // The top row of 0 has its three cells lit, which join into one bar of 30 pixels.
    const bool inside = x >= 87 && x <= 116;
    EXPECT_EQ(PixelAt(image, x, 28), inside ? Palette::Blue : Palette::LightGrey) << x;
  }
  EXPECT_EQ(PixelAt(image, 100, 27), Palette::LightGrey);
  // The 1 in the tens place: the middle column x 54..63 from y 28 to 161.
  for (int y = 24; y <= 165; ++y) {
    // The seven blocks of the 1 join without a gap, from 28 to 28 + 19 * 6 + 19 = 161.
    const bool inside = y >= 28 && y <= 161;
    EXPECT_EQ(PixelAt(image, 58, y), inside ? Palette::Blue : Palette::LightGrey) << y;
  }
  // The middle cell covers 44 + 10 = 54 to 63; these four probes sit on both sides of its edges.
  EXPECT_EQ(PixelAt(image, 53, 100), Palette::LightGrey);
  EXPECT_EQ(PixelAt(image, 54, 100), Palette::Blue);
  EXPECT_EQ(PixelAt(image, 63, 100), Palette::Blue);
  EXPECT_EQ(PixelAt(image, 64, 100), Palette::LightGrey);
}

TEST(RandomNumbersView, GenerateShowsTheNewSetWithNoTraceOfTheOld) {
  Session session;
  // An 8 lights 17 of its 21 cells, more than any other digit, so cells left from the old picture
  // would be likely to show.
  session.State().RandomSet = {28, 8, 18, 29, 30};
  auto& view = session.Open<RandomNumbersView>(RandomButton);
  view.Dispatch(Message{ButtonMessage(Command::GenerateRandom), {}});
  // The session's clock stands still, so the new set is known.
  NumberSet expected = MakeRandomSet(TimeOfDay{12, 34, 56, 78});
  // Generating only replaces the set and asks for a paint, so the numbers are still in the order
  // in which they were made.
  EXPECT_EQ(session.State().RandomSet, expected);
  EXPECT_TRUE(view.NeedsPaint());
  session.App().ProcessPaints();
  // The paint has sorted the set by now, so the expected one must be sorted before the two can
  // match.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(session.State().RandomSet, expected);
  EXPECT_EQ(Differences(view.Backing(), FreshPicture(expected)), "");
}

}  // namespace
