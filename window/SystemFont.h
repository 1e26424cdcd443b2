#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <QFont>
#include <QFontMetrics>

#include "window/Geometry.h"

class QPainter;
class QString;

// The font of every text, button and menu: Liberation Sans Bold at 14 pixels
// with a letter spacing of -1 and no antialiasing, 16 pixels high, loaded from
// its file so every machine draws the same pixels. Needs a QGuiApplication.
class SystemFont {
 public:
  static constexpr const char* FilePath =
      "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf";
  static constexpr int CellHeight = 16;

  // A row's stretch of device pixels that a text's glyphs cover, from the
  // top-left device pixel of its cell; `end` is not covered.
  struct InkRun {
    std::int16_t row;
    std::int16_t first;
    std::int16_t end;
  };
  // A text as drawn at a whole device pixel ratio. When `solid`, every pixel
  // the glyphs touch takes the pen colour wholly, and `ink` lists them all,
  // row by row; otherwise the glyphs blend and must be drawn with a painter.
  struct TextGlyphs {
    int width = 0;
    bool solid = false;
    std::vector<InkRun> ink;
    // The device pixels that hold all of `ink`; empty for a text of blanks.
    Rect inkBounds{};
  };

  static const QFont& Font();
  static const QFontMetrics& Metrics();
  // The width of a text's cell: its advance, the last character keeping the
  // column that the tighter letter spacing takes from it, where its ink may reach.
  static int TextWidth(const QString& text);
  // The same for UTF-8 text, remembered for the texts drawn again and again.
  static int TextWidth(std::string_view text);
  // The glyphs of a UTF-8 text as DrawText draws them at (0,0) clipped to the
  // text's cell, made once per text and ratio. Valid until the next call.
  static const TextGlyphs& Glyphs(std::string_view text, int ratio);
  // Draws the glyphs of a text whose cell starts at (x, y), in the painter's pen.
  static void DrawText(QPainter& painter, int x, int y, const QString& text);
  // The height of a text cell, and the baseline's distance from its top.
  static int Height() { return CellHeight; }
  static int Ascent();
  // The dialog base units of the font: average character width and height.
  static int BaseUnitX();
  static int BaseUnitY() { return CellHeight; }
};
