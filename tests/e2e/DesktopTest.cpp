// Drives the real program in a real X server with real mouse events and reads
// the screen back, as a person at the desktop would see it.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "tests/e2e/DesktopFixture.h"
#include "tests/support/ChartColumns.h"

namespace {

using namespace e2e;

// QRgb is 0xAARRGGBB. Pixels of an RGB32 image read back with alpha FF, so the constants need it
// to compare equal.
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Purple = 0xFF7F007F;
constexpr QRgb LightGrey = 0xFFC0C0C0;

TEST_F(DesktopTest, FrequencyAnalysesShowsItsChartAndExitReturnsToTheMainWindow) {
  QProcess* program = nullptr;
  StartAndFindMain(program);

  ClickClient(124, 277);  // "Frequency Analyses"
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Frequency Analyzer"); }));
  // Waits for the view to be painted, because the bars below are read from a single screenshot
  // that is not retried.
  ASSERT_TRUE(WaitUntil([&] { return ScreenPixel(1, 200) == Red; })) << "no red frame";
  // Every bar starts on the base line in purple (the shortest is one pixel).
  const QImage screen = Screenshot();
  // One screenshot serves all 30 bars; ScreenPixel would capture the whole screen again for each
  // of them.
  for (int n = 1; n <= 30; ++n)
    EXPECT_EQ(screen.pixel(origin_.x + BarX(n), origin_.y + 355), Purple) << "bar " << n;
  // Compares the upper 394 rows of the 440-row view. The Exit button clicked next lies below them,
  // at y = 415.
  EXPECT_TRUE(ScreenShows(Rendered({"button 1000"}), 0, 0, 640, 394));

  ClickClient(579, 415);  // "Exit"
  ASSERT_TRUE(WaitUntil([&] { return !WindowShown("Frequency Analyzer"); }));
  EXPECT_TRUE(WaitUntil([&] { return FindMainClient(Screenshot()).has_value(); }));
  // Exit must close the view alone; the main window's picture is back and the process goes on.
  EXPECT_EQ(program->state(), QProcess::Running);
}

TEST_F(DesktopTest, NumberUpChangesTheTestedNumberOfTheRegressionAnalyzer) {
  QProcess* program = nullptr;
  StartAndFindMain(program);

  ClickClient(144, 312);  // "Regression Analyses"
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Regression Analyzer"); }));
  // This strip at the top right shows the tested number. Waiting for its first state makes sure
  // that the click below meets a finished view.
  ASSERT_TRUE(ScreenShows(Rendered({"button 1001"}), 480, 0, 160, 20));
  ClickClient(319, 415);  // "Number UP"
  EXPECT_TRUE(ScreenShows(Rendered({"button 1001", "button 1016"}), 480, 0, 160, 20))
      << "the tested number did not become 2";
  // Checks the rest of the view too, since the chart has to follow the number.
  EXPECT_TRUE(ScreenShows(Rendered({"button 1001", "button 1016"}), 0, 0, 640, 394));
}

TEST_F(DesktopTest, ClickingANumberOfTheDataEntryGridSelectsIt) {
  QProcess* program = nullptr;
  StartAndFindMain(program);

  ClickClient(453, 382);  // "Enter New or Change Old Data"
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Enter New or Change Old Data - Select Date"); }));
  ClickClient(473, 340);  // "Enter/Change Data"
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Enter New Data"); }));
  // The most recent draw is 1, 7, 10, 27, 30; clicking 27 takes it out of the entry.
  const int column = (27 - 1) / 7, row = (27 - 1) % 7;
  // The grid fills downwards, seven numbers to a column: 27 has column 3 and row 5, so the pixel
  // read is (203, 355) and the click goes to (215, 353). Red marks a selected number, and the wait
  // proves that 27 starts out selected.
  ASSERT_TRUE(WaitUntil([&] { return ScreenPixel(41 * column + 80, 39 * row + 160) == Red; }));
  ClickClient(41 * column + 92, 39 * row + 158);
  EXPECT_TRUE(
      WaitUntil([&] { return ScreenPixel(41 * column + 80, 39 * row + 160) == LightGrey; }));
  // The renderer replays the same path, with the click given in the same client coordinates, here
  // "click 215 353".
  EXPECT_TRUE(
      ScreenShows(Rendered({"button 1006", "button 1020",
                            QString("click %1 %2").arg(41 * column + 92).arg(39 * row + 158)}),
                  0, 0, 350, 440));

  // Leaves by the button that discards the entry, then closes the select-date view, to show that
  // the way back leads to the main window.
  ClickClient(492, 396);  // "Exit without Saving"
  ASSERT_TRUE(WaitUntil([&] { return !WindowShown("Enter New Data"); }));
  ClickClient(473, 400);  // "Exit" of the select-date view
  ASSERT_TRUE(
      WaitUntil([&] { return !WindowShown("Enter New or Change Old Data - Select Date"); }));
  EXPECT_TRUE(WaitUntil([&] { return FindMainClient(Screenshot()).has_value(); }));
}

TEST_F(DesktopTest, ADrawEnteredIsStillThereAfterARestartAndTheChartReachesIt) {
  QProcess* program = nullptr;
  StartAndFindMain(program);

  ClickClient(453, 382);  // "Enter New or Change Old Data"
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Enter New or Change Old Data - Select Date"); }));
  // One step past the newest draw, 1997-02-26, opens an empty entry for 1997-02-28, the date
  // expected in the export below.
  ClickClient(235, 330);  // "1 Draw Ahead": the drawing after the last one
  ClickClient(473, 340);  // "Enter/Change Data"
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Enter New Data"); }));
  // Waits for each number to turn red before the next click. For 15 the column is 2 and the row 0,
  // so the click goes to (174, 158) and the pixel read is (162, 160).
  for (int n : {3, 8, 15, 27, 30}) {
    const int column = (n - 1) / 7, row = (n - 1) % 7;
    ClickClient(41 * column + 92, 39 * row + 158);
    ASSERT_TRUE(WaitUntil([&] { return ScreenPixel(41 * column + 80, 39 * row + 160) == Red; }))
        << "number " << n << " was not selected";
  }
  ClickClient(492, 180);  // "Save New Data and Exit"
  ASSERT_TRUE(WaitUntil([&] { return !WindowShown("Enter New Data"); }))
      << "the draw was not saved";
  ClickClient(473, 400);  // "Exit" of the select-date view
  ASSERT_TRUE(
      WaitUntil([&] { return !WindowShown("Enter New or Change Old Data - Select Date"); }));
  ClickClient(319, 295);  // "Exit Program"
  // The program must be gone before the restart, because a second copy ends at once while the
  // first one runs.
  ASSERT_TRUE(program->waitForFinished(10000));
  ASSERT_EQ(program->exitCode(), 0);

  QByteArray exported;
  // The export runs with the same scratch home, so it reads what the program wrote to disk and not
  // what it held in memory.
  ASSERT_EQ(Run(DRAWLENS_BINARY, {"export"}, &exported), 0);
  EXPECT_TRUE(exported.endsWith("1997-02-28,3,8,15,27,30\n")) << exported.right(80).constData();

  // With a drawing of the user's the history is no longer the sample.
  StartAndFindMain(program, "Drawlens");
  ClickClient(204, 417);  // "Frequency Chart"
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Frequency Chart - Select Date"); }));
  ClickClient(473, 340);  // "View Chart", on the newest draw
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Frequency Chart"); }));
  // The renderer reads the saved draw from the same home, so its picture ends with that draw as
  // well.
  EXPECT_TRUE(ScreenShows(Rendered({"button 1004", "button 1020"}), 0, 0, 640, 394))
      << "the chart does not end with the saved draw";
}

TEST_F(DesktopTest, ARightClickOnTheFrequencyAnalyzerOpensTheRandomnessTestAndLeavesTheChartAlone) {
  QProcess* program = nullptr;
  StartAndFindMain(program);
  ClickClient(124, 277);  // "Frequency Analyses"
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Frequency Analyzer"); }));
  // Fixes the chart before the popup opens; the same comparison at the end shows that the right
  // click changed nothing.
  ASSERT_TRUE(ScreenShows(Rendered({"button 1000"}), 0, 0, 640, 394));

  // A popup has no title to search for, so it is detected as one more window of the process. The
  // count has to be taken before the click.
  const int windows = WindowsShown(*program);
  ClickClient(300, 200, 3);
  ASSERT_TRUE(WaitUntil([&] { return WindowsShown(*program) > windows; })) << "no popup";
  // The popup's one item, by the keyboard.
  Keys({"Down", "Return"});
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Randomness Test"); })) << "no dialog";
  // Closes the dialog with the keyboard, so that no click can reach the chart below.
  Keys({"Escape"});
  ASSERT_TRUE(WaitUntil([&] { return !WindowShown("Randomness Test"); })) << "still open";
  EXPECT_TRUE(ScreenShows(Rendered({"button 1000"}), 0, 0, 640, 394));
  EXPECT_EQ(program->state(), QProcess::Running);
}

TEST_F(DesktopTest, TabAndEnterPressAButtonAndEscLeavesTheView) {
  QProcess* program = nullptr;
  StartAndFindMain(program);

  // Each Tab moves the focus on by one button, and Return presses the one that has it.
  Keys({"Tab", "Tab", "Return"});  // the second button, "Regression Analyses"
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Regression Analyzer"); }));
  EXPECT_TRUE(ScreenShows(Rendered({"button 1001"}), 0, 0, 640, 394));
  // In this view the Up key has to do the same as the Number UP button, which the renderer replays
  // as button 1016.
  Keys({"Up"});
  EXPECT_TRUE(ScreenShows(Rendered({"button 1001", "button 1016"}), 0, 0, 640, 394))
      << "Up did not raise the tested number";
  Keys({"Escape"});
  ASSERT_TRUE(WaitUntil([&] { return !WindowShown("Regression Analyzer"); }));
  EXPECT_TRUE(WaitUntil([&] { return FindMainClient(Screenshot()).has_value(); }));
}

TEST_F(DesktopTest, F1ShowsTheHelpAndEscClosesIt) {
  QProcess* program = nullptr;
  StartAndFindMain(program);

  // Sent without a click beforehand, so the main window must already have the keyboard after the
  // start.
  Keys({"F1"});
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Frequency Analyses Help"); }));
  Keys({"Escape"});
  ASSERT_TRUE(WaitUntil([&] { return !WindowShown("Frequency Analyses Help"); }));
  EXPECT_EQ(program->state(), QProcess::Running);
}

TEST_F(DesktopTest, AltAndALetterOpenAMenuAndEscGivesTheKeysBackToTheWindow) {
  QProcess* program = nullptr;
  StartAndFindMain(program);

  Keys({"alt+h", "Return"});  // the Help popup, on its first item
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Frequency Analyses Help"); }))
      << "Alt+H did not open the Help popup";
  Keys({"Escape"});
  ASSERT_TRUE(WaitUntil([&] { return !WindowShown("Frequency Analyses Help"); }));

  // Esc closes a popup and leaves the menu bar: the next key is the view's again.
  ClickClient(144, 312);  // "Regression Analyses"
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Regression Analyzer"); }));
  // Waits for the first tested number, so that a change seen later comes from the Up key.
  ASSERT_TRUE(ScreenShows(Rendered({"button 1001"}), 480, 0, 160, 20));
  // Taken before Alt+N, since the popup is recognised by the higher count alone.
  const int windows = WindowsShown(*program);
  Keys({"alt+n"});
  ASSERT_TRUE(WaitUntil([&] { return WindowsShown(*program) > windows; })) << "no popup";
  // Both keys go in one call, 150 ms apart, with no click between them that could give the view
  // its focus back. If the menu bar kept the keyboard, the tested number would not change.
  Keys({"Escape", "Up"});
  EXPECT_TRUE(ScreenShows(Rendered({"button 1001", "button 1016"}), 480, 0, 160, 20))
      << "Up after Esc did not reach the view";
}

TEST_F(DesktopTest, CtrlCCopiesThePictureOfTheView) {
  QProcess* program = nullptr;
  StartAndFindMain(program);
  // Creates the test's own Qt application on the same server before anything is copied.
  QClipboard* clipboard = ClipboardReader().clipboard();

  ClickClient(184, 382);  // "'OVERDUE' Chart"
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("'OVERDUE' Chart"); }));
  const QImage expected = Rendered({"button 1003"});
  // Makes sure the view is fully painted before it is copied.
  ASSERT_TRUE(ScreenShows(expected, 0, 0, 640, 394));
  Keys({"ctrl+c"});
  QImage copied;
  // On X11 the copying program hands over the data when asked, through events. WaitUntil does not
  // process any, so the condition does, and the program must still be running.
  EXPECT_TRUE(WaitUntil([&] {
    QCoreApplication::processEvents();
    copied = clipboard->image().convertToFormat(QImage::Format_RGB32);
    // The copy covers the whole view, 440 rows with the buttons, not just the 394 compared on the
    // screen. A null image has another size, so the wait goes on.
    return copied.size() == QSize(640, 440);
  })) << "nothing was copied";
  EXPECT_EQ(copied, expected);
}

TEST_F(DesktopTest, ASecondCopyEndsAtOnceAndExitProgramEndsTheFirst) {
  QProcess* first = nullptr;
  StartAndFindMain(first);

  // Both copies get the same environment, and so the same home, runtime directory and display.
  QProcess& second = StartProgram();
  ASSERT_TRUE(second.waitForFinished(10000)) << "the second copy did not end";
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  // The whole output is compared, so any further line on standard error would fail the test.
  EXPECT_EQ(second.readAllStandardError(),
            "drawlens: Drawlens is already running; its window is brought to the front.\n");
  // The first copy must survive the second one's start, with its main window still visible.
  EXPECT_EQ(first->state(), QProcess::Running);
  EXPECT_TRUE(WindowShown(kMainTitle));

  // Ending by the program's own button must give a normal exit with code 0; TearDown would
  // otherwise kill the process.
  ClickClient(319, 295);  // "Exit Program"
  ASSERT_TRUE(first->waitForFinished(10000)) << "the program did not end";
  EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(first->exitCode(), 0);
}

}  // namespace
