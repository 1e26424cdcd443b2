// The New and Edit Game dialog as the user fills it in: what it says is
// wrong, the game it gives back and the drawings it previews.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <functional>
#include <string>
#include <vector>

#include "app/GameDialog.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/TestGames.h"

namespace {

constexpr CivilDate Today{2026, 12, 23};  // a Wednesday

template <typename Widget>
Widget& Field(GameDialog& dialog, const char* name) {
  Widget* widget = dialog.findChild<Widget*>(name);
  EXPECT_NE(widget, nullptr) << name;
  return *widget;
}

QLineEdit& Text(GameDialog& d, const char* name) {
  return Field<QLineEdit>(d, name);
}
QSpinBox& Number(GameDialog& d, const char* name) {
  return Field<QSpinBox>(d, name);
}
QCheckBox& Box(GameDialog& d, const char* name) {
  return Field<QCheckBox>(d, name);
}
QComboBox& Choice(GameDialog& d, const char* name) {
  return Field<QComboBox>(d, name);
}
void SetFirst(GameDialog& d, int year, int month, int day) {
  Field<QDateEdit>(d, "first").setDate(QDate(year, month, day));
}
QString Problem(GameDialog& d) {
  return Field<QLabel>(d, "problem").text();
}
bool OkEnabled(GameDialog& d) {
  return Field<QPushButton>(d, "ok").isEnabled();
}

// A new game the user has filled in rightly: five of 45, drawn every day from
// New Year's Day 2024.
void FillValid(GameDialog& d) {
  Text(d, "id").setText("lucky-day");
  Text(d, "name").setText("Lucky Day Lotto");
  Number(d, "numbers").setValue(5);
  Number(d, "of").setValue(45);
  for (const char* day : {"mon", "tue", "wed", "thu", "fri", "sat", "sun"})
    Box(d, day).setChecked(true);
  SetFirst(d, 2024, 1, 1);
}

class GameDialogTest : public ::testing::Test {
 protected:
  QApplication& qt = GuiApplication();
};

TEST_F(GameDialogTest, EachWrongFieldIsNamedBesideAGreyedOk) {
  struct Case {
    const char* what;
    std::function<void(GameDialog&)> spoil;
    QString says;
  };
  const Case cases[] = {
      {"no id", [](GameDialog& d) { Text(d, "id").clear(); },
       "The game needs an id (such as lucky-day-lotto)."},
      {"an id with capitals and blanks", [](GameDialog& d) { Text(d, "id").setText("Lucky Day"); },
       "The id \"Lucky Day\" may hold only small letters a..z, digits and '-'."},
      {"another game's id", [](GameDialog& d) { Text(d, "id").setText("little-lotto"); },
       "The id \"little-lotto\" is another game's."},
      {"no name", [](GameDialog& d) { Text(d, "name").setText("  "); }, "The game needs a name."},
      {"too few numbers to draw from",
       [](GameDialog& d) {
         Number(d, "numbers").setValue(7);
         Number(d, "of").setValue(11);
       },
       "The numbers are drawn from 1..12 up to 1..70, not 1..11."},
      {"a bonus pool of one",
       [](GameDialog& d) {
         Choice(d, "bonus").setCurrentText("1 of its own pool");
         Number(d, "bonusOf").setValue(1);
       },
       "The bonus numbers are drawn from 1..2 up to 1..50, not 1..1."},
      {"no drawing day",
       [](GameDialog& d) {
         for (const char* day : {"mon", "tue", "wed", "thu", "fri", "sat", "sun"})
           Box(d, day).setChecked(false);
       },
       "Every period needs at least one drawing day of the week."},
      {"a first drawing on a day without one",
       [](GameDialog& d) {
         for (const char* day : {"tue", "wed", "thu", "fri", "sat", "sun"})
           Box(d, day).setChecked(false);
         SetFirst(d, 2024, 1, 2);
       },
       "The first drawing falls on a day the game is not drawn on."},
      {"a drawing without a name",
       [](GameDialog& d) {
         Number(d, "drawings").setValue(2);
         Text(d, "drawing2").clear();
       },
       "Every drawing of the day needs a name of at most 20 characters."},
      {"two drawings of one name",
       [](GameDialog& d) {
         Number(d, "drawings").setValue(2);
         Text(d, "drawing1").setText("Evening");
       },
       "Two drawings of the day are named \"Evening\"."},
      {"a Christmas year that is none",
       [](GameDialog& d) {
         Box(d, "christmas").setChecked(true);
         Text(d, "christmasUntil").setText("20x");
       },
       "The last year Christmas Day is skipped is a year 1900..2099, not \"20x\"."},
      {"a skipped date that does not exist",
       [](GameDialog& d) { Text(d, "dates").setText("2024-07-04, 2024-02-30"); },
       "\"2024-02-30\" is not a date YYYY-MM-DD."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameDialog dialog(std::nullopt, {"little-lotto"}, Today);
    FillValid(dialog);
    ASSERT_EQ(Problem(dialog), "");
    ASSERT_TRUE(OkEnabled(dialog));
    c.spoil(dialog);
    EXPECT_EQ(Problem(dialog), c.says);
    EXPECT_FALSE(OkEnabled(dialog));
    EXPECT_TRUE(dialog.Preview().isEmpty());
    EXPECT_EQ(Field<QLabel>(dialog, "preview").text(), "Shown once the game is right.");
  }
}

TEST_F(GameDialogTest, ATwiceDailyGameComesBackAsFilledInAndOkSavesIt) {
  std::vector<Game> saved;
  GameDialog dialog(std::nullopt, {"little-lotto"}, Today, [&](const Game& game) {
    saved.push_back(game);
    return std::optional<std::string>();
  });
  FillValid(dialog);
  Number(dialog, "drawings").setValue(2);
  Choice(dialog, "firstDrawing").setCurrentText("Evening");
  Box(dialog, "christmas").setChecked(true);
  Box(dialog, "newYear").setChecked(true);
  Text(dialog, "dates").setText("2024-07-04");

  Game expected;
  expected.id = "lucky-day";
  expected.name = "Lucky Day Lotto";
  expected.numbers = 5;
  expected.of = 45;
  expected.periods = {SchedulePeriod{{2024, 1, 1}, EveryDay, {"Midday", "Evening"}}};
  expected.first = {2024, 1, 1};
  expected.firstDrawing = 1;
  expected.skipped = SkippedDays{true, 0, true, {{2024, 7, 4}}};
  EXPECT_EQ(dialog.Result(), expected);
  EXPECT_EQ(Problem(dialog), "");
  ASSERT_TRUE(OkEnabled(dialog));

  Field<QPushButton>(dialog, "ok").click();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0], expected);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(GameDialogTest, ASaveThatFailsSaysWhyAndKeepsTheDialogOpen) {
  GameDialog dialog(std::nullopt, {}, Today,
                    [](const Game&) { return std::optional<std::string>("the disk is full."); });
  FillValid(dialog);
  dialog.show();
  Field<QPushButton>(dialog, "ok").click();
  EXPECT_EQ(Problem(dialog), "The disk is full.");
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(GameDialogTest, ThePreviewShowsTheNextFiveDrawingsFromToday) {
  struct Case {
    const char* game;
    CivilDate today;
    QStringList drawings;
  };
  const Case cases[] = {
      // Christmas Day is skipped; today's drawings are still to come.
      {"five-of-45",
       {2026, 12, 23},
       {"Wednesday 2026-12-23, Midday", "Wednesday 2026-12-23, Evening",
        "Thursday 2026-12-24, Midday", "Thursday 2026-12-24, Evening",
        "Saturday 2026-12-26, Midday"}},
      {"six-of-49",
       {2027, 1, 1},
       {"Saturday 2027-01-02", "Wednesday 2027-01-06", "Saturday 2027-01-09",
        "Wednesday 2027-01-13", "Saturday 2027-01-16"}},
      // Before its first drawing the preview starts there.
      {"seven-of-35",
       {2009, 12, 1},
       {"Tuesday 2010-01-05", "Tuesday 2010-01-12", "Tuesday 2010-01-19", "Tuesday 2010-01-26",
        "Tuesday 2010-02-02"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    for (const Game& game : TestGames()) {
      if (game.id != c.game) continue;
      GameDialog dialog(game, {}, c.today);
      EXPECT_EQ(dialog.Preview(), c.drawings);
      EXPECT_EQ(Field<QLabel>(dialog, "preview").text(), c.drawings.join("\n"));
    }
  }
}

TEST_F(GameDialogTest, EditingAGameChangingNothingGivesItBackWhole) {
  for (const Game& game : TestGames()) {
    SCOPED_TRACE(game.id);
    GameDialog dialog(game, {}, Today);
    EXPECT_FALSE(dialog.IsNew());
    EXPECT_EQ(dialog.findChild<QLineEdit*>("id"), nullptr);
    EXPECT_EQ(Field<QLabel>(dialog, "shownId").text().toStdString(), game.id);
    EXPECT_EQ(Problem(dialog), "");
    EXPECT_EQ(dialog.Result(), game);
    // Only a game whose schedule changed says that the dialog shows its last period.
    EXPECT_EQ(dialog.findChild<QLabel*>("periods") != nullptr, game.periods.size() > 1);
  }
}

TEST_F(GameDialogTest, AGameOfSeveralPeriodsChangesOnlyItsLastPeriod) {
  const Game game = TestGames()[3];
  ASSERT_EQ(game.periods.size(), 2u);
  GameDialog dialog(game, {}, Today);
  EXPECT_TRUE(Box(dialog, "mon").isChecked());
  EXPECT_TRUE(Box(dialog, "wed").isChecked());
  EXPECT_TRUE(Box(dialog, "sat").isChecked());
  EXPECT_FALSE(Box(dialog, "tue").isChecked());
  Box(dialog, "mon").setChecked(false);
  Box(dialog, "tue").setChecked(true);
  Game expected = game;
  expected.periods[1].days = 0b1001100;  // Tue, Wed, Sat
  EXPECT_EQ(dialog.Result(), expected);
  EXPECT_NE(Field<QLabel>(dialog, "periods").text().indexOf("from 2021-08-23 on"), -1);
}

TEST_F(GameDialogTest, DrawingNamesFollowTheirNumberUntilTheUserTypesThem) {
  GameDialog dialog(std::nullopt, {}, Today);
  EXPECT_EQ(Text(dialog, "drawing1").text(), "Drawing");
  EXPECT_TRUE(Text(dialog, "drawing2").isHidden());
  Number(dialog, "drawings").setValue(2);
  EXPECT_EQ(Text(dialog, "drawing1").text(), "Midday");
  EXPECT_EQ(Text(dialog, "drawing2").text(), "Evening");
  EXPECT_FALSE(Text(dialog, "drawing2").isHidden());
  Text(dialog, "drawing2").setText("Night");
  Number(dialog, "drawings").setValue(3);
  EXPECT_EQ(Text(dialog, "drawing1").text(), "Midday");
  EXPECT_EQ(Text(dialog, "drawing2").text(), "Night");
  EXPECT_EQ(Text(dialog, "drawing3").text(), "Evening");
  Number(dialog, "drawings").setValue(1);
  EXPECT_TRUE(Text(dialog, "drawing2").isHidden());
  EXPECT_EQ(dialog.Result().periods.back().drawings, std::vector<std::string>{"Midday"});
}

}  // namespace
