/*
 * Checks text and line drawing by reading back the pixels and the list of texts that the window
 * keeps. Write and Draw hand a DeviceContext to the test, and PixelsOf and At then inspect the
 * result, usually over an image cleared to black so that cell, glyph and untouched pixels have
 * different colours. The list of texts is held against the same image: an entry must go when later
 * drawing has hidden it, and stay as long as some of it shows.
 */
#include "window/DeviceContext.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QPainter>

#include "tests/window/LayerTestWindow.h"
#include "window/Primitives.h"
#include "window/SystemFont.h"

namespace {
using namespace Palette;

class TextOutput : public LayerTest {
 protected:
  // A count of -1 writes the whole text. The grey background makes the cell's pixels distinct from
  // both the black around it and the glyphs.
  void Write(int x, int y, std::string_view text, int count = -1, Color color = DarkBlue) {
    Draw([&](DeviceContext& dc) {
      dc.SetBkColor(LightGrey);
      dc.SetTextColor(color);
      dc.TextOut(x, y, text, count);
    });
  }
};

TEST_F(TextOutput, FillsAnOpaqueCellAsWideAsTheAdvanceAndSixteenHigh) {
  Clear(Black);
  int advance = 0;
  Draw([&](DeviceContext& dc) { advance = dc.TextWidth("Tested Number:"); });
  Write(100, 50, "Tested Number:");
  // The right and bottom edges are exclusive: the cell holds rows 50 to 65, and row 66 is the
  // first one below it.
  const Rect cell{100, 50, 100 + advance, 66};
  std::set<std::uint32_t> colours;
  int glyphPixels = 0;
  for (int y = cell.top; y < cell.bottom; ++y)
    for (int x = cell.left; x < cell.right; ++x) {
      const Color c = At(x, y);
      // Packs a colour into one number, red highest, so that dark blue becomes 0x00007F. Any
      // blended edge pixel would add a third value to the set.
      colours.insert(c.r << 16 | c.g << 8 | c.b);
      if (c == DarkBlue) ++glyphPixels;
    }
  // No antialiasing: the cell holds the background and the text colour only.
  EXPECT_EQ(colours, (std::set<std::uint32_t>{0x00007F, 0xC0C0C0}));
  EXPECT_GT(glyphPixels, 100);
  // The rows and columns directly beside the cell must still be black, which catches a cell one
  // pixel too large on any side.
  for (int x = cell.left; x < cell.right; ++x) {
    EXPECT_EQ(At(x, 49), Black) << x;
    EXPECT_EQ(At(x, 66), Black) << x;
  }
  for (int y = cell.top; y < cell.bottom; ++y) {
    EXPECT_EQ(At(99, y), Black) << y;
    EXPECT_EQ(At(cell.right, y), Black) << y;
  }
}

TEST_F(TextOutput, LastCharactersInkIsNotCutByTheCell) {
  // The reference image below has one pixel per logical pixel, so a denser backing image could not
  // be compared with it.
  if (window.Backing().devicePixelRatio() != 1) GTEST_SKIP() << "compares one-to-one pixels";
  for (const char* text : {"W", "Number", "15.00%", "y", "Cor="}) {
    Clear(Black);
    Write(0, 0, text, -1, Red);
    // The same text drawn freely, with nothing to clip it.
    QImage free(100, 20, QImage::Format_RGB32);
    free.fill(Qt::black);
    {
      QPainter painter(&free);
      painter.setFont(SystemFont::Font());
      painter.setPen(Qt::red);
      // drawText takes the baseline where TextOut takes the top of the cell, so the ascent is
      // added to bring both to the same rows.
      painter.drawText(QPoint(0, SystemFont::Ascent()), QString::fromUtf8(text));
    }
    // Collected row by row, left to right. The vectors are compared in order, so PixelsOf has to
    // list its points the same way.
    std::vector<Point> expected;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 100; ++x)
        if (free.pixel(x, y) == qRgb(255, 0, 0)) expected.push_back(Point{x, y});
    EXPECT_EQ(PixelsOf(Red, {0, 0, 100, 20}), expected) << text;
  }
}

