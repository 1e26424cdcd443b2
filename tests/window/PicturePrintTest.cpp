#include "window/PicturePrint.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "tests/support/GuiTestSupport.h"

namespace {

TEST(PicturePrint, ThePictureFillsThePageBelowTheHeaderKeepingItsShape) {
  // A wide page: the height limits the picture, which is centred across.
  const QRectF wide = FitPicture(QRectF(0, 0, 2000, 540), QSizeF(640, 440), 100);
  EXPECT_DOUBLE_EQ(wide.height(), 440);
  EXPECT_DOUBLE_EQ(wide.width(), 640);
  EXPECT_DOUBLE_EQ(wide.left(), 680);
  EXPECT_DOUBLE_EQ(wide.top(), 100);
  // A tall page: the width limits it.
  const QRectF tall = FitPicture(QRectF(10, 20, 1280, 3000), QSizeF(640, 440), 50);
  EXPECT_DOUBLE_EQ(tall.width(), 1280);
  EXPECT_DOUBLE_EQ(tall.height(), 880);
  EXPECT_DOUBLE_EQ(tall.left(), 10);
  EXPECT_DOUBLE_EQ(tall.top(), 70);
  // A header that takes the whole page leaves no room, but nothing goes above the page.
  EXPECT_TRUE(FitPicture(QRectF(0, 0, 100, 100), QSizeF(640, 440), 200).isEmpty());
}

TEST(PicturePrint, APageIsPrintedWithThePictureOrNotAtAll) {
  GuiApplication();
  QTemporaryDir dir;
  QImage picture(640, 440, QImage::Format_RGB32);
  picture.fill(Qt::red);
  const QString path = dir.filePath("page.pdf");
  {
    QPdfWriter pdf(path);
    EXPECT_TRUE(PrintOnPage(pdf, picture, {"Regression Analyzer", "Past 200 draws"}));
  }
  QFile printed(path);
  ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
  EXPECT_TRUE(printed.read(5).startsWith("%PDF-"));

  QPdfWriter nowhere(dir.filePath("missing/page.pdf"));
  EXPECT_FALSE(PrintOnPage(nowhere, picture, {"Title"}));
}

}  // namespace
