/*
 * Tests the grid of the last 200 draws, one column per draw and one band of rows per number, with
 * the tested number picked out in yellow. Session opens the view, and the tests read its backing
 * image, its recorded texts and the shared state. A click passes through PendingClickY: the view
 * turns it into a new TestedNumber, redraws, and sets the field back to -1. Redrawn pictures are
 * compared with those of a view opened afresh on the same number, so leftovers of the former marks
 * show up as differences.
 */
#include "views/PatternsView.h"

#include <gtest/gtest.h>

#include "app/Commands.h"
#include "tests/views/PatternViewsFixture.h"
#include "window/Palette.h"

using namespace pattern_views;

namespace {

constexpr int PatternsButton = 1005;
constexpr int NewestColumnX = 617;  // 3 * 200 + 17
// 3 * 1 + 17, the column of the first of the 200 draws.
constexpr int OldestColumnX = 20;

// 199 draws of five consecutive numbers, then the draw (1, 7, 10, 27, 30) as the newest.
DrawHistory GridHistory() {
  std::vector<Draw> archive;
  for (int i = 0; i < 199; ++i) {
    // The first number runs through 1..26, so the last one, s + 4, never exceeds 30: i = 25 gives
    // 26..30 and i = 26 starts again at 1..5.
    const int s = i % 26 + 1;
    archive.push_back(MakeDraw(s, s + 1, s + 2, s + 3, s + 4));
  }
  // With this one the archive holds exactly 200 draws and fills each column of the grid.
  archive.push_back(MakeDraw(1, 7, 10, 27, 30));
  return HistoryFromArchive(archive);
}

QImage FreshPicture(int testedNumber) {
  Session session(GridHistory(), testedNumber);
  // The pixels are copied out because the session, and the view with it, is gone once the function
  // returns.
  return session.Open<PatternsView>(PatternsButton).Backing().copy();
}

TEST(PatternsView, OpeningSetsItsStateButtonAndMenu) {
  Session session(GridHistory(), 4);
  // A y of 100 lies in the band of 7. Had opening obeyed this stale click, the tested number would
  // be 7 below instead of 4.
  session.State().PendingClickY = 100;
  auto& view = session.Open<PatternsView>(PatternsButton);
  EXPECT_EQ(session.State().ViewState, 6);
  EXPECT_EQ(session.State().WindowChoice, 1);
  EXPECT_EQ(session.State().PendingClickY, -1);
  EXPECT_EQ(session.State().TestedNumber, 4);
  EXPECT_EQ(view.Title(), "Patterns");
  EXPECT_EQ(view.GetMenu().Name(), "menu6");
  ASSERT_EQ(view.Buttons().size(), 1u);
  const ButtonInfo& exit = view.Buttons()[0];
  EXPECT_EQ(exit.id, Command::ExitView);
  EXPECT_EQ(exit.text, "Exit");
  EXPECT_EQ(exit.x, 7);
  EXPECT_EQ(exit.y, 395);
  EXPECT_EQ(exit.width, 625);
  EXPECT_EQ(exit.height, 40);

  view.Dispatch(Message{ButtonMessage(Command::ExitView), {}});
  EXPECT_EQ(session.State().ViewState, 0);
  EXPECT_EQ(session.App().Top(), &session.Main());
}

TEST(PatternsView, ColumnOfADrawHoldsItsFiveMarksIndicatedRowYellow) {
  Session session(GridHistory(), 7);
  const QImage& image = session.Open<PatternsView>(PatternsButton).Backing();
  struct Mark {
    int top;
    Color color;
  };
  // The mark of number n starts at 11n + 28 and is six pixels high: 7 starts at 105 and ends at
  // 110. Only the indicated 7 is yellow.
  const Mark marks[] = {{39, Palette::Purple},
                        {105, Palette::Yellow},
                        {138, Palette::Purple},
                        {325, Palette::Purple},
                        {358, Palette::Purple}};
  // The scan runs from the top of band 1 to just above the ticks, which begin at y 368.
  for (int y = 34; y <= 366; ++y) {
    Color expected = Palette::LightGrey;
    for (const Mark& m : marks)
      if (y >= m.top && y < m.top + 6) expected = m.color;
    EXPECT_EQ(PixelAt(image, NewestColumnX, y), expected) << "y = " << y;
    // A mark is one pixel wide; the columns either side of a draw stay empty.
    EXPECT_EQ(PixelAt(image, NewestColumnX + 1, y), Palette::LightGrey) << "y = " << y;
    // Draws are three pixels apart, so 615 lies just right of the previous draw's column at 614.
    EXPECT_EQ(PixelAt(image, NewestColumnX - 2, y), Palette::LightGrey) << "y = " << y;
  }
}

TEST(PatternsView, EveryColumnHoldsFiveMarks) {
  Session session(GridHistory(), 3);
  const QImage& image = session.Open<PatternsView>(PatternsButton).Backing();
  for (int i = 1; i <= 200; ++i) {
    int markPixels = 0;
    for (int y = 34; y <= 366; ++y)
      if (PixelAt(image, 3 * i + 17, y) != Palette::LightGrey) ++markPixels;
    // Bands are 11 pixels apart and marks six high, so five different numbers never overlap and
    // give exactly 30 pixels.
    EXPECT_EQ(markPixels, 5 * 6) << "column " << i;
  }
  // The oldest draw (1..5) with 3 indicated.
  EXPECT_EQ(PixelAt(image, OldestColumnX, 11 * 3 + 28), Palette::Yellow);
  // 11 * 4 + 33 = 77 is the last row of the mark of 4, while the check above takes the first row
  // of the mark of 3.
  EXPECT_EQ(PixelAt(image, OldestColumnX, 11 * 4 + 33), Palette::Purple);
}

TEST(PatternsView, PaintDrawsFrameTicksAndFixedTexts) {
  Session session(GridHistory(), 1);
  auto& view = session.Open<PatternsView>(PatternsButton);
  const QImage& image = view.Backing();
  EXPECT_EQ(PixelAt(image, 300, 1), Palette::Violet);
  EXPECT_EQ(PixelAt(image, 1, 200), Palette::Violet);
  // Ticks: x = 3i + 17 from y 368 to 373.
  EXPECT_EQ(PixelAt(image, OldestColumnX, 368), Palette::DarkRed);
  EXPECT_EQ(PixelAt(image, NewestColumnX, 373), Palette::DarkRed);
  EXPECT_EQ(PixelAt(image, OldestColumnX + 1, 370), Palette::LightGrey);

  struct Expected {
    int x, y;
    const char* text;
    Color color;
  };
  const Expected texts[] = {
      {19, 376, "<-200 Draws Back", Palette::DarkBlue},
      {557, 376, "Present->", Palette::DarkBlue},
      {266, 376, "Past 200 Draws", Palette::Blue},
      {480, 10, "Indicated Number:", Palette::DarkRed},
      {604, 10, " 1 ", Palette::Yellow},
  };
  for (const Expected& e : texts) {
    const TextRecord t = LastTextAt(view, e.x, e.y);
    EXPECT_EQ(t.text, e.text);
    EXPECT_EQ(t.color, e.color) << e.text;
  }
}

// The number is right-aligned in two characters and followed by a blank, so 7 takes up as much
// text as 12.
TEST(PatternsView, IndicatedNumberIsWrittenInThreeCharacters) {
  struct Case {
    int number;
    const char* text;
  };
  for (const Case c : {Case{7, " 7 "}, Case{12, "12 "}, Case{30, "30 "}}) {
    Session session(GridHistory(), c.number);
    const TextRecord t = LastTextAt(session.Open<PatternsView>(PatternsButton), 604, 10);
    EXPECT_EQ(t.text, c.text);
    EXPECT_EQ(t.color, Palette::Yellow);
  }
}

// Number n owns the band y = 11n + 23 .. 11n + 33.
TEST(PatternsView, ClickChoosesTheNumberOfItsBandAndRedrawsInPlace) {
  struct Case {
    const char* name;
    int y;
    int number;
  };
  // Whole division (y - 23) / 11 reproduces these cases: 44 gives 1, 45 gives 2, 363 gives 30 and
  // 160 gives 12.
  const Case cases[] = {
      {"top of band 1", 34, 1},
      {"bottom of band 1", 44, 1},
      {"top of band 2", 45, 2},
      {"bottom of band 30", 363, 30},
      {"row of the indicated number", 160, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session session(GridHistory(), 12);
    auto& view = session.Open<PatternsView>(PatternsButton);
    view.Dispatch(Message{WmLButtonDown, {500, c.y}});
    EXPECT_EQ(session.State().TestedNumber, c.number);
    EXPECT_EQ(session.State().PendingClickY, -1);
    // The redraw is finished within Dispatch and leaves no paint outstanding.
    EXPECT_FALSE(view.NeedsPaint());
    EXPECT_EQ(Differences(view.Backing(), FreshPicture(c.number)), "");
  }
}

TEST(PatternsView, ClickOutsideTheBandsChangesNothing) {
  // 33 and 364 are the rows directly next to the first and the last band.
  for (const int y : {0, 33, 364, 380}) {
    SCOPED_TRACE(y);
    Session session(GridHistory(), 12);
    auto& view = session.Open<PatternsView>(PatternsButton);
    const QImage before = view.Backing().copy();
    const std::size_t texts = view.Texts().size();
    view.Dispatch(Message{WmLButtonDown, {5, y}});
    EXPECT_EQ(session.State().TestedNumber, 12);
    EXPECT_EQ(session.State().PendingClickY, -1);
    // An unchanged number of recorded texts shows that nothing was redrawn, which equal pixels
    // alone would not prove.
    EXPECT_EQ(view.Texts().size(), texts);
    EXPECT_EQ(Differences(view.Backing(), before), "");
    // Nothing stays pending for a later paint either.
    view.InvalidateAll();
    // A click left in the state would be acted on by this paint.
    view.PaintPending();
    EXPECT_EQ(session.State().TestedNumber, 12);
  }
}

TEST(PatternsView, RepaintKeepsTheChosenNumber) {
  Session session(GridHistory(), 12);
  auto& view = session.Open<PatternsView>(PatternsButton);
  // y = 100 is the top row of the band of 7: 11 * 7 + 23.
  view.Dispatch(Message{WmLButtonDown, {100, 100}});
  ASSERT_EQ(session.State().TestedNumber, 7);
  view.InvalidateAll();
  view.PaintPending();
  EXPECT_EQ(session.State().TestedNumber, 7);
  EXPECT_EQ(Differences(view.Backing(), FreshPicture(7)), "");
}

}  // namespace
