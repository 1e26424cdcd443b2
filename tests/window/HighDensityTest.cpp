// A screen of twice the density keeps every window's layout in logical pixels
// and draws the backing image at the screen's density.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>

#include "tests/support/NamedCase.h"
#include "tests/support/ScratchHome.h"

namespace {

// Runs the program in a process of its own, since Qt reads the scale factor from the environment
// at startup. A null factor also removes one inherited from the caller, which would otherwise
// spoil the normal rendering. A timeout of 30 seconds or a failing exit code gives a null image,
// which the callers assert against or which fails their comparison.
QImage Render(const QStringList& steps, const char* scaleFactor) {
  const ScratchHome home;
  QProcessEnvironment env = home.Environment();
  if (scaleFactor != nullptr)
    env.insert("QT_SCALE_FACTOR", scaleFactor);
  else
    env.remove("QT_SCALE_FACTOR");
  // The clock is fixed so that two renderings made at different moments show the same time.
  QStringList args{"render", "--clock", "12:34:56.78"};
  for (const QString& step : steps) args << "--do" << step;
  args << "--out" << home.FilePath("view.png");
  QProcess render;
  render.setProcessEnvironment(env);
  render.start(DRAWLENS_BINARY, args);
  if (!render.waitForFinished(30000) || render.exitCode() != 0) return {};
  // One pixel format for all images, so that pixel values can be compared directly.
  return QImage(home.FilePath("view.png")).convertToFormat(QImage::Format_RGB32);
}

struct DensityCase : NamedCase {
  QStringList steps;
  // Places of lines and boxes, which must be the same colour at both densities.
  std::vector<QPoint> structure;
};

class HighDensityTest : public ::testing::TestWithParam<DensityCase> {};

TEST_P(HighDensityTest, TwiceTheDensityIsTwiceTheSizeWithTheSameColours) {
  const DensityCase& c = GetParam();
  const QImage normal = Render(c.steps, nullptr);
  const QImage dense = Render(c.steps, "2");
  ASSERT_FALSE(normal.isNull());
  ASSERT_FALSE(dense.isNull());
  EXPECT_EQ(normal.size(), QSize(640, 440));
  ASSERT_EQ(dense.size(), QSize(1280, 880));

  // Each logical point stands for a block of four dense pixels, and all four must match: (200,370)
  // becomes (400,740) to (401,741).
  for (const QPoint& p : c.structure)
    for (int dy = 0; dy < 2; ++dy)
      for (int dx = 0; dx < 2; ++dx)
        EXPECT_EQ(dense.pixel(2 * p.x() + dx, 2 * p.y() + dy), normal.pixel(p))
            << "at (" << p.x() << "," << p.y() << ")";

  // Elsewhere only the glyphs of the texts are drawn differently, more finely.
  int same = 0, all = 0;
  // Compares one dense pixel out of each four. Of 640 * 394 = 252160 places, more than 244595 must
  // agree, which leaves a little under 3 percent for the finer glyphs.
  for (int y = 0; y < 394; ++y)
    for (int x = 0; x < 640; ++x, ++all)
      if (dense.pixel(2 * x, 2 * y) == normal.pixel(x, y)) ++same;
  EXPECT_GT(same, all * 97 / 100);
}

std::vector<QPoint> FrequencyStructure() {
  std::vector<QPoint> points{{0, 0}, {1, 200}, {636, 300}, {300, 438}, {40, 100}, {300, 357}};
  // The points lie 19 apart on row 355, from x = 58 for n = 1 to x = 609 for n = 30.
  for (int n = 1; n <= 30; ++n) points.push_back({19 * n + 39, 355});
  return points;
}

std::vector<QPoint> PatternsStructure() {
  // The newest draw (1, 7, 10, 27, 30) in the column of row 200; the tested number 1 is yellow.
  std::vector<QPoint> points{{1, 1}, {200, 370}};
  // Number 1 lies at y = 41 and number 30 at y = 360, all in the one column.
  for (int b : {1, 7, 10, 27, 30}) points.push_back({617, 11 * b + 30});
  return points;
}

INSTANTIATE_TEST_SUITE_P(
    Views, HighDensityTest,
    ::testing::Values(DensityCase{"FrequencyAnalyzer", {"button 1000"}, FrequencyStructure()},
                      DensityCase{"Patterns", {"button 1005"}, PatternsStructure()},
                      DensityCase{
                          "RandomNumbers", {"button 1009"}, {{18, 100}, {138, 300}, {600, 5}}}),
    CaseName);

// The picture's corner is at (246,55) in logical pixels, so only that offset is scaled, to
// (492,110) at twice the density. The picture's own pixels are not, because it is already drawn
// for that density.
bool ShowsPicture(const QImage& window, const QImage& picture, int scale) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (window.pixel(246 * scale + x, 55 * scale + y) != picture.pixel(x, y)) return false;
  return true;
}

TEST(HighDensityPicture, TheMainWindowShowsThePictureDrawnForTheScreensDensity) {
  const QImage normal = Render({}, nullptr);
  const QImage dense = Render({}, "2");
  const QImage picture =
      QImage(DRAWLENS_SOURCE_DIR "/resources/bitmap_1.png").convertToFormat(QImage::Format_RGB32);
  const QImage densePicture = QImage(DRAWLENS_SOURCE_DIR "/resources/bitmap_1@2x.png")
                                  .convertToFormat(QImage::Format_RGB32);
  // The sizes are checked first because a picture that failed to load has no rows, and
  // ShowsPicture would then return true.
  ASSERT_EQ(picture.size(), QSize(147, 139));
  ASSERT_EQ(densePicture.size(), QSize(294, 278));
  EXPECT_TRUE(ShowsPicture(normal, picture, 1));
  EXPECT_TRUE(ShowsPicture(dense, densePicture, 2));
}

}  // namespace
