// Drives the Tools dialogs through `drawlens render` as a script would.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

#include "tests/support/DialogRenderTest.h"

namespace {

using RenderDialogSteps = DialogRenderTest;

TEST_F(RenderDialogSteps, TypingTicketsShowsTheirCheckAndTheirMistakes) {
  const QString png = home_.FilePath("check.png");
  const Rendered run = Render({"menu 2001", "type 1 7 10 27 30", "key Tab", "type 3 31"}, png);
  ASSERT_EQ(run.status, 0) << run.errors.toStdString();
  const QJsonObject dialog = run.state["dialog"].toObject();
  EXPECT_EQ(dialog["name"].toString(), "CheckNumbers");
  EXPECT_EQ(dialog["caption"].toString(), "Check My Numbers");
  EXPECT_EQ(dialog["focus"].toString(), "ticket2");
  EXPECT_EQ(Widget(run.state, "ticket1")["status"].toString(), "complete");
  const QJsonObject second = Widget(run.state, "ticket2");
  EXPECT_EQ(second["text"].toString(), "3 31");
  EXPECT_EQ(second["status"].toString(), "invalid");
  EXPECT_EQ(second["description"].toString(), "31 is not one of 1..30");
  const QJsonObject tiers = Widget(run.state, "tiers");
  EXPECT_EQ(tiers["kind"].toString(), "table");
  EXPECT_EQ(tiers["columns"].toArray().last().toString(), "Ticket 1");
  EXPECT_EQ(tiers["rows"].toArray()[0].toArray()[1].toString(), "1 in 142,506");
  const QImage shown(png);
  ASSERT_FALSE(shown.isNull());
  EXPECT_NE(shown.size(), QSize(640, 440));
}

TEST_F(RenderDialogSteps, SetChoosesAWindowAndPressCloses) {
  Rendered run = Render({"menu 2002", "set window Past 25 Draws"});
  ASSERT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_EQ(Widget(run.state, "window")["value"].toString(), "Past 25 Draws");
  EXPECT_TRUE(Widget(run.state, "summary")["text"].toString().startsWith("Over the past 25 draws"));
  EXPECT_EQ(Widget(run.state, "numbers")["rows"].toArray().size(), 30);

  run = Render({"menu 2002", "press close"});
  ASSERT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_TRUE(run.state["dialog"].isNull());
  run = Render({"menu 2003", "key Escape"});
  EXPECT_TRUE(run.state["dialog"].isNull());
}

TEST_F(RenderDialogSteps, ARightClickInTheFrequencyAnalyzerTestsItsWindow) {
  const Rendered run = Render({"button 1000", "button 720", "context 300 200 2002"});
  ASSERT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_EQ(Widget(run.state, "window")["value"].toString(), "Past 25 Draws");
  const QJsonArray windows = run.state["windows"].toArray();
  ASSERT_EQ(windows.size(), 2);
  const QJsonArray popup = windows[1].toObject()["contextMenu"].toArray();
  // The view's own item first, then the picture items of every window.
  ASSERT_EQ(popup.size(), 5);
  EXPECT_EQ(popup[0].toObject()["text"].toString(), "Randomness Test...");
  EXPECT_EQ(popup[1].toObject()["text"].toString(), "Save Picture...");
  // Below the view the main window's Tools items are greyed.
  QJsonObject tools;
  for (const auto& bar : windows[0].toObject()["menu"].toArray())
    if (bar.toObject()["text"].toString() == "Tools") tools = bar.toObject();
  ASSERT_EQ(tools["items"].toArray().size(), 6);
  for (const auto& item : tools["items"].toArray())
    EXPECT_FALSE(item.toObject()["enabled"].toBool())
        << item.toObject()["text"].toString().toStdString();
}

TEST_F(RenderDialogSteps, TheGameDialogIsFilledInPreviewedAndCancelled) {
  // A first drawing after today: the preview starts with it, whatever day the test runs.
  const Rendered run =
      Render({"menu 1905", "set id lucky-day", "set name Lucky Day Lotto", "set numbers 5",
              "set of 45", "set drawings 2", "set first 2090-01-02", "set firstDrawing Evening",
              "set sun off", "set christmas on", "set dates 2090-07-04"});
  ASSERT_EQ(run.status, 0) << run.errors.toStdString();
  const QJsonObject dialog = run.state["dialog"].toObject();
  EXPECT_EQ(dialog["name"].toString(), "NewGame");
  EXPECT_EQ(dialog["caption"].toString(), "New Game");
  EXPECT_EQ(Widget(run.state, "first")["kind"].toString(), "date");
  EXPECT_EQ(Widget(run.state, "first")["value"].toString(), "2090-01-02");
  EXPECT_EQ(Widget(run.state, "drawing2")["text"].toString(), "Evening");
  EXPECT_FALSE(Widget(run.state, "sun")["checked"].toBool());
  EXPECT_TRUE(Widget(run.state, "christmas")["checked"].toBool());
  EXPECT_EQ(Widget(run.state, "problem")["text"].toString(), "");
  EXPECT_TRUE(Widget(run.state, "ok")["enabled"].toBool());
  EXPECT_EQ(Widget(run.state, "preview")["text"].toString(),
            "Monday 2090-01-02, Evening\nTuesday 2090-01-03, Midday\nTuesday 2090-01-03, "
            "Evening\nWednesday 2090-01-04, Midday\nWednesday 2090-01-04, Evening");
  // Below it the Data popup's Game submenu lists the game in use, checked.
  QJsonObject data;
  for (const auto& bar : run.state["windows"].toArray()[0].toObject()["menu"].toArray())
    if (bar.toObject()["text"].toString() == "Data") data = bar.toObject();
  QJsonObject games;
  for (const auto& item : data["items"].toArray())
    if (item.toObject()["text"].toString() == "Game") games = item.toObject();
  EXPECT_EQ(games["text"].toString(), "Game");
  const QJsonObject first = games["items"].toArray()[0].toObject();
  EXPECT_EQ(first["text"].toString(), "Little Lotto");
  EXPECT_TRUE(first["checked"].toBool());

  Rendered cancelled = Render({"menu 1905", "set name Lucky", "cancel"});
  ASSERT_EQ(cancelled.status, 0) << cancelled.errors.toStdString();
  EXPECT_TRUE(cancelled.state["dialog"].isNull());
  // Edit Game opens the game in use, whose id stays.
  const Rendered edit = Render({"menu 1906"});
  ASSERT_EQ(edit.status, 0) << edit.errors.toStdString();
  EXPECT_EQ(Widget(edit.state, "shownId")["text"].toString(), "little-lotto");
  EXPECT_EQ(Widget(edit.state, "christmasUntil")["text"].toString(), "2052");
}

TEST_F(RenderDialogSteps, AStepTheDialogCannotTakeStopsTheRunAndSaysWhy) {
  const struct {
    QStringList steps;
    const char* message;
  } cases[] = {
      {{"type 1 2"}, "no dialog is open"},
      {{"menu 2002", "set colour red"}, "has no field or list \"colour\""},
      {{"menu 2002", "set window Past 7 Draws"}, "has no item \"Past 7 Draws\""},
      {{"menu 2003", "set seed 5"}, "\"seed\" is greyed"},
      {{"menu 2002", "press ok"}, "has no button \"ok\""},
      {{"menu 2002", "key Bogus"}, "is not a key"},
      {{"menu 2002", "button 1000"}, "press ok first"},
      {{"context 300 200 2002"},
       "right-click menu of \"Drawlens (sample history)\" has no item 2002"},
      {{"button 1003", "context 300 200 9"}, "has no item 9"},
      {{"button 1003", "context 700 200 2002"}, "outside the client area"},
      {{"menu 1905", "set name Lucky", "ok"}, "\"ok\" is greyed"},
      {{"menu 1905", "set mon maybe"}, "\"mon\" is a box to tick: on or off"},
      {{"menu 1905", "set first 2100-01-01"}, "\"first\" takes a date YYYY-MM-DD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const Rendered run = Render(c.steps);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.errors.contains(c.message)) << run.errors.toStdString();
    EXPECT_TRUE(run.state.isEmpty());
  }
}

}  // namespace
