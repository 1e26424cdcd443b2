#include "window/SystemFont.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>

namespace {
struct LoadedFont {
  QFont font;
  QFontMetrics metrics;
  int ascent;
  int baseUnitX;
};

QFont MakeFont() {
  QFont font;
  const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(SystemFont::FilePath));
  const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList{};
  if (families.isEmpty()) {
    std::fprintf(stderr, "drawlens: warning: %s not found; texts use a default bold font\n",
                 SystemFont::FilePath);
  } else {
    font = QFont(families.first());
  }
  font.setPixelSize(14);
  font.setWeight(QFont::Bold);
  font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
  // A blank as wide as the old system font's, so that blank-padded texts still
  // cover what they are written over.
  font.setWordSpacing(2);
  font.setKerning(false);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

LoadedFont Load() {
  QFont font = MakeFont();
  QFontMetrics metrics(font);
  // The cell is 16 pixels whatever the font measures; a taller font keeps its
  // baseline where the descent still fits.
  const int ascent = std::min(metrics.ascent(), SystemFont::CellHeight - metrics.descent());
  // Windows' rule: the average advance of the 52 letters, rounded.
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return LoadedFont{font, metrics, ascent, (letters / 26 + 1) / 2};
}

// Never destroyed: a QFont outliving the application object must not be torn down after it.
const LoadedFont& Loaded() {
  static const LoadedFont* const loaded = new LoadedFont(Load());
  return *loaded;
}

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Views write the same few hundred texts on every paint; shaping them each time
// costs more than all the rest of a paint.
struct CachedText {
  int width = 0;
  std::vector<std::pair<int, SystemFont::TextGlyphs>> byRatio;
};

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

using TextCache = std::unordered_map<std::string, CachedText, TextHash, std::equal_to<>>;

// Enough for every text of every view; dates and counts that keep changing
// must not grow it without end.
constexpr std::size_t MaxCachedTexts = 2048;

CachedText& Cached(std::string_view text) {
  static TextCache cache;
  const auto found = cache.find(text);
  if (found != cache.end()) return found->second;
  if (cache.size() >= MaxCachedTexts) cache.clear();
  CachedText entry;
  entry.width = SystemFont::TextWidth(ToQString(text));
  return cache.emplace(std::string(text), std::move(entry)).first->second;
}

constexpr QRgb Paper = 0xFFFFFFFF;
constexpr QRgb Ink = 0xFF000000;

// Draws the text black on white, alone in its cell as a window's painter would,
// and notes which pixels turned black.
SystemFont::TextGlyphs MakeGlyphs(std::string_view text, int width, int ratio) {
  SystemFont::TextGlyphs glyphs{width, true, {}};
  const QSize size = QSize(width, SystemFont::CellHeight) * ratio;
  if (size.width() > INT16_MAX || size.height() > INT16_MAX) {
    glyphs.solid = false;
    return glyphs;
  }
  if (width <= 0) return glyphs;
  QImage cell(size, QImage::Format_RGB32);
  cell.setDevicePixelRatio(ratio);
  cell.fill(Paper);
  {
    QPainter painter(&cell);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setClipRect(QRect(0, 0, width, SystemFont::CellHeight));
    painter.setPen(QColor(0, 0, 0));
    SystemFont::DrawText(painter, 0, 0, ToQString(text));
  }
  for (int y = 0; y < size.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(cell.constScanLine(y));
    int x = 0;
    while (x < size.width()) {
      if (row[x] == Paper) {
        ++x;
        continue;
      }
      const int first = x;
      while (x < size.width() && row[x] == Ink) ++x;
      if (x == first) {
        // A blended pixel: this text cannot be stamped in another colour.
        glyphs.solid = false;
        glyphs.ink.clear();
        return glyphs;
      }
      glyphs.ink.push_back(SystemFont::InkRun{static_cast<std::int16_t>(y),
                                              static_cast<std::int16_t>(first),
                                              static_cast<std::int16_t>(x)});
      glyphs.inkBounds = glyphs.inkBounds.United(Rect{first, y, x, y + 1});
    }
  }
  return glyphs;
}
}  // namespace

const QFont& SystemFont::Font() {
  return Loaded().font;
}
const QFontMetrics& SystemFont::Metrics() {
  return Loaded().metrics;
}
int SystemFont::TextWidth(const QString& text) {
  return text.isEmpty() ? 0 : Loaded().metrics.horizontalAdvance(text) + 1;
}
int SystemFont::TextWidth(std::string_view text) {
  return text.empty() ? 0 : Cached(text).width;
}

const SystemFont::TextGlyphs& SystemFont::Glyphs(std::string_view text, int ratio) {
  CachedText& entry = Cached(text);
  for (const auto& [made, glyphs] : entry.byRatio)
    if (made == ratio) return glyphs;
  entry.byRatio.emplace_back(ratio, MakeGlyphs(text, entry.width, ratio));
  return entry.byRatio.back().second;
}

void SystemFont::DrawText(QPainter& painter, int x, int y, const QString& text) {
  painter.setFont(Font());
  if (painter.device()->devicePixelRatio() == 1) {
    painter.drawText(QPoint(x, y + Ascent()), text);
    return;
  }
  // Finer pixels: each glyph goes where the one-to-one layout puts it, so the
  // text keeps its logical advance and stays inside its cell.
  QTextLayout layout(text, Font());
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const QPointF origin(x, y + Ascent() - line.ascent());
  for (const QGlyphRun& run : layout.glyphRuns()) painter.drawGlyphRun(origin, run);
}

int SystemFont::Ascent() {
  return Loaded().ascent;
}
int SystemFont::BaseUnitX() {
  return Loaded().baseUnitX;
}
