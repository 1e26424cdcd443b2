#include "views/DataEntryView.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Commands.h"
#include "store/DrawStore.h"
#include "store/EmbeddedHistory.h"
#include "tests/views/DateViewsFixture.h"

using namespace date_views;

namespace {

constexpr Color Blue{0, 0, 255};
constexpr std::array<std::uint8_t, 5> MostRecent{1, 7, 10, 27, 30};

// Records every save; fails with `failure` when one is set.
class FakeStore : public DrawStore {
 public:
  std::optional<std::string> SaveDraw(int index, const Draw& draw) override {
    saves.emplace_back(index, draw);
    return failure;
  }
  std::string Location() const override { return "/fake/history.sqlite"; }

  std::vector<std::pair<int, Draw>> saves;
  std::optional<std::string> failure;
};

// A press in the middle of number n's cell.
Point CellOf(int n) {
  return {41 * ((n - 1) / 7) + 90, 39 * ((n - 1) % 7) + 155};
}
// A pixel on the top edge of n's selection rectangle.
Point SelectionEdge(int n) {
  return {41 * ((n - 1) / 7) + 93, 39 * ((n - 1) % 7) + 146};
}

class DataEntryViewTest : public ::testing::Test {
 protected:
  // "Enter New or Change Old Data", `ahead` times "1 Draw Ahead", "Enter/Change Data".
  DataEntryView& Open(int ahead = 0) {
    EXPECT_TRUE(env.Click(DataEntryButton));
    for (int i = 0; i < ahead; ++i) EXPECT_TRUE(env.Click(1022));
    EXPECT_TRUE(env.Click(Command::OpenSecondLevel));
    auto* view = dynamic_cast<DataEntryView*>(&env.Top());
    EXPECT_NE(view, nullptr);
    return *view;
  }
  void Press(int n) { env.MouseDown(CellOf(n).x, CellOf(n).y); }
  std::array<std::uint8_t, 5> Slots() const { return FiveNumbers(env.state.EntrySlots); }

  void ExpectSelected(std::initializer_list<int> selected) {
    for (int n = 1; n <= 30; ++n) {
      const bool on = std::find(selected.begin(), selected.end(), n) != selected.end();
      EXPECT_TRUE(PixelIs(env, SelectionEdge(n).x, SelectionEdge(n).y, on ? Red : LightGrey))
          << "number " << n;
    }
  }
  void ExpectValidLine(bool valid) {
    const Window& view = env.Top();
    if (valid) {
      EXPECT_EQ(TextAt(view, 54, 114), "    Data is VALID and CAN be Saved   ");
      EXPECT_EQ(view.Texts().back().color, Blue);
    } else {
      EXPECT_EQ(TextAt(view, 57, 114), "Data is INVALID and CAN'T be Saved");
      EXPECT_EQ(view.Texts().back().color, Red);
    }
    EXPECT_EQ(env.state.EntryValid, valid);
  }

