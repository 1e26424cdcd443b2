// Texts are stamped from glyphs the font draws once per text; whatever the
// colours, clip and how often a text comes back, the pixels stay a painter's.
#include "window/SystemFont.h"

#include <string>

#include <QImage>
#include <QPainter>

#include "tests/window/LayerTestWindow.h"
#include "window/Primitives.h"

namespace {
using namespace Palette;

// Compares text written on the window with the same text drawn by a QPainter into a plain image.
// Write goes through the device context, Painted makes the reference, and FirstDifference names
// the first pixel where they part. The window must be cleared to black before writing, since
// Painted leaves everything outside the text's cell black.
class StampedText : public LayerTest {
 protected:
  void SetUp() override {
    if (window.Backing().devicePixelRatio() != 1) GTEST_SKIP() << "compares one-to-one pixels";
  }

  // The text as a painter draws it opaque on black, inside `clip`.
  static QImage Painted(int x, int y, const std::string& text, Color ink, Color paper,
                        Rect clip = Window::ClientRect) {
    QImage image(Window::ClientWidth, Window::ClientHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QString string = QString::fromStdString(text);
    // The cell is the text's width by the font's height, cut to the clip: for text at 13, 21 and a
    // clip from 20, 25 the paper starts at 20, 25, while the glyphs keep their place.
    const Rect cell =
        Rect{x, y, x + SystemFont::TextWidth(string), y + SystemFont::Height()}.Intersected(clip);
    // Text wholly outside the clip, or with no width, leaves the image black.
    if (cell.IsEmpty()) return image;
    QPainter painter(&image);
    const QRect area(cell.left, cell.top, cell.Width(), cell.Height());
    painter.fillRect(area, QColor(paper.r, paper.g, paper.b));
    painter.setClipRect(area);
    painter.setFont(SystemFont::Font());
    painter.setPen(QColor(ink.r, ink.g, ink.b));
    // drawText takes the baseline, so the ascent is added to the cell's top.
    painter.drawText(QPoint(x, y + SystemFont::Ascent()), string);
    return image;
  }

  void Write(DeviceContext& dc, int x, int y, const std::string& text, Color ink, Color paper) {
    dc.SetTextColor(ink);
    dc.SetBkColor(paper);
    dc.TextOut(x, y, text, static_cast<int>(text.size()));
  }

  // The first pixel where the window differs from `expected`, or "" when none does.
  std::string FirstDifference(const QImage& expected) const {
    for (int y = 0; y < Window::ClientHeight; ++y)
      for (int x = 0; x < Window::ClientWidth; ++x) {
        const Color got = At(x, y);
        // qRgb sets full alpha, as pixel() gives for an RGB32 image, so the two compare as whole
        // values.
        if (qRgb(got.r, got.g, got.b) != expected.pixel(x, y))
          return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
      }
    return "";
  }
};

struct Colours {
  Color ink;
  Color paper;
};

TEST_F(StampedText, EveryColourPairGetsThePaintersPixels) {
  for (const std::string text : {"Freq=  7.00%", "Wednesday February 26, 1997", "W", "'OVERDUE'",
                                 " 1 ", "Reg.Factor=-0.0555"}) {
    // The first pair makes the glyphs; the others reuse them.
    for (const Colours c : {Colours{DarkBlue, LightGrey}, Colours{Yellow, Red},
                            Colours{LightGrey, Black}, Colours{Black, Black}}) {
      Clear(Black);
      Draw([&](DeviceContext& dc) { Write(dc, 13, 21, text, c.ink, c.paper); });
      EXPECT_EQ(FirstDifference(Painted(13, 21, text, c.ink, c.paper)), "") << text;
    }
  }
}

TEST_F(StampedText, ClipCutsTheGlyphsWhereAPainterClipWould) {
  const std::string text = "Tested Number:";
  // The last clip is a single column wide, at the text's left edge.
  for (const Rect clip :
       {Rect{20, 25, 60, 31}, Rect{0, 0, 30, 30}, Rect{50, 29, 640, 440}, Rect{13, 21, 14, 37}}) {
    Clear(Black);
    {
      DeviceContext dc(window.GetCanvas(), clip);
      Write(dc, 13, 21, text, Red, LightGrey);
    }
    EXPECT_EQ(FirstDifference(Painted(13, 21, text, Red, LightGrey, clip)), "")
        << clip.left << "," << clip.top;
  }
}

TEST_F(StampedText, TextsPartlyOffTheClientAreaKeepTheirVisiblePart) {
  for (const Point at : {Point{-7, 5}, Point{600, 430}, Point{-200, -3}}) {
    Clear(Black);
    Draw([&](DeviceContext& dc) { Write(dc, at.x, at.y, "Number of Times Drawn", Blue, Yellow); });
    // Painted's default clip is the client area, so the reference is cut at the same borders as
    // the window.
    EXPECT_EQ(FirstDifference(Painted(at.x, at.y, "Number of Times Drawn", Blue, Yellow)), "")
        << at.x << "," << at.y;
  }
}

TEST_F(StampedText, MoreTextsThanAreKeptStillMeasureAndDrawRight) {
  for (int i = 0; i < 5000; ++i) {
    const std::string text = std::to_string(i) + " Draws";
    // The two overloads must agree for 5000 different texts, whichever texts were measured before.
    ASSERT_EQ(SystemFont::TextWidth(text), SystemFont::TextWidth(QString::fromStdString(text)))
        << text;
  }
  Clear(Black);
  // The first text of the loop comes back after 4999 others and must draw the same, whether or not
  // it was still kept.
  Draw([&](DeviceContext& dc) { Write(dc, 40, 40, "0 Draws", DarkGreen, LightGrey); });
  EXPECT_EQ(FirstDifference(Painted(40, 40, "0 Draws", DarkGreen, LightGrey)), "");
}

TEST_F(StampedText, AnEmptyTextHasNoWidthAndDrawsNothing) {
  EXPECT_EQ(SystemFont::TextWidth(std::string_view{}), 0);
  Clear(Black);
  Draw([&](DeviceContext& dc) { Write(dc, 10, 10, "", Red, LightGrey); });
  // Neither ink nor paper may appear, so the black pixels must still number the whole client area.
  EXPECT_EQ(PixelsOf(Black).size(), std::size_t{Window::ClientWidth * Window::ClientHeight});
}

// Drawing writes into the image itself; a copy taken on the way must keep what it saw.
TEST_F(StampedText, DrawingLeavesACopyOfTheBackingAsItWas) {
  Clear(Black);
  QImage copy;
  Draw([&](DeviceContext& dc) {
    dc.FillRect(Rect{0, 0, 10, 10}, Blue);
    // QImage copies share their pixels until one of them detaches, so the drawing that follows
    // must not write through into this copy. The later calls try a fill, a dotted line, a box and
    // a text in turn.
    copy = window.Backing();
    dc.FillRect(Rect{0, 0, 50, 50}, Red);
    DrawLine(dc, 0, 60, 100, 60, PenStyle::Dotted, 1, Red);
    DrawBox(dc, 0, 70, 20, 90, 1, Red);
    Write(dc, 0, 100, "Present->", Red, LightGrey);
  });
  EXPECT_EQ(At(5, 5), Red);
  // The copy holds just the fill made before it was taken: blue in the first 10 by 10 pixels,
  // black elsewhere.
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 100; ++x)
      ASSERT_EQ(copy.pixel(x, y), x < 10 && y < 10 ? qRgb(0, 0, 255) : qRgb(0, 0, 0))
          << x << "," << y;
}

}  // namespace
