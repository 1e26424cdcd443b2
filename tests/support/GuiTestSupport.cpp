/*
 * Drives the program without a screen: it builds the application and its state, opens the main
 * window, and turns clicks and menu choices into messages for a window. Each action gives the
 * window the focus, dispatches the message and then processes the paints, so a test can look at
 * the result at once.
 */
#include "tests/support/GuiTestSupport.h"

#include <memory>

#include "app/AnalyzerWindow.h"
#include "main/InstalledViews.h"
#include "store/EmbeddedHistory.h"
#include "tests/support/Pixels.h"

QApplication& GuiApplication() {
  if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return *existing;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication keeps referring to argc and argv for as long as it lives, so they are static.
  static int argc = 1;
  static char name[] = "drawlens-test";
  static char* argv[] = {name, nullptr};
  // Never destroyed: torn down at exit it would outlive Qt's own global caches.
  static QApplication* const application = new QApplication(argc, argv);
  return *application;
}

namespace {
AppState FreshState() {
  AppState state;
  state.History = EmbeddedHistory();
  state.TestedNumber = 1;
  // A clock that stands still gives each run the same time.
  state.Clock = [] { return TimeOfDay{12, 34, 56, 78}; };
  return state;
}
}  // namespace

// The members are initialised in the order they are declared, so the QApplication exists before
// the program is built on it. Start::Empty stops before views are installed or a window is opened.
GuiTestEnvironment::GuiTestEnvironment(Start start)
    : qt(GuiApplication()), state(FreshState()), app(state, Application::Mode::Headless) {
  if (start == Start::Empty) return;
  for (const ViewEntry& view : InstalledViews()) app.SetViewFactory(view.viewState, view.make);
  app.Open(std::make_unique<AnalyzerWindow>(app));
  app.ProcessPaints();
}

GuiTestEnvironment::~GuiTestEnvironment() = default;

Window& GuiTestEnvironment::Main() {
  return *app.MainWindow();
}
Window& GuiTestEnvironment::Top() {
  return *app.Top();
}

bool GuiTestEnvironment::Click(int buttonId) {
  Window& top = Top();
  if (!top.HasButton(buttonId)) return false;
  app.SetFocus(&top);
  top.Dispatch(Message{ButtonMessage(buttonId), {}});
  app.ProcessPaints();
  return true;
}

bool GuiTestEnvironment::Menu(int command) {
  return Menu(Top(), command);
}

bool GuiTestEnvironment::Menu(Window& window, int command) {
  const MenuItem* item = window.GetMenu().Find(command);
  // A disabled item is refused here, because a message sent directly would not pass through the
  // menu.
  if (item == nullptr || !item->enabled) return false;
  app.SetFocus(&window);
  window.Dispatch(Message{CommandMessage(command), {}});
  app.ProcessPaints();
  return true;
}

void GuiTestEnvironment::MouseDown(int x, int y) {
  Window& top = Top();
  app.SetFocus(&top);
  top.Dispatch(Message{WmLButtonDown, {x, y}});
  app.ProcessPaints();
}

void GuiTestEnvironment::Expose() {
  Top().InvalidateAll();
  app.ProcessPaints();
}

QRgb GuiTestEnvironment::Pixel(int x, int y) {
  const QImage& image = Top().Backing();
  const qreal ratio = image.devicePixelRatio();
  // The image may be denser than the logical size: at a ratio of 2, (10, 20) reads the pixel (20,
  // 40).
  return image.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}

Color GuiTestEnvironment::PixelColor(int x, int y) {
  return ColorOf(Pixel(x, y));
}
