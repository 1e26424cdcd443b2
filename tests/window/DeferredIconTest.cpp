// An icon made on first use answers as the icon it makes, at any density, and
// is not made for questions that need no picture.
#include "window/DeferredIcon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>

#include "tests/support/GuiTestSupport.h"
#include "window/SharedIconStyle.h"

namespace {

QIcon TwoSizedIcon() {
  QIcon icon;
  for (const int size : {16, 32}) {
    QPixmap pixmap(size, size);
    pixmap.fill(size == 16 ? Qt::red : Qt::blue);
    icon.addPixmap(pixmap);
  }
  return icon;
}

TEST(DeferredIcon, ItIsMadeOnceOnTheFirstPictureAndDrawsAsTheIconItMakes) {
  GuiApplication();
  int made = 0;
  const QIcon real = TwoSizedIcon();
  const QIcon deferred = DeferredIcon::Make(
      [&made, &real] {
        ++made;
        return real;
      },
      {QSize(16, 16), QSize(32, 32)});
  EXPECT_FALSE(deferred.isNull());
  EXPECT_EQ(deferred.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
  EXPECT_EQ(made, 0);
  for (const qreal ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    const QPixmap expected = real.pixmap(QSize(16, 16), ratio);
    const QPixmap got = deferred.pixmap(QSize(16, 16), ratio);
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_EQ(got.devicePixelRatio(), expected.devicePixelRatio());
    EXPECT_EQ(got.toImage(), expected.toImage());
  }
  EXPECT_EQ(deferred.actualSize(QSize(64, 64)), real.actualSize(QSize(64, 64)));
  QImage painted(20, 20, QImage::Format_RGB32), expected(20, 20, QImage::Format_RGB32);
  for (QImage* image : {&painted, &expected}) {
    image->fill(Qt::white);
    QPainter painter(image);
    (image == &painted ? deferred : real).paint(&painter, QRect(2, 2, 16, 16));
  }
  EXPECT_EQ(painted, expected);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(QIcon(deferred).pixmap(16).toImage(), real.pixmap(16).toImage());
  EXPECT_EQ(made, 1);
}

// A menu bar's extension button, whose icon is made when it shows, shows the style's own.
TEST(DeferredIcon, AMenuBarsExtensionButtonDrawsTheStylesIcon) {
  GuiApplication();
  SharedIconStyle::Install();
  const auto* shared = dynamic_cast<const QProxyStyle*>(QApplication::style());
  ASSERT_NE(shared, nullptr);
  for (const auto button :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    const QIcon icon = QApplication::style()->standardIcon(button);
    const QIcon own = shared->baseStyle()->standardIcon(button);
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(16).toImage(), own.pixmap(16).toImage());
    EXPECT_EQ(icon.pixmap(QSize(16, 16), 2.0).toImage(), own.pixmap(QSize(16, 16), 2.0).toImage());
  }
}

}  // namespace