  GuiTestEnvironment env;
  FakeStore store;
};

TEST_F(DataEntryViewTest, OpensOnTheMostRecentDrawWithItsNumbersSelected) {
  DataEntryView& view = Open();
  EXPECT_EQ(env.state.ViewState, 13);
  EXPECT_EQ(view.Title(), "Enter New Data");
  EXPECT_EQ(view.GetMenu().Name(), "menu_3");
  ASSERT_EQ(view.Buttons().size(), 2u);
  EXPECT_EQ(view.Buttons()[0].text, "Save New Data and Exit");
  EXPECT_EQ((std::array{view.Buttons()[0].x, view.Buttons()[0].y, view.Buttons()[0].width,
                        view.Buttons()[0].height}),
            (std::array{353, 140, 279, 80}));
  EXPECT_EQ(view.Buttons()[1].id, 1017);
  EXPECT_EQ(view.Buttons()[1].text, "Exit without Saving");
  EXPECT_EQ(view.Buttons()[1].y, 356);

  EXPECT_EQ(Slots(), MostRecent);
  const char* texts[] = {"  1 ", "  7 ", " 10 ", " 27 ", " 30 "};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(TextAt(view, 52 * k + 6, 77), texts[k - 1]);
  EXPECT_EQ(TextAt(view, 80, 33), "Wednesday February 26, 1997");
  EXPECT_EQ(TextAt(view, 41 * 4 + 85, 39 * 1 + 151), "30");
  EXPECT_EQ(TextAt(view, 85, 151), " 1");
  ExpectSelected({1, 7, 10, 27, 30});
  ExpectValidLine(true);
}

TEST_F(DataEntryViewTest, NextDrawOpensWithEmptySlotsAndTheInvalidLine) {
  DataEntryView& view = Open(1);
  EXPECT_EQ(env.state.Selection.SelectedRow, 201);
  EXPECT_EQ(Slots(), (std::array<std::uint8_t, 5>{}));
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(TextAt(view, 52 * k + 6, 77), "  0 ");
  EXPECT_EQ(TextAt(view, 80, 33), "Friday February 28, 1997");
  ExpectSelected({});
  ExpectValidLine(false);
}

TEST_F(DataEntryViewTest, ClicksDeselectSelectAndKeepTheSlotsSorted) {
  Open();
  Press(27);
  EXPECT_EQ(Slots(), (std::array<std::uint8_t, 5>{0, 1, 7, 10, 30}));
  ExpectSelected({1, 7, 10, 30});
  ExpectValidLine(false);
  EXPECT_EQ(TextAt(env.Top(), 58, 77), "  0 ");

  env.Expose();  // a repaint is never taken for the last click
  EXPECT_EQ(Slots(), (std::array<std::uint8_t, 5>{0, 1, 7, 10, 30}));

  Press(27);
  EXPECT_EQ(Slots(), MostRecent);
  ExpectSelected({1, 7, 10, 27, 30});
  ExpectValidLine(true);

  Press(27);
  Press(12);
  EXPECT_EQ(Slots(), (std::array<std::uint8_t, 5>{1, 7, 10, 12, 30}));
  ExpectSelected({1, 7, 10, 12, 30});
  ExpectValidLine(true);

  Press(2);  // five filled slots: an unselected number changes nothing
  EXPECT_EQ(Slots(), (std::array<std::uint8_t, 5>{1, 7, 10, 12, 30}));
  ExpectSelected({1, 7, 10, 12, 30});
}

TEST_F(DataEntryViewTest, PressesHitTheCellsOfTheGridOnly) {
  struct Case {
    const char* name;
    Point press;
    int hits;  // 0 for none
  };
  const Case cases[] = {
      {"first cell", {74, 143}, 1},
      {"gap after 30 belongs to it", {278, 180}, 30},
      {"column 5 holds no number", {290, 180}, 0},
      {"no number 33", {250, 300}, 0},
      {"on the top edge, before any hit test", {200, 142}, 0},
      {"left of the grid", {73, 200}, 0},
  };
  Open(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    env.state.EntrySlots = {};
    env.MouseDown(c.press.x, c.press.y);
    EXPECT_EQ(env.state.EntryClickX, c.press.x);
    EXPECT_EQ(env.state.EntryClickY, c.press.y);
    EXPECT_EQ(Slots()[4], c.hits);
  }
}

TEST_F(DataEntryViewTest, SavingAChangedDrawStoresItThenReturnsShowingIt) {
  env.state.Store = &store;
  Open();
  Press(27);
  Press(12);
  ASSERT_TRUE(env.Click(Command::SaveEntry));

  const Draw saved = MakeDraw(1, 7, 10, 12, 30);
  ASSERT_EQ(store.saves.size(), 1u);
  EXPECT_EQ(store.saves[0], std::make_pair(363, saved));
  EXPECT_EQ(env.state.History.DrawArchive[363], saved);
  EXPECT_EQ(env.state.History.RecentDraws[200], saved);
  EXPECT_EQ(env.state.History.DrawRing[164], saved);
  EXPECT_EQ(env.state.History.DrawCount, 364);

  EXPECT_EQ(env.state.ViewState, 7);
  EXPECT_EQ(env.app.Stack().size(), 2u);
  EXPECT_EQ(env.state.Selection.SelectedRow, 200);
  EXPECT_EQ(env.state.Selection.SelectedDraw, 363);
  EXPECT_TRUE(env.Top().GetMenu().Find(1151)->enabled);
  EXPECT_EQ(TextAt(env.Top(), 55 * 4 + 296, 168), " 12 ");
}

TEST_F(DataEntryViewTest, SavingTheNextDrawGrowsTheHistoryAndKeepsTheSelectionRule) {
  env.state.Store = &store;
  Open(1);
  for (int n : {29, 3, 17, 8, 22}) Press(n);
  ASSERT_TRUE(env.Click(Command::SaveEntry));

  const Draw saved = MakeDraw(3, 8, 17, 22, 29);
  ASSERT_EQ(store.saves.size(), 1u);
  EXPECT_EQ(store.saves[0], std::make_pair(364, saved));
  const DrawHistory& h = env.state.History;
  EXPECT_EQ(h.DrawCount, 365);
  EXPECT_EQ(h.LastSlot, 165);
  EXPECT_EQ(h.WrapCount, 1);
  EXPECT_EQ(h.DrawRing[165], saved);
  EXPECT_EQ(h.RecentDraws[200], saved);
  EXPECT_EQ(h.RecentDraws[199], MakeDraw(1, 7, 10, 27, 30));
  EXPECT_TRUE(h.RecentDraws[201].IsEmpty());

  const DateSelection& s = env.state.Selection;
  EXPECT_EQ(env.state.ViewState, 7);
  EXPECT_EQ(s.SelectedDraw, 364);
  EXPECT_EQ(s.SelectedRow, 200);
  EXPECT_EQ(s.EntryDrawCount, 365);
  EXPECT_EQ(s.SelectedDraw - s.SelectedRow, s.EntryDrawCount - 201);
  EXPECT_EQ(TextAt(env.Top(), 55 * 1 + 296, 168), "  3 ");

  // The next draw after it is the new row 201, empty again.
  ASSERT_TRUE(env.Click(1022));
  EXPECT_EQ(s.SelectedDraw, 365);
  ASSERT_TRUE(env.Click(Command::OpenSecondLevel));
  EXPECT_EQ(Slots(), (std::array<std::uint8_t, 5>{}));
}

TEST_F(DataEntryViewTest, FailedSaveKeepsTheViewTheEntryAndTheHistory) {
  store.failure = "The draw could not be saved to /fake/history.sqlite: the disk is full.";
  env.state.Store = &store;
  DataEntryView& view = Open();
  Press(27);
  Press(12);
  ASSERT_TRUE(env.Click(Command::SaveEntry));

  EXPECT_EQ(store.saves.size(), 1u);
  EXPECT_EQ(&env.Top(), &view);
  EXPECT_EQ(env.state.ViewState, 13);
  EXPECT_EQ(Slots(), (std::array<std::uint8_t, 5>{1, 7, 10, 12, 30}));
  EXPECT_TRUE(env.state.History.DrawArchive == EmbeddedHistory().DrawArchive);
  EXPECT_TRUE(env.state.History.RecentDraws == EmbeddedHistory().RecentDraws);
  EXPECT_NE(env.state.ActionFailure.find("the disk is full"), std::string::npos)
      << env.state.ActionFailure;
  EXPECT_NE(env.state.ActionFailure.find("Nothing was saved."), std::string::npos)
      << env.state.ActionFailure;
}

TEST_F(DataEntryViewTest, WithoutAStoreSavingSaysItIsNotPossible) {
  DataEntryView& view = Open();
  ASSERT_TRUE(env.Click(Command::SaveEntry));
  EXPECT_EQ(&env.Top(), &view);
  EXPECT_NE(env.state.ActionFailure.find("Saving is not possible"), std::string::npos);
  EXPECT_TRUE(env.state.History.DrawArchive == EmbeddedHistory().DrawArchive);
}

TEST_F(DataEntryViewTest, InvalidEntryIsNeverSaved) {
  env.state.Store = &store;
  DataEntryView& view = Open();
  Press(27);
  ASSERT_TRUE(env.Click(Command::SaveEntry));
  EXPECT_TRUE(store.saves.empty());
  EXPECT_EQ(&env.Top(), &view);
  EXPECT_TRUE(env.state.ActionFailure.empty());

  ASSERT_TRUE(env.Click(Command::ExitSecondLevel));
  EXPECT_EQ(env.state.ViewState, 7);
  EXPECT_TRUE(store.saves.empty());
  EXPECT_TRUE(env.state.History.DrawArchive == EmbeddedHistory().DrawArchive);
}

// The sample with a drawing of the user's saved is no longer the sample; saving
// its own numbers back leaves it the sample.
TEST_F(DataEntryViewTest, TheMainWindowsTitleSaysTheSampleOnlyWhileTheSavesKeepItTheSample) {
  struct Case {
    const char* name;
    int ahead;
    std::vector<int> presses;
    const char* title;
  };
  const Case cases[] = {
      {"its own numbers saved back", 0, {}, "Drawlens (sample history)"},
      {"a drawing changed", 0, {27, 12}, "Drawlens"},
      {"the next drawing added", 1, {29, 3, 17, 8, 22}, "Drawlens"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GuiTestEnvironment fresh;
    FakeStore saved;
    fresh.state.Store = &saved;
    ASSERT_EQ(fresh.app.MainWindow()->Title(), "Drawlens (sample history)");
    EXPECT_TRUE(fresh.Click(DataEntryButton));
    for (int i = 0; i < c.ahead; ++i) EXPECT_TRUE(fresh.Click(1022));
    EXPECT_TRUE(fresh.Click(Command::OpenSecondLevel));
    for (int n : c.presses) fresh.MouseDown(CellOf(n).x, CellOf(n).y);
    ASSERT_TRUE(fresh.Click(Command::SaveEntry));
    ASSERT_EQ(saved.saves.size(), 1u);
    EXPECT_EQ(fresh.app.MainWindow()->Title(), c.title);
  }
}

}  // namespace
