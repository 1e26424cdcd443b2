/*
 * Tests the window stack, message routing, frames and painting of the application in a headless
 * environment. In the first group, handlers append "title:what" to one shared list, so a single
 * comparison checks which window ran a handler and in what order. The second group sets a paint
 * callback, invalidates rectangles and compares pixels or recorded texts. Painting, and the
 * destruction of a window closed by its own handler, wait until ProcessPaints is called.
 */
#include "window/Window.h"

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "tests/window/LayerTestWindow.h"
#include "window/Primitives.h"
#include "window/WindowFrame.h"

namespace {
using namespace Palette;

// The handlers capture nothing, so they report through this global. The Windows fixture empties it
// before each test.
std::vector<std::string> handled;

// A window type with a few handlers that note what ran where.
class RoutingWindow : public PaintWindow {
 public:
  using PaintWindow::PaintWindow;
  const HandlerTable& Handlers() const override { return Table; }

  static void Note(Window& window, const std::string& what) {
    handled.push_back(window.Title() + ":" + what);
  }
  // The order of declaration matters: the rows use Note and the table uses the rows, and a static
  // member's initializer sees only what is declared above it.
  static inline const HandlerRow Rows[] = {
      {CommandMessage(11116), [](Window& w, const Message&) { Note(w, "11116"); }},
      {ButtonMessage(1013), [](Window& w, const Message&) { Note(w, "1013"); }},
      {WmLButtonDown,
       [](Window& w, const Message& m) {
         Note(w, "press " + std::to_string(m.point.x) + "," + std::to_string(m.point.y));
       }},
      {WmDestroy, [](Window& w, const Message&) { Note(w, "destroy"); }},
  };
  static inline const HandlerTable Table{Rows};
};

// A view type that adds one command of its own and closes itself on 1013.
class RoutingView : public RoutingWindow {
 public:
  // The flag may be null; otherwise it must outlive the window, because the destructor writes to
  // it.
  RoutingView(Application& app, Window* parent, std::string title, bool* destroyed)
      : RoutingWindow(app, parent, std::move(title)), destroyed_(destroyed) {}
  ~RoutingView() override {
    if (destroyed_ != nullptr) *destroyed_ = true;
  }
  const HandlerTable& Handlers() const override { return ViewTable; }

  // The 1013 row here takes precedence over the one in RoutingWindow, which would note "1013".
  // Command 11116 has no row and is found in the base table.
  static inline const HandlerRow ViewRows[] = {
      {CommandMessage(11117), [](Window& w, const Message&) { Note(w, "11117"); }},
      {ButtonMessage(1013),
       [](Window& w, const Message&) {
         // Close runs the WmDestroy handler before it returns, so "destroy" is noted ahead of
         // "closed".
         w.Host().Close(w);
         // Still alive after closing itself: its destruction waits.
         Note(w, "closed");
       }},
  };
  static inline const HandlerTable ViewTable{ViewRows, &RoutingWindow::Table};

 private:
  bool* destroyed_;
};

class Windows : public ::testing::Test {
 protected:
  Windows() { handled.clear(); }

  RoutingWindow& OpenMain() {
    return static_cast<RoutingWindow&>(
        env.app.Open(std::make_unique<RoutingWindow>(env.app, nullptr, "main")));
  }
  // The cast relies on Open returning the very window it was given.
  RoutingView& OpenView(Window& parent, std::string title, bool* destroyed = nullptr) {
    return static_cast<RoutingView&>(
        env.app.Open(std::make_unique<RoutingView>(env.app, &parent, std::move(title), destroyed)));
  }

