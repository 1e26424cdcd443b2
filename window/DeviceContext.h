#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "window/Geometry.h"
#include "window/TextRecord.h"

class QImage;
class QPainter;
class QFont;
class Canvas;

enum class PenStyle { Solid, Dotted };

struct Pen {
  PenStyle style = PenStyle::Solid;
  int width = 1;
  Color color{};
};

// Draws on a window's canvas, in client pixels. A paint's
// context is clipped to the invalid rectangle; a direct one covers the client.
// Text is opaque: each text fills a cell as wide as its advance and as high as
// the font with the background colour before the glyphs are drawn.
class DeviceContext {
 public:
  DeviceContext(Canvas& canvas, Rect clip);
  ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  void SetBkColor(Color color) { background_ = color; }
  void SetTextColor(Color color) { textColor_ = color; }
  Color BkColor() const { return background_; }
  Color TextColor() const { return textColor_; }

  // Selects a pen and returns the one it replaces.
  Pen SelectPen(const Pen& pen);
  const Pen& CurrentPen() const { return pen_; }
  void MoveTo(int x, int y);
  // Draws with the current pen up to, not including, (x, y).
  void LineTo(int x, int y);

  // Draws the first `count` characters of `text` (all of them when count is -1)
  // and, as far as the clip lets it show, lists it among the canvas's texts.
  void TextOut(int x, int y, std::string_view text, int count = -1);
  // The advance of a text in the system font.
  int TextWidth(std::string_view text) const;

  void FillRect(const Rect& rect, Color color);
  // Fills `outer` with `frame` around `hole` (inside it), and `hole` with `inside`.
  void FillFramedRect(const Rect& outer, const Rect& hole, Color frame, Color inside);
  void DrawImage(int x, int y, const QImage& image);

  const Rect& Clip() const { return clip_; }

 private:
  // The window's painter, begun on first use: most paints need none.
  QPainter& Painter();
  // Fills the part of `rect` inside the clip, and returns that part.
  Rect Fill(const Rect& rect, Color color);
  void DrawDots(Point from, Point to, Color color);
  // The part of the client that a text's cell covers, and where the text shows.
  struct TextArea {
    Rect cell;
    Rect shown;
  };
  TextArea DrawOpaqueText(int x, int y, std::string_view text);

  Canvas& canvas_;
  Rect clip_;
  Color background_{255, 255, 255};
  Color textColor_{0, 0, 0};
  Pen pen_{PenStyle::Solid, 1, Color{0, 0, 0}};
  Point position_{};
  QPainter* painter_ = nullptr;
  QImage& image_;
  // Device pixels per client pixel when the image is written directly, else 0.
  int ratio_ = 0;
};
