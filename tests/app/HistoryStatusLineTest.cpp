#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include <filesystem>

#include "app/AnalyzerWindow.h"
#include "app/Commands.h"
#include "app/DrawingsWindow.h"
#include "app/HistoryStatusLine.h"
#include "store/EmbeddedHistory.h"
#include "store/SqliteDrawStore.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestGames.h"
#include "window/WindowFrame.h"

namespace {

TEST(HistoryState, SaysHowManyDrawingsTheLastAndTheNextDue) {
  EXPECT_EQ(HistoryStateText(EmbeddedHistory()),
            "364 drawings, the last Wednesday February 26, 1997; the next is due Friday "
            "February 28, 1997");
  const std::vector<Game> games = TestGames();
  const DrawHistory twiceDaily = TestHistoryOf(games[2], 3, 1);  // from 2016-01-01 Evening
  EXPECT_EQ(HistoryStateText(twiceDaily),
            "3 drawings, the last Saturday January 2, 2016, Evening; the next is due Sunday "
            "January 3, 2016, Midday");
  for (const Game& game : games) {
    SCOPED_TRACE(game.id);
    const DrawHistory history = TestHistoryOf(game, 1, 0);
    EXPECT_TRUE(HistoryStateText(history).starts_with("1 drawing, the last "))
        << HistoryStateText(history);
  }
}

TEST(HistoryState, TheMainWindowSaysItUnderItsPictureWhichStaysAsItWas) {
  GuiTestEnvironment env;
  WindowFrame* frame = env.Main().Frame();
  ASSERT_NE(frame, nullptr);
  auto* line = frame->findChild<QLabel*>("historyStatus");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text().toStdString(), HistoryStateText(env.state.History));
  EXPECT_EQ(env.Main().Title(), "Drawlens (sample history)");
  // As the frame's layout keeps it on screen: at the size of what it holds.
  frame->layout()->setSizeConstraint(QLayout::SetFixedSize);
  frame->layout()->activate();
  EXPECT_EQ(frame->Client()->size(), QSize(640, 440));
  EXPECT_GE(line->geometry().top(), frame->Client()->geometry().bottom());
  EXPECT_FALSE(frame->Client()->geometry().intersects(line->geometry()));
  EXPECT_EQ(env.Main().GrabClient().size(), QSize(640, 440));
  // A longer line (a game drawn twice a day) wraps rather than widening the frame.
  line->setText(QString(12, ' ').prepend(line->text()).repeated(2));
  frame->layout()->activate();
  EXPECT_EQ(frame->width(), 640);
  EXPECT_GE(line->geometry().top(), frame->Client()->geometry().bottom());
}

TEST(HistoryState, FollowsAChangeMadeInTheDrawingsWindow) {
  ScratchDir dir;
  GuiTestEnvironment env;
  auto made = SqliteDrawStore::Create((dir / "h.sqlite").string(), EmbeddedHistory());
  ASSERT_TRUE(made.store) << made.error;
  env.state.Store = made.store.get();
  ASSERT_TRUE(env.Menu(Command::ShowDrawings));
  auto* window = dynamic_cast<DrawingsWindow*>(env.app.OpenDialogWidget());
  ASSERT_NE(window, nullptr);
  window->findChild<QPushButton*>("removeLast")->click();
  window->findChild<QPushButton*>("removeConfirm")->click();
  const auto* line = env.Main().Frame()->findChild<QLabel*>("historyStatus");
  EXPECT_EQ(line->text(),
            "363 drawings, the last Monday February 24, 1997; the next is due Wednesday "
            "February 26, 1997");
  env.state.Store = nullptr;
}

}  // namespace