  // Starting empty leaves the stack to the windows a test opens, so its exact contents can be
  // compared.
  GuiTestEnvironment env{GuiTestEnvironment::Start::Empty};
};

TEST_F(Windows, SentCommandRunsInTheFocusWindowOrItsNearestParentWithAHandler) {
  RoutingWindow& main = OpenMain();
  RoutingView& view = OpenView(main, "view");
  // The parents form the chain second, view, main, and each newly opened window takes the focus.
  RoutingView& second = OpenView(view, "second");
  EXPECT_EQ(env.app.Focus(), &second);

  env.app.SendCommand(11117);
  env.app.SendCommand(11116);
  env.app.SetFocus(&main);
  env.app.SendCommand(11117);  // the main window has no handler and no parent
  env.app.SendCommand(11116);
  // Four commands leave three notes. "second" answers 11117 from its own rows and 11116 from its
  // inherited ones, so no parent is asked; with the focus on main, 11117 is dropped and 11116 runs
  // there.
  EXPECT_EQ(handled, (std::vector<std::string>{"second:11117", "second:11116", "main:11116"}));
}

// Qt's styles decode a standard icon's files on every request; each frame's
// menu bar asks for one, and every frame gets the same.
TEST_F(Windows, EveryFrameSharesTheStandardIconsOfItsMenuBar) {
  RoutingWindow& main = OpenMain();
  RoutingView& view = OpenView(main, "view");
  // Equal cache keys mean that two icons share the same data. A missing button gives 0, which the
  // first expectation rejects, so two missing buttons cannot pass as a match.
  const auto extension = [](const Window& window) {
    const auto* button = window.Frame()->MenuBar()->findChild<QToolButton*>();
    return button != nullptr ? button->icon().cacheKey() : 0;
  };
  EXPECT_NE(extension(main), 0);
  EXPECT_EQ(extension(view), extension(main));
  QStyle* style = QApplication::style();
  // Two separate requests to the style itself also give one shared icon, so the sharing is not
  // limited to menu bars.
  EXPECT_EQ(style->standardIcon(QStyle::SP_MessageBoxWarning).cacheKey(),
            style->standardIcon(QStyle::SP_MessageBoxWarning).cacheKey());
}

TEST_F(Windows, InputGivesTheFocusToItsWindow) {
  RoutingWindow& main = OpenMain();
  main.AddButton(1013, "Exit", 10, 10, 50, 20);
  // The view opens last and takes the focus, so the click below has to move it back to main.
  OpenView(main, "view");
  ASSERT_NE(main.Frame(), nullptr);
  main.Frame()->Button(1013)->click();
  EXPECT_EQ(env.app.Focus(), &main);
  EXPECT_EQ(handled, (std::vector<std::string>{"main:1013"}));
}

TEST_F(Windows, MousePressOnTheClientBecomesALeftButtonMessage) {
  RoutingWindow& main = OpenMain();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(120, 34), QPointF(120, 34), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers before it returns, so the event can live on the stack and its note is
  // already in the list.
  QCoreApplication::sendEvent(main.Frame()->Client(), &press);
  QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QCoreApplication::sendEvent(main.Frame()->Client(), &right);
  // The right press leaves no note.
  EXPECT_EQ(handled, (std::vector<std::string>{"main:press 120,34"}));
}

TEST_F(Windows, ClosingFromItsOwnHandlerDefersDestruction) {
  RoutingWindow& main = OpenMain();
  bool destroyed = false;
  RoutingView& view = OpenView(main, "view", &destroyed);
  // Dispatch calls the handler directly, and the handler closes the window it runs in. The
  // reference stays valid until ProcessPaints below.
  view.Dispatch(Message{ButtonMessage(1013), {}});
  EXPECT_EQ(handled, (std::vector<std::string>{"view:destroy", "view:closed"}));
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(env.app.Top(), &main);
  EXPECT_EQ(env.app.Focus(), &main);
  EXPECT_FALSE(env.app.QuitRequested());
  env.app.ProcessPaints();
  EXPECT_TRUE(destroyed);
}

TEST_F(Windows, ClosingAWindowClosesTheWindowsAboveItTopFirst) {
  RoutingWindow& main = OpenMain();
  bool viewGone = false;
  bool secondGone = false;
  RoutingView& view = OpenView(main, "view", &viewGone);
  // The stack is now main, view, second; closing the middle one must take "second" with it and
  // leave main.
  OpenView(view, "second", &secondGone);
  env.app.Close(view);
  EXPECT_EQ(handled, (std::vector<std::string>{"second:destroy", "view:destroy"}));
  EXPECT_EQ(env.app.Stack(), (std::vector<Window*>{&main}));
  // Frees the closed windows without running any paints.
  env.app.DestroyClosed();
  EXPECT_TRUE(viewGone);
  EXPECT_TRUE(secondGone);
}

TEST_F(Windows, ClosingTheMainWindowEndsTheProgram) {
  RoutingWindow& main = OpenMain();
  OpenView(main, "view");
  env.app.Close(main);
  EXPECT_TRUE(env.app.QuitRequested());
  EXPECT_TRUE(env.app.Stack().empty());
  EXPECT_EQ(env.app.Top(), nullptr);
}

TEST_F(Windows, OnlyTheMainWindowsFrameCloses) {
  RoutingWindow& main = OpenMain();
  RoutingView& view = OpenView(main, "view");
  // The view's frame ignores the request, and the window stays on top of the stack.
  view.Frame()->close();
  EXPECT_EQ(env.app.Top(), &view);
  EXPECT_FALSE(env.app.QuitRequested());
  main.Frame()->close();
  EXPECT_TRUE(env.app.QuitRequested());
  // Closing main's frame closes the view first, as the order of the notes shows.
  EXPECT_EQ(handled, (std::vector<std::string>{"view:destroy", "main:destroy"}));
}

TEST_F(Windows, ViewFrameHasACaptionOnlyAndLiesOverTheMainWindow) {
  RoutingWindow& main = OpenMain();
  RoutingView& view = OpenView(main, "Patterns");
  const Qt::WindowFlags flags = view.Frame()->windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_TRUE(main.Frame()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_EQ(view.Frame()->windowTitle(), QStringLiteral("Patterns"));
  EXPECT_EQ(view.Frame()->pos(), main.Frame()->pos());
  EXPECT_EQ(view.Frame()->Client()->size(), QSize(640, 440));
}

class Invalidation : public LayerTest {};

TEST_F(Invalidation, PaintsOnlyTheInvalidRectangleAndNeverErases) {
  Clear(Red);
  window.onPaint = [](DeviceContext& dc) { dc.FillRect(Window::ClientRect, Blue); };
  window.Invalidate(Rect{10, 20, 30, 25});
  // The two rectangles merge into their bounding box, {10, 20, 50, 25}. It includes the columns
  // from 30 to 39, which neither call named.
  window.Invalidate(Rect{40, 20, 50, 22});
  EXPECT_TRUE(window.NeedsPaint());
  EXPECT_EQ(At(10, 20), Red);  // headless: nothing paints before ProcessPaints
  env.app.ProcessPaints();
  EXPECT_FALSE(window.NeedsPaint());
  EXPECT_EQ(window.clips.back(), (Rect{10, 20, 50, 25}));
  // Right and bottom edges are exclusive: 40 by 5 gives 200 blue pixels. The callback fills the
  // whole client, so the clip alone keeps the rest red.
  EXPECT_EQ(PixelsOf(Blue), PointsIn({{10, 20, 50, 25}}));
  EXPECT_EQ(PixelsOf(Red).size(), 640u * 440u - 40u * 5u);
}

TEST_F(Invalidation, TextsListWhatThePaintsAndDirectDrawingLeftShowing) {
  window.onPaint = [](DeviceContext& dc) {
    dc.TextOut(5, 5, "paint");
    dc.TextOut(5, 420, "below");
  };
  window.InvalidateAll();
  env.app.ProcessPaints();
  Draw([](DeviceContext& dc) { dc.TextOut(5, 30, "direct"); });
  const auto listed = [this] {
    std::vector<std::string> texts;
    for (const TextRecord& record : window.Texts()) texts.push_back(record.text);
    return texts;
  };
  EXPECT_EQ(listed(), (std::vector<std::string>{"paint", "below", "direct"}));
  // The paint draws "paint" over itself; "below" lies outside the clip and stays as it was.
  window.Invalidate(Rect{3, 3, 637, 394});
  env.app.ProcessPaints();
  // A repainted text moves to the end of the list, while texts the paint did not touch keep their
  // order.
  EXPECT_EQ(listed(), (std::vector<std::string>{"below", "direct", "paint"}));
  // However often it repaints, the list holds what the image shows.
  for (int i = 0; i < 100; ++i) {
    window.InvalidateAll();
    env.app.ProcessPaints();
  }
  // Each full repaint replaces "paint" and "below" in drawing order and leaves "direct" in front,
  // so the list stays at three entries.
  EXPECT_EQ(listed(), (std::vector<std::string>{"direct", "paint", "below"}));
}

TEST_F(Invalidation, DirectContextTakenDuringThePaintCoversTheWholeClient) {
  Clear(Red);
  window.onPaint = [this](DeviceContext& dc) {
    dc.FillRect(Window::ClientRect, Blue);
    {
      std::unique_ptr<DeviceContext> direct = window.GetDC();
      // This square lies wholly outside the paint's clip, yet all 100 of its pixels appear.
      direct->FillRect(Rect{100, 100, 110, 110}, Green);
    }
    // The paint's own clip still holds after the direct context is gone.
    dc.FillRect(Rect{0, 0, 5, 5}, Yellow);
    DrawLine(dc, 0, 12, 30, 12, PenStyle::Solid, 1, Yellow);
  };
  window.Invalidate(Rect{0, 10, 20, 20});
  env.app.ProcessPaints();
  EXPECT_EQ(PixelsOf(Green).size(), 100u);
  // The yellow square lies above the clip and vanishes. The line is cut at x = 20, leaving 20
  // pixels of row 12.
  EXPECT_EQ(PixelsOf(Yellow), PointsIn({{0, 12, 20, 13}}));
  // The clip holds 20 by 10 pixels, less the 20 under the line: 180 stay blue.
  EXPECT_EQ(PixelsOf(Blue).size(), 20u * 10u - 20u);
}

TEST_F(Invalidation, PaintThatInvalidatesAgainRunsOnceMore) {
  int paints = 0;
  window.onPaint = [&](DeviceContext&) {
    // Only the first paint invalidates, so one ProcessPaints call runs two paints and then
    // settles. The second is clipped to the new rectangle alone.
    if (++paints == 1) window.Invalidate(Rect{0, 0, 1, 1});
  };
  window.InvalidateAll();
  env.app.ProcessPaints();
  EXPECT_EQ(paints, 2);
  EXPECT_EQ(window.clips.back(), (Rect{0, 0, 1, 1}));
}

TEST_F(Invalidation, GrabbedClientShowsTheImageWithTheButtonsOverIt) {
  Clear(Red);
  window.AddButton(7, "Exit", 100, 100, 80, 30);
  ASSERT_NE(window.Frame()->Button(7), nullptr);
  EXPECT_EQ(window.Frame()->Button(7)->geometry(), QRect(100, 100, 80, 30));
  const QImage shown = window.GrabClient();
  const qreal ratio = shown.devicePixelRatio();
  EXPECT_EQ(shown.size() / ratio, QSize(640, 440));
  const auto at = [&](int x, int y) { return PixelAt(shown, x, y); };
  EXPECT_EQ(at(50, 50), Red);
  // The last pixel diagonally outside the button's corner still shows the image.
  EXPECT_EQ(at(99, 99), Red);
  // Counts how many of the button's 80 by 30 pixels let the red background through.
  int red = 0;
  for (int y = 100; y < 130; ++y)
    for (int x = 100; x < 180; ++x) red += at(x, y) == Red ? 1 : 0;
  EXPECT_LT(red, 10);  // at most the rounded corners of the button
}
}  // namespace
