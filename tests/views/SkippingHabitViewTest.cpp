#include "views/SkippingHabitView.h"

#include <gtest/gtest.h>

#include "app/Commands.h"
#include "tests/views/PatternViewsFixture.h"
#include "window/Palette.h"

using namespace pattern_views;

namespace {

constexpr int SkippingButton = 1008;

// 200 draws: 1 in every third draw from the first (index 0) to index 198, never
// in the newest; 30 never; the rest filled with 2..29.
DrawHistory SkipHistory() {
  std::vector<Draw> archive;
  for (int i = 0; i < 200; ++i) {
    const int s = i % 24 + 2;
    archive.push_back(i % 3 == 0 ? MakeDraw(1, s, s + 1, s + 2, s + 3)
                                 : MakeDraw(s, s + 1, s + 2, s + 3, s + 4));
  }
  return HistoryFromArchive(archive);
}

struct Cell {
  int row, column;
  const char* text;
};

// A whole paint, after which the view's texts are those of this paint alone.
void PaintWhole(Window& view) {
  view.InvalidateAll();
  view.PaintPending();
}

QImage FreshPicture(const DrawHistory& history, int testedNumber, int windowChoice) {
  Session session(history, testedNumber);
  auto& view = session.Open<SkippingHabitView>(SkippingButton);
  session.State().WindowChoice = static_cast<std::int16_t>(windowChoice);
  PaintWhole(view);
  return view.Backing().copy();
}

// True when some pixel of the cell's count area is purple.
bool CellShowsACount(const QImage& image, int row, int column) {
  for (int y = 30 * row + 70; y < 30 * row + 86; ++y)
    for (int x = 40 * column + 147; x < 40 * column + 172; ++x)
      if (PixelAt(image, x, y) == Palette::Purple) return true;
  return false;
}

TEST(SkippingHabitView, OpeningSetsItsStateButtonsAndMenu) {
  Session session(SkipHistory(), 5);
  session.State().WindowChoice = 4;
  auto& view = session.Open<SkippingHabitView>(SkippingButton);
  EXPECT_EQ(session.State().ViewState, 9);
  EXPECT_EQ(session.State().WindowChoice, 1);
  EXPECT_EQ(session.State().TestedNumber, 5);
  EXPECT_EQ(view.Title(), "Skipping Habit Table");
  EXPECT_EQ(view.GetMenu().Name(), "menu9");
  struct Expected {
    int id;
    const char* text;
    int x, width;
  };
  const Expected buttons[] = {{Command::NumberDown, "Number DN", 7, 208},
                              {Command::NumberUp, "Number UP", 215, 208},
                              {Command::ExitView, "Exit", 423, 209}};
  ASSERT_EQ(view.Buttons().size(), std::size(buttons));
  for (std::size_t i = 0; i < std::size(buttons); ++i) {
    const ButtonInfo& b = view.Buttons()[i];
    EXPECT_EQ(b.id, buttons[i].id);
    EXPECT_EQ(b.text, buttons[i].text);
    EXPECT_EQ(b.x, buttons[i].x);
    EXPECT_EQ(b.width, buttons[i].width);
    EXPECT_EQ(b.y, 395);
    EXPECT_EQ(b.height, 40);
  }
  view.Dispatch(Message{ButtonMessage(Command::ExitView), {}});
  EXPECT_EQ(session.State().ViewState, 0);
}

TEST(SkippingHabitView, CellsHoldTheCountsOfTheSpan) {
  struct Case {
    const char* name;
    int number;
    int choice;
    std::vector<Cell> cells;  // in drawing order, row by row
  };
  const Case cases[] = {
      // Hits at 0, 3, .., 198: one skip of 0, 66 of 2, and the running skip of 1.
      {"every third draw, 200 draws", 1, 1, {{0, 0, "  1"}, {0, 1, "  1"}, {0, 2, " 66"}}},
      // Hits at 192, 195, 198 within the span; the first hit is not in it.
      {"every third draw, 10 draws", 1, 5, {{0, 1, "  1"}, {0, 2, "  3"}}},
      {"never drawn, 200 draws", 30, 1, {{9, 9, "  1"}}},
      {"never drawn, 10 draws", 30, 5, {{9, 9, "  1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session session(SkipHistory(), c.number);
    auto& view = session.Open<SkippingHabitView>(SkippingButton);
    EXPECT_TRUE(session.Env().Menu(100 + c.choice));
    PaintWhole(view);
    const std::vector<TextRecord> texts = TextsIn(view, Palette::Purple);
    ASSERT_EQ(texts.size(), c.cells.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].x, 40 * c.cells[i].column + 147);
      EXPECT_EQ(texts[i].y, 30 * c.cells[i].row + 70);
      EXPECT_EQ(texts[i].text, c.cells[i].text);
    }
    const QImage& image = view.Backing();
    for (int r = 0; r <= 9; ++r)
      for (int col = 0; col <= 9; ++col) {
        bool expected = false;
        for (const Cell& cell : c.cells) expected |= cell.row == r && cell.column == col;
        EXPECT_EQ(CellShowsACount(image, r, col), expected) << "row " << r << " column " << col;
      }
  }
}

TEST(SkippingHabitView, HeadingByDrawsToTest) {
  struct Case {
    int command;
    const char* heading;
  };
  const Case cases[] = {
      {101, "        Past 200 Draws                  "},
      {102, "        Past 100 Draws                  "},
      {103, "         Past 50 Draws                   "},
      {104, "         Past 25 Draws                   "},
      {105, "         Past 10 Draws                   "},
      {106, "  Draws since October 28, 1994"},
  };
  Session session(EmbeddedHistory(), 9);
  auto& view = session.Open<SkippingHabitView>(SkippingButton);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_TRUE(session.Env().Menu(c.command));
    const TextRecord heading = LastTextAt(view, 240, 7);
    EXPECT_EQ(heading.text, c.heading);
    EXPECT_EQ(heading.color, Palette::Blue);
    EXPECT_EQ(LastTextAt(view, 610, 7).text, " 9  ");
    EXPECT_EQ(LastTextAt(view, 610, 7).color, Palette::Yellow);
  }
}

bool YellowIn(const QImage& image, int left, int right, int top, int bottom) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (PixelAt(image, x, y) == Palette::Yellow) return true;
  return false;
}