TEST_F(TextOutput, FontFitsTheTightestGapsOfTheLayouts) {
  EXPECT_EQ(SystemFont::Height(), 16);
  EXPECT_EQ(SystemFont::Metrics().height(), 16);
  Draw([](DeviceContext& dc) {
    // The upper limits are the room the labels may take. The lower one, 14 characters of 6 pixels
    // or 84 in all, rules out a font that has become too narrow.
    EXPECT_LE(dc.TextWidth("Reg.Factor="), 75);
    EXPECT_LE(dc.TextWidth("Tested Number:"), 110);
    EXPECT_GE(dc.TextWidth("Tested Number:"), 14 * 6);
  });
}

TEST_F(TextOutput, DrawsAndRecordsExactlyTheCountedCharacters) {
  struct Case {
    int count;
    const char* drawn;
  };
  // A count past the end, 99 for five characters, is cut to the whole text, and 0 draws no cell at
  // all.
  for (const Case c : {Case{3, "Hel"}, Case{-1, "Hello"}, Case{99, "Hello"}, Case{0, ""}}) {
    Clear(Black);  // covers the text of the case before
    Write(10, 10, "Hello", c.count, Red);
    // No characters draw nothing, and nothing is listed.
    ASSERT_EQ(window.Texts().size(), c.count == 0 ? 0u : 1u);
    if (c.count != 0) {
      const TextRecord& record = window.Texts()[0];
      EXPECT_EQ(record.text, c.drawn);
      EXPECT_EQ(record.x, 10);
      EXPECT_EQ(record.y, 10);
      EXPECT_EQ(record.color, Red);
    }
    int width = 0;
    Draw([&](DeviceContext& dc) { width = dc.TextWidth(c.drawn); });
    const std::vector<Point> cell = PixelsOf(LightGrey, {0, 0, 100, 40});
    const std::vector<Point> glyphs = PixelsOf(Red, {0, 0, 100, 40});
    // Each pixel of the cell is either background or glyph, so the two counts add up to the width
    // times 16 rows. For a count of 0 both lists are empty and the width of the empty text must be
    // 0.
    EXPECT_EQ(cell.size() + glyphs.size(), static_cast<std::size_t>(width * 16)) << c.count;
  }
}

