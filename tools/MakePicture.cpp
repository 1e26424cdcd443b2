// Draws the program's own picture "BITMAP_1" (the game's emblem, a drawn ball
// between two more, with the game's name beneath), once more at twice the
// density, and the program icon from the same emblem. Run once; its output files are kept in
// resources/.
//
//   MakePicture [RESOURCES_DIR]   (default: resources)

#include <array>
#include <cstdio>
#include <cstdlib>

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace {

// The sixteen standard VGA colours; the picture uses no others.
constexpr std::array<QRgb, 16> Vga = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
const QColor Black(0, 0, 0), DarkRed(128, 0, 0), DarkBlue(0, 0, 128), LightGrey(192, 192, 192),
    Grey(128, 128, 128), Red(255, 0, 0), Yellow(255, 255, 0), Blue(0, 0, 255), White(255, 255, 255),
    Olive(128, 128, 0);

constexpr int PictureWidth = 147;
constexpr int PictureHeight = 139;
constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};

QFont BoldFont(int pixelSize) {
  QFont font("Liberation Sans");
  const int id = QFontDatabase::addApplicationFont(
      "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf");
  if (id >= 0) font = QFont(QFontDatabase::applicationFontFamilies(id).value(0));
  font.setBold(true);
  font.setPixelSize(pixelSize);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// One lottery ball on a 100-unit square: body, shade, highlight, a band and its number.
void DrawBall(QPainter& p, QPointF centre, double radius, const QColor& band, const QString& number,
              bool withNumber) {
  const QRectF body(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  // Cosmetic pens stay one pixel wide at every size, so the outline never breaks up.
  const QPen outline(Black, 0);
  p.setPen(outline);
  p.setBrush(LightGrey);
  p.drawEllipse(body);
  p.setPen(Qt::NoPen);
  p.setBrush(White);
  p.drawEllipse(body.adjusted(radius * 0.08, radius * 0.08, -radius * 0.26, -radius * 0.26));

  // The coloured band across the middle, clipped to the ball.
  QPainterPath ball;
  ball.addEllipse(body);
  p.save();
  p.setClipPath(ball);
  p.setBrush(band);
  p.drawRect(QRectF(body.left(), centre.y() - radius * 0.42, body.width(), radius * 0.84));
  p.restore();
  p.setPen(outline);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(body);

  // The white disc that carries the number.
  const double disc = radius * 0.5;
  p.setBrush(White);
  p.setPen(outline);
  p.drawEllipse(centre, disc, disc);
  p.setPen(Qt::NoPen);
  p.setBrush(White);
  p.drawEllipse(QPointF(centre.x() - radius * 0.45, centre.y() - radius * 0.62), radius * 0.16,
                radius * 0.11);
  if (!withNumber) return;
  p.setPen(Black);
  p.setFont(BoldFont(std::max(6, static_cast<int>(disc * 1.15))));
  p.drawText(QRectF(centre.x() - disc, centre.y() - disc, 2 * disc, 2 * disc), Qt::AlignCenter,
             number);
}

// The emblem: the drawn ball in front of two others, resting on a red ticket stub.
void DrawEmblem(QPainter& p, const QRectF& box, bool withNumbers) {
  p.save();
  p.translate(box.topLeft());
  p.scale(box.width() / 100.0, box.height() / 100.0);
  p.setPen(Qt::NoPen);
  p.setBrush(DarkRed);
  p.drawRect(QRectF(6, 80, 88, 14));
  p.setBrush(Red);
  p.drawRect(QRectF(8, 82, 84, 10));
  p.setBrush(Yellow);
  for (int i = 0; i < 7; ++i) p.drawRect(QRectF(12 + 11.5 * i, 85, 6, 4));
  DrawBall(p, QPointF(22, 58), 19, Blue, "7", withNumbers);
  DrawBall(p, QPointF(78, 58), 19, Olive, "23", withNumbers);
  DrawBall(p, QPointF(50, 44), 34, Red, "30", withNumbers);
  p.restore();
}

// Every pixel to the nearest VGA colour; alpha is either kept fully or dropped.
QImage ToVga(const QImage& source, bool keepTransparency) {
  QImage out(source.size(), QImage::Format_Indexed8);
  QList<QRgb> table(Vga.begin(), Vga.end());
  if (keepTransparency) table.append(qRgba(0, 0, 0, 0));
  out.setColorTable(table);
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      const QRgb pixel = source.pixel(x, y);
      if (keepTransparency && qAlpha(pixel) < 128) {
        out.setPixel(x, y, 16);
        continue;
      }
      int best = 0;
      int bestDistance = 1 << 30;
      for (int i = 0; i < 16; ++i) {
        const int dr = qRed(pixel) - qRed(Vga[i]);
        const int dg = qGreen(pixel) - qGreen(Vga[i]);
        const int db = qBlue(pixel) - qBlue(Vga[i]);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) bestDistance = distance, best = i;
      }
      out.setPixel(x, y, static_cast<uint>(best));
    }
  }
  return out;
}

// `scale` 2 draws the same picture for screens of twice the density.
QImage MakePicture(int scale) {
  QImage image(PictureWidth * scale, PictureHeight * scale, QImage::Format_ARGB32);
  image.fill(LightGrey);
  QPainter p(&image);
  p.scale(scale, scale);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  DrawEmblem(p, QRectF(13, 4, 121, 108), true);
  p.setPen(DarkBlue);
  p.setFont(BoldFont(20));
  p.drawText(QRect(0, 112, PictureWidth, 24), Qt::AlignCenter, "Little Lotto");
  p.end();
  return ToVga(image, false);
}

QImage MakeIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  DrawEmblem(p, QRectF(0, 0, size, size), size >= 48);
  p.end();
  return ToVga(image, true);
}

bool Save(const QImage& image, const QString& path) {
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "MakePicture: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources");
  if (!QDir().mkpath(dir + "/icons")) {
    std::fprintf(stderr, "MakePicture: cannot make %s/icons\n", qPrintable(dir));
    return EXIT_FAILURE;
  }
  bool ok = Save(MakePicture(1), dir + "/bitmap_1.png");
  ok = Save(MakePicture(2), dir + "/bitmap_1@2x.png") && ok;
  for (int size : IconSizes)
    ok = Save(MakeIcon(size), QString("%1/icons/drawlens-%2.png").arg(dir).arg(size)) && ok;
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
