#pragma once

#include <QFont>
#include <QFontMetrics>

// The font of every text, button and menu: Liberation Sans Bold at 14 pixels
// with a letter spacing of -1 and no antialiasing, 16 pixels high, loaded from
// its file so every machine draws the same pixels. Needs a QGuiApplication.
class SystemFont {
 public:
  static constexpr const char* FilePath =
      "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf";
  static constexpr int CellHeight = 16;

  static const QFont& Font();
  static const QFontMetrics& Metrics();
  // The width of a text's cell: its advance, the last character keeping the
  // column that the tighter letter spacing takes from it, where its ink may reach.
  static int TextWidth(const QString& text);
  // The height of a text cell, and the baseline's distance from its top.
  static int Height() { return CellHeight; }
  static int Ascent();
  // The dialog base units of the font: average character width and height.
  static int BaseUnitX();
  static int BaseUnitY() { return CellHeight; }
};
