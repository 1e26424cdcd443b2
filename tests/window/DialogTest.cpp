/*
 * Covers dialogs built from templates, first as a widget and then as the application shows them. A
 * constant template given in dialog units is turned into a DialogWidget, whose geometry, labels
 * and recorded texts are compared with values worked out from the font's base units. The headless
 * tests open a dialog by name through the application, which keeps it until PressOk ends it.
 */
#include "window/DialogWidget.h"

#include <QLabel>
#include <QPushButton>

#include "tests/window/LayerTestWindow.h"
#include "window/DialogTemplate.h"
#include "window/SystemFont.h"

namespace {
constexpr DialogControl Controls[] = {
    {DialogControlKind::BlackFrame, 10, 8, 120, 106},
    {DialogControlKind::CentredText, 13, 15, 115, 9, "Drawlens"},
    {DialogControlKind::Icon, 62, 40, 0, 0},
    {DialogControlKind::Text, 6, 74, 265, 27, "A long help text that wraps."},
    {DialogControlKind::OkButton, 50, 121, 40, 18, "OK"},
};
constexpr DialogTemplate Template{"TEST", "Test ", 89, 14, 141, 145, Controls};

TEST(DialogUnits, BecomePixelsByTheFontsBaseUnits) {
  // Qt needs its application object before a font can be measured or a widget made.
  GuiApplication();
  // The system font's base units: 8 pixels across per 4 units, 16 down per 8.
  ASSERT_EQ(SystemFont::BaseUnitX(), 8);
  ASSERT_EQ(SystemFont::BaseUnitY(), 16);
  // Both factors are 2: 89 * 8 / 4 = 178 and 14 * 16 / 8 = 28. The size 141 by 145 becomes 282 by
  // 290, which puts the right edge at 460 and the bottom at 318.
  EXPECT_EQ(DialogWidget::UnitsToPixels(89, 14, 141, 145), (Rect{178, 28, 460, 318}));
  EXPECT_EQ(DialogWidget::UnitsToPixelsX(3), 6);
  EXPECT_EQ(DialogWidget::UnitsToPixelsY(3), 6);
}

TEST(DialogFromTemplate, PlacesItsControlsAndRecordsItsTexts) {
  GuiApplication();
  DialogWidget dialog(Template, nullptr, QIcon());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Test "));
  EXPECT_EQ(dialog.size(), QSize(282, 290));
  EXPECT_EQ(dialog.Placement(), (Rect{178, 28, 460, 318}));
  ASSERT_NE(dialog.OkButton(), nullptr);
  EXPECT_EQ(dialog.OkButton()->geometry(), QRect(100, 242, 80, 36));
  EXPECT_EQ(dialog.OkButton()->text(), QStringLiteral("OK"));
  // Only the two text controls are recorded. The frame, the icon and the button's caption are not.
  ASSERT_EQ(dialog.Texts().size(), 2u);
  EXPECT_EQ(dialog.Texts()[0].text, "Drawlens");
  EXPECT_EQ(dialog.Texts()[0].x, 26);
  EXPECT_EQ(dialog.Texts()[0].y, 30);
  EXPECT_EQ(dialog.Texts()[1].text, "A long help text that wraps.");
  bool wraps = false;
  for (QLabel* label : dialog.findChildren<QLabel*>())
    if (label->text() == QStringLiteral("Drawlens")) {
      EXPECT_EQ(label->geometry(), QRect(26, 30, 230, 18));
      EXPECT_TRUE(label->alignment().testFlag(Qt::AlignHCenter));
      wraps = label->wordWrap();
    }
  EXPECT_TRUE(wraps);
  const QImage shown = dialog.Grab();
  // Grab returns device pixels, so the size is divided by the ratio to hold on a dense screen too.
  EXPECT_EQ(shown.size() / shown.devicePixelRatio(), QSize(282, 290));
}

TEST(DialogFromTemplate, OkButtonEndsTheDialog) {
  GuiApplication();
  DialogWidget dialog(Template, nullptr, QIcon());
  // The click ends the dialog directly, so no event loop has to run before the result is read.
  dialog.OkButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

class HeadlessDialog : public LayerTest {};

TEST_F(HeadlessDialog, StaysOpenUntilOkIsPressed) {
  env.app.ShowDialog("ABOUT", window);
  ASSERT_TRUE(env.app.Dialog().has_value());
  EXPECT_EQ(env.app.Dialog()->name, "ABOUT");
  EXPECT_EQ(env.app.Dialog()->caption, "About ");
  ASSERT_FALSE(env.app.Dialog()->texts.empty());
  EXPECT_EQ(env.app.Dialog()->texts[0].text, "Drawlens");
  EXPECT_FALSE(env.app.GrabDialog().isNull());
  EXPECT_TRUE(env.app.PressOk());
  EXPECT_FALSE(env.app.Dialog().has_value());
  EXPECT_TRUE(env.app.GrabDialog().isNull());
  // With no dialog open there is nothing to press, and the call reports that by returning false.
  EXPECT_FALSE(env.app.PressOk());
}

TEST_F(HeadlessDialog, UnknownTemplateOpensNothing) {
  env.app.ShowDialog("NO_SUCH_DIALOG", window);
  EXPECT_FALSE(env.app.Dialog().has_value());
}
}  // namespace
