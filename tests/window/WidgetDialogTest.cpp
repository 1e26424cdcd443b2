/*
 * Checks how the application in the test environment shows a QDialog built by the caller without
 * any screen: what it reports about the dialog, how it closes and when the widget is destroyed.
 * Each test hands ownership to ShowDialog and keeps a QPointer, which turns null once the widget
 * is gone.
 */
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "tests/window/LayerTestWindow.h"

namespace {

std::unique_ptr<QDialog> MakeDialog() {
  auto dialog = std::make_unique<QDialog>();
  dialog->setObjectName("Sample");
  dialog->setWindowTitle("A Sample");
  auto* layout = new QVBoxLayout(dialog.get());
  layout->addWidget(new QLabel("Some words", dialog.get()));
  return dialog;
}

class WidgetDialog : public LayerTest {};

TEST_F(WidgetDialog, StaysOpenHeadlessUntilOkIsPressed) {
  std::unique_ptr<QDialog> made = MakeDialog();
  QPointer<QDialog> dialog = made.get();
  env.app.ShowDialog(std::move(made), window);
  ASSERT_TRUE(env.app.Dialog().has_value());
  EXPECT_EQ(env.app.Dialog()->name, "Sample");
  EXPECT_EQ(env.app.Dialog()->caption, "A Sample");
  EXPECT_TRUE(env.app.Dialog()->texts.empty());
  // The widget itself is shown, not a copy of it, so the pointer taken before the move still
  // matches.
  EXPECT_EQ(env.app.OpenDialogWidget(), dialog.data());
  EXPECT_TRUE(dialog->isVisible());
  const QImage shown = env.app.GrabDialog();
  // The grabbed image counts device pixels, so its size is divided by the pixel ratio before it is
  // compared with the widget's logical size.
  EXPECT_EQ(shown.size() / shown.devicePixelRatio(), dialog->size());
  EXPECT_TRUE(env.app.PressOk());
  EXPECT_FALSE(env.app.Dialog().has_value());
  // PressOk destroys the dialog before it returns; no ProcessPaints is needed here.
  EXPECT_TRUE(dialog.isNull());
  EXPECT_TRUE(env.app.GrabDialog().isNull());
}

TEST_F(WidgetDialog, ThatClosesItselfIsGoneOnceThePaintsHaveRun) {
  std::unique_ptr<QDialog> made = MakeDialog();
  QPointer<QDialog> dialog = made.get();
  env.app.ShowDialog(std::move(made), window);
  dialog->reject();
  EXPECT_FALSE(env.app.Dialog().has_value());
  EXPECT_EQ(env.app.OpenDialogWidget(), nullptr);
  EXPECT_FALSE(env.app.PressOk());
  // Its own handlers may still be running: it goes only afterwards.
  EXPECT_FALSE(dialog.isNull());
  env.app.ProcessPaints();
  EXPECT_TRUE(dialog.isNull());
}

TEST_F(WidgetDialog, ANewDialogReplacesTheOpenOne) {
  std::unique_ptr<QDialog> first = MakeDialog();
  QPointer<QDialog> replaced = first.get();
  env.app.ShowDialog(std::move(first), window);
  env.app.ShowDialog("ABOUT", window);
  EXPECT_TRUE(replaced.isNull());
  EXPECT_EQ(env.app.Dialog()->name, "ABOUT");
  // A null dialog leaves the open one in place.
  env.app.ShowDialog(std::unique_ptr<QDialog>(), window);
  EXPECT_EQ(env.app.Dialog()->name, "ABOUT");
}

}  // namespace
