#include "shell/SystemFont.h"

#include <algorithm>
#include <cstdio>

#include <QFontDatabase>
#include <QStringList>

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
int SystemFont::Ascent() {
  return Loaded().ascent;
}
int SystemFont::BaseUnitX() {
  return Loaded().baseUnitX;
}
