#include "window/Application.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QTime>

#include "app/AnalyzerWindow.h"
#include "app/Commands.h"
#include "tests/window/LayerTestWindow.h"
#include "window/WindowFrame.h"

namespace {
using namespace Palette;

TEST(ApplicationStack, FirstWindowIsTheMainOneAndLaterOnesGoOnTop) {
  GuiTestEnvironment env{GuiTestEnvironment::Start::Empty};
  EXPECT_EQ(env.app.MainWindow(), nullptr);
  EXPECT_EQ(env.app.Top(), nullptr);
  Window& main = env.app.Open(std::make_unique<PaintWindow>(env.app, nullptr, "main"));
  Window& view = env.app.Open(std::make_unique<PaintWindow>(env.app, &main, "view"));
  EXPECT_EQ(env.app.MainWindow(), &main);
  EXPECT_EQ(env.app.Top(), &view);
  EXPECT_EQ(env.app.Stack(), (std::vector<Window*>{&main, &view}));
  EXPECT_TRUE(main.NeedsPaint());
  EXPECT_TRUE(view.NeedsPaint());
}

TEST(ApplicationStack, PaintsRunBottomToTop) {
  GuiTestEnvironment env{GuiTestEnvironment::Start::Empty};
  std::vector<std::string> order;
  auto main = std::make_unique<PaintWindow>(env.app, nullptr, "main");
  main->onPaint = [&](DeviceContext&) { order.push_back("main"); };
  Window& opened = env.app.Open(std::move(main));
  auto view = std::make_unique<PaintWindow>(env.app, &opened, "view");
  view->onPaint = [&](DeviceContext&) { order.push_back("view"); };
  env.app.Open(std::move(view));
  env.app.ProcessPaints();
  env.app.ProcessPaints();
  EXPECT_EQ(order, (std::vector<std::string>{"main", "view"}));
}

TEST(ApplicationClock, IsTheStatesClockWhenSetElseTheTimeOfDay) {
  GuiTestEnvironment env{GuiTestEnvironment::Start::Empty};
  const TimeOfDay fixed = env.app.Now();
  EXPECT_EQ(fixed.hours, 12);
  EXPECT_EQ(fixed.minutes, 34);
  EXPECT_EQ(fixed.seconds, 56);
  EXPECT_EQ(fixed.hundredths, 78);
  env.state.Clock = nullptr;
  const int before = QTime::currentTime().msecsSinceStartOfDay();
  const TimeOfDay now = env.app.Now();
  const int after = QTime::currentTime().msecsSinceStartOfDay();
  const int at = ((now.hours * 60 + now.minutes) * 60 + now.seconds) * 1000 + now.hundredths * 10;
  EXPECT_GE(at, before - 10);
  EXPECT_LE(at, after);
  EXPECT_LT(now.hundredths, 100);
}

TEST(ApplicationResources, PictureHasItsSizeAndViewFactoriesAreKeptByState) {
  GuiTestEnvironment env{GuiTestEnvironment::Start::Empty};
  EXPECT_EQ(env.app.Picture().size(), QSize(147, 139));
  EXPECT_EQ(env.app.SystemFontHeight(), 16);
  EXPECT_EQ(env.app.FactoryFor(6), nullptr);
  const ViewFactory factory = [](AnalyzerWindow&, const std::string&) {
    return std::unique_ptr<AnalyzerWindow>();
  };
  env.app.SetViewFactory(13, factory);
  EXPECT_EQ(env.app.FactoryFor(13), factory);
  EXPECT_EQ(env.app.FactoryFor(12), nullptr);
  EXPECT_EQ(env.app.FactoryFor(14), nullptr);
  EXPECT_EQ(env.app.FactoryFor(-1), nullptr);
}

TEST(ApplicationResources, TheIconAndThePictureAreMadeOnceAndSharedByEveryWindow) {
  GuiTestEnvironment first;
  GuiTestEnvironment second;
  EXPECT_EQ(first.app.Icon().cacheKey(), second.app.Icon().cacheKey());
  EXPECT_EQ(&first.app.Picture(), &second.app.Picture());
  ASSERT_TRUE(second.Click(Command::FirstViewButton));
  for (const Window* window : second.app.Stack())
    EXPECT_EQ(window->Frame()->windowIcon().cacheKey(), first.app.Icon().cacheKey())
        << window->Title();
}

TEST(InteractiveApplication, PaintsFromTheEventLoopWithoutBeingAsked) {
  QApplication& qt = GuiApplication();
  AppState state;
  AnalyzerApp app(state, Application::Mode::Interactive);
  auto made = std::make_unique<PaintWindow>(app, nullptr, "main");
  PaintWindow& window = *made;
  window.onPaint = [](DeviceContext& dc) { dc.FillRect(Rect{0, 0, 10, 10}, Red); };
  app.Open(std::move(made));
  EXPECT_EQ(PixelOf(window, 5, 5), LightGrey);
  qt.processEvents();
  EXPECT_EQ(PixelOf(window, 5, 5), Red);
  EXPECT_EQ(window.clips.size(), 1u);
  window.Invalidate(Rect{0, 0, 1, 1});
  window.Invalidate(Rect{2, 2, 3, 3});
  qt.processEvents();
  EXPECT_EQ(window.clips.size(), 2u);
  EXPECT_EQ(window.clips.back(), (Rect{0, 0, 3, 3}));
}

// Counts the paint events of a widget and unites their rectangles.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      area |= static_cast<QPaintEvent*>(event)->rect();
    }
    return false;
  }
  int paints = 0;
  QRect area;
};

TEST(InteractiveApplication, DirectRedrawReachesTheScreen) {
  QApplication& qt = GuiApplication();
  AppState state;
  AnalyzerApp app(state, Application::Mode::Interactive);
  Window& window = app.Open(std::make_unique<PaintWindow>(app, nullptr, "main"));
  qt.processEvents();
  PaintCounter counter;
  window.Frame()->Client()->installEventFilter(&counter);
  {
    std::unique_ptr<DeviceContext> dc = window.GetDC();
    dc->FillRect(Rect{0, 0, 10, 10}, Red);
  }
  qt.processEvents();
  EXPECT_GE(counter.paints, 1);
  EXPECT_TRUE(counter.area.contains(QRect(0, 0, 10, 10)));
  window.Frame()->Client()->removeEventFilter(&counter);
}

TEST(GuiTestEnvironment, StartsWithThePaintedMainWindow) {
  GuiTestEnvironment env;
  EXPECT_EQ(&env.Main(), &env.Top());
  EXPECT_EQ(env.Main().Title(), "Drawlens (sample history)");
  EXPECT_EQ(env.Main().Buttons().size(), 11u);
  EXPECT_FALSE(env.Main().NeedsPaint());
  EXPECT_EQ(env.state.TestedNumber, 1);
  EXPECT_FALSE(env.Click(4242));
  EXPECT_FALSE(env.Menu(4242));
}
}  // namespace