// The texts listed are those the image shows: a text leaves the list once
// everything drawn after it has covered all its ink.
TEST_F(TextOutput, ListsTheTextsTheImageShows) {
  struct Case {
    const char* name;
    std::function<void(DeviceContext&)> draw;
    std::vector<std::string> listed;
  };
  // Each case starts on a cleared image, and the expected texts stand in the order they were
  // drawn.
  const Case cases[] = {
      {"a text over one at the same place replaces it",
       [](DeviceContext& dc) {
         dc.TextOut(10, 10, " 7");
         dc.TextOut(10, 10, "12");
       },
       {"12"}},
      {"a longer text over a shorter one replaces it",
       [](DeviceContext& dc) {
         dc.TextOut(10, 10, "Data is INVALID and CAN'T be Saved");
         dc.TextOut(10, 10, "    Data is VALID and CAN be Saved   ");
       },
       {"    Data is VALID and CAN be Saved   "}},
      {"a text covering only part of another's ink leaves it listed",
       [](DeviceContext& dc) {
         dc.TextOut(10, 10, "Tested Number:");
         // Starting 20 pixels to the right, the narrow 7 hides some letters of the label but not
         // all of them, so both stay.
         dc.TextOut(30, 10, "7");
       },
       {"Tested Number:", "7"}},
      {"a rectangle over a text removes it",
       [](DeviceContext& dc) {
         dc.TextOut(10, 10, "Exit");
         dc.TextOut(10, 40, "Stay");
         dc.FillRect(Rect{0, 0, 100, 30}, LightGrey);
       },
       {"Stay"}},
      {"a rectangle over the blank rows of a cell leaves its ink and the text",
       [](DeviceContext& dc) {
         dc.TextOut(10, 10, "77");
         // The cell takes rows 10 to 25. These two fills cover only the first and the last of
         // them, where the digits have no ink.
         dc.FillRect(Rect{10, 10, 100, 11}, LightGrey);
         dc.FillRect(Rect{10, 25, 100, 26}, LightGrey);
       },
       {"77"}},
      {"rectangles that cover a text between them remove it",
       [](DeviceContext& dc) {
         dc.TextOut(10, 10, "Number");
         // Neither rectangle hides the text alone: they meet at x = 30, inside the word. The list
         // therefore has to remember what earlier drawing has already covered.
         dc.FillRect(Rect{0, 0, 30, 40}, LightGrey);
         dc.FillRect(Rect{30, 0, 200, 40}, LightGrey);
       },
       {}},
      {"a line across a text leaves it listed",
       [](DeviceContext& dc) {
         dc.TextOut(10, 10, "Number");
         // Three pixels thick, the line crosses the glyphs but leaves ink above and below it.
         DrawLine(dc, 0, 18, 200, 18, PenStyle::Solid, 3, Red);
       },
       {"Number"}},
      {"blanks are listed until they are covered",
       [](DeviceContext& dc) {
         dc.TextOut(10, 10, "    ");
         dc.TextOut(10, 40, "    ");
         // Blanks have no ink to cover, so their cell decides. Rows 35 to 59 take in the second
         // text, at rows 40 to 55, and miss the first, at rows 10 to 25.
         dc.FillRect(Rect{0, 35, 100, 60}, LightGrey);
       },
       {"    "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear(Black);
    Draw(c.draw);
    std::vector<std::string> listed;
    for (const TextRecord& record : window.Texts()) listed.push_back(record.text);
    EXPECT_EQ(listed, c.listed);
  }
}

TEST_F(TextOutput, PaddedValidTextCoversTheInvalidOne) {
  // The image is not cleared between the two texts. The second starts three pixels further left,
  // and its leading and trailing blanks must paint over whatever red its letters miss.
  Write(57, 114, "Data is INVALID and CAN'T be Saved", 34, Red);
  ASSERT_FALSE(PixelsOf(Red).empty());
  Write(54, 114, "    Data is VALID and CAN be Saved   ", 37, Blue);
  EXPECT_EQ(PixelsOf(Red), std::vector<Point>{});
}

TEST_F(TextOutput, StaysInsideTheClip) {
  Clear(Black);
  {
    // The clip is lower than a cell and narrower than the text, so only x 10 to 29 and y 0 to 7
    // may change.
    DeviceContext dc(window.GetCanvas(), Rect{0, 0, 30, 8});
    dc.SetTextColor(Red);
    dc.SetBkColor(LightGrey);
    dc.TextOut(10, 0, "WWWWWW");
  }
  for (const Point& p : PixelsOf(LightGrey)) EXPECT_TRUE((Rect{10, 0, 30, 8}.Contains(p)));
  for (const Point& p : PixelsOf(Red)) EXPECT_TRUE((Rect{10, 0, 30, 8}.Contains(p)));
  // Without this check the loops above would also pass if nothing had been drawn.
  EXPECT_FALSE(PixelsOf(LightGrey).empty());
}

TEST_F(TextOutput, ContextStartsWithWhiteBackgroundBlackTextAndBlackPen) {
  Draw([](DeviceContext& dc) {
    EXPECT_EQ(dc.BkColor(), (Color{255, 255, 255}));
    EXPECT_EQ(dc.TextColor(), Black);
    EXPECT_EQ(dc.CurrentPen().style, PenStyle::Solid);
    EXPECT_EQ(dc.CurrentPen().width, 1);
    EXPECT_EQ(dc.Clip(), Window::ClientRect);
  });
}

TEST_F(TextOutput, LineToContinuesFromTheLastPoint) {
  Draw([](DeviceContext& dc) {
    dc.SelectPen(Pen{PenStyle::Solid, 1, Red});
    dc.MoveTo(10, 10);
    dc.LineTo(15, 10);
    dc.LineTo(15, 13);
  });
  // A line leaves out its end point. The first covers x 10 to 14, the second starts at (15,10) and
  // stops at (15,12), so (15,13) stays unpainted.
  EXPECT_EQ(PixelsOf(Red), PointsIn({{10, 10, 16, 11}, {15, 11, 16, 13}}));
}
}  // namespace