TEST(SkippingHabitView, DrawCountOfEveryDrawIsWipedByTheTenBlanks) {
  Session session(EmbeddedHistory(), 1);
  auto& view = session.Open<SkippingHabitView>(SkippingButton);
  EXPECT_FALSE(YellowIn(view.Backing(), 200, 240, 7, 23));

  EXPECT_TRUE(session.Env().Menu(106));
  const TextRecord count = view.Texts().back();
  EXPECT_EQ(count.x, 200);
  EXPECT_EQ(count.y, 7);
  EXPECT_EQ(count.text, "364");
  EXPECT_EQ(count.color, Palette::Yellow);
  EXPECT_TRUE(YellowIn(view.Backing(), 200, 240, 7, 23));

  EXPECT_TRUE(session.Env().Menu(105));
  EXPECT_EQ(LastTextAt(view, 200, 7).text, "          ");
  EXPECT_FALSE(YellowIn(view.Backing(), 200, 240, 7, 23));
  EXPECT_EQ(Differences(view.Backing(), FreshPicture(EmbeddedHistory(), 1, 5)), "");
}

// A redraw in place leaves exactly the picture a fresh view paints.
TEST(SkippingHabitView, RedrawLeavesNoTraceOfTheFormerTable) {
  struct Case {
    const char* name;
    int startNumber;
    int startChoice;
    Message message;
    int number;
    int choice;
  };
  const Case cases[] = {
      {"number up wraps 30 to 1", 30, 1, {ButtonMessage(Command::NumberUp), {}}, 1, 1},
      {"number down wraps 1 to 30", 1, 1, {ButtonMessage(Command::NumberDown), {}}, 30, 1},
      {"a chosen number", 12, 6, {CommandMessage(603), {}}, 3, 6},
      {"counts dropping to 0 with a shorter span", 1, 6, {CommandMessage(105), {}}, 1, 5},
      {"a longer span", 17, 5, {CommandMessage(106), {}}, 17, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const DrawHistory& used : {EmbeddedHistory(), SkipHistory()}) {
      Session session(used, c.startNumber);
      auto& view = session.Open<SkippingHabitView>(SkippingButton);
      EXPECT_TRUE(session.Env().Menu(100 + c.startChoice));
      view.Dispatch(c.message);
      EXPECT_EQ(session.State().TestedNumber, c.number);
      EXPECT_EQ(session.State().WindowChoice, c.choice);
      EXPECT_FALSE(view.NeedsPaint());
      EXPECT_EQ(Differences(view.Backing(), FreshPicture(used, c.number, c.choice)), "");
    }
  }
}

TEST(SkippingHabitView, PaintDrawsTheTableLabelsAndRules) {
  Session session(SkipHistory(), 1);
  auto& view = session.Open<SkippingHabitView>(SkippingButton);
  for (int j = 0; j <= 9; ++j) {
    const TextRecord column = LastTextAt(view, 40 * j + 156, 40);
    EXPECT_EQ(column.text, std::to_string(j));
    EXPECT_EQ(column.color, Palette::Black);
  }
  for (int j = 1; j <= 9; ++j)
    EXPECT_EQ(LastTextAt(view, 111, 30 * j + 70).text, std::to_string(10 * j));
  EXPECT_EQ(LastTextAt(view, 500, 7).text, "Tested Number:");
  EXPECT_EQ(LastTextAt(view, 500, 7).color, Palette::DarkBlue);

  const QImage& image = view.Backing();
  EXPECT_EQ(PixelAt(image, 300, 1), Palette::Red);     // frame
  EXPECT_EQ(PixelAt(image, 300, 32), Palette::Red);    // top rule, 5 wide
  EXPECT_EQ(PixelAt(image, 98, 200), Palette::Red);    // left rule
  EXPECT_EQ(PixelAt(image, 539, 200), Palette::Red);   // right rule
  EXPECT_EQ(PixelAt(image, 120, 93), Palette::Blue);   // row line at y 93, 2 wide
  EXPECT_EQ(PixelAt(image, 179, 300), Palette::Blue);  // column line at x 179
  // The count cells keep the light grey of their boxes.
  EXPECT_EQ(PixelAt(image, 147 + 40 * 5, 73 + 30 * 5), Palette::LightGrey);
}

}  // namespace
