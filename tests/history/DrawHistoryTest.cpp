#include "history/DrawHistory.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/TestDraws.h"

namespace {

// A different proper draw for every index: the index-th five-number set in lexicographic order.
Draw DrawForIndex(int index) {
  static const std::vector<Draw> sets = [] {
    std::vector<Draw> all;
    for (int a = 1; a <= 26; ++a)
      for (int b = a + 1; b <= 27; ++b)
        for (int c = b + 1; c <= 28; ++c)
          for (int d = c + 1; d <= 29; ++d)
            for (int e = d + 1; e <= 30; ++e)
              all.push_back(Draw{{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                  static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d),
                                  static_cast<std::uint8_t>(e)}});
    return all;
  }();
  return sets.at(index);
}

std::vector<Draw> NumberedArchive(int size) {
  std::vector<Draw> archive;
  for (int b = 0; b < size; ++b) archive.push_back(DrawForIndex(b));
  return archive;
}

void ExpectRowsFollowArchive(const DrawHistory& history) {
  const int count = static_cast<int>(history.DrawArchive.size());
  for (int row = 1; row <= RecentRows; ++row)
    ASSERT_EQ(history.RecentDraws[row], history.DrawArchive[row + count - 201]) << "row " << row;
  EXPECT_TRUE(history.RecentDraws[NextDrawRow].IsEmpty());
}

TEST(DrawHistory, CountersFollowTheArchiveLength) {
  struct Case {
    int size, lastSlot, wrapCount;
  };
  for (const Case& c : {Case{200, 200, 0}, Case{201, 1, 1}, Case{364, 164, 1}, Case{399, 199, 1},
                        Case{400, 200, 1}, Case{401, 1, 2}, Case{16438, 38, 82}}) {
    SCOPED_TRACE(c.size);
    const DrawHistory history = HistoryFromArchive(NumberedArchive(c.size));
    EXPECT_EQ(history.LastSlot, c.lastSlot);
    EXPECT_EQ(history.WrapCount, c.wrapCount);
    EXPECT_EQ(history.DrawCount, c.size);
    EXPECT_EQ(CheckInvariant(history), std::nullopt);
    ExpectRowsFollowArchive(history);
    for (int b = c.size - 200; b < c.size; ++b)
      ASSERT_EQ(history.DrawRing[b % 200 + 1], history.DrawArchive[b]) << "index " << b;
  }
}

TEST(DrawHistory, BuildDerivedStartsAfterLastSlot) {
  DrawHistory history;
  for (int s = 1; s <= RingSlots; ++s) history.DrawRing[s] = DrawForIndex(s);
  history.RecentDraws[NextDrawRow] = MakeDraw(1, 2, 3, 4, 5);

  history.LastSlot = 5;
  history.WrapCount = 2;
  BuildDerived(history);
  EXPECT_EQ(history.DrawCount, 405);
  EXPECT_EQ(history.RecentDraws[1], DrawForIndex(6));
  EXPECT_EQ(history.RecentDraws[195], DrawForIndex(200));
  EXPECT_EQ(history.RecentDraws[196], DrawForIndex(1));
  EXPECT_EQ(history.RecentDraws[200], DrawForIndex(5));
  EXPECT_TRUE(history.RecentDraws[NextDrawRow].IsEmpty());

  // With LastSlot 200 the cursor wraps on the first step: rows are slots 1..200 in order.
  history.LastSlot = 200;
  history.WrapCount = 1;
  BuildDerived(history);
  EXPECT_EQ(history.DrawCount, 400);
  for (int row = 1; row <= RecentRows; ++row)
    ASSERT_EQ(history.RecentDraws[row], DrawForIndex(row)) << "row " << row;
}

TEST(DrawHistory, CheckInvariantNamesWhatDisagrees) {
  const DrawHistory good = HistoryFromArchive(NumberedArchive(364));
  struct Case {
    const char* name;
    void (*spoil)(DrawHistory&);
    const char* expected;
  };
  const Case cases[] = {
      {"ring slot differs", [](DrawHistory& h) { h.DrawRing[7] = MakeDraw(1, 2, 3, 4, 5); },
       "ring slot 7"},
      {"archive one short", [](DrawHistory& h) { h.DrawArchive.pop_back(); }, "archive holds 363"},
      {"LastSlot 0", [](DrawHistory& h) { h.LastSlot = 0; }, "LastSlot is 0"},
      {"LastSlot 201", [](DrawHistory& h) { h.LastSlot = 201; }, "LastSlot is 201"},
      {"too few draws", [](DrawHistory& h) { h.WrapCount = 0; }, "archive holds 364"},
      {"unsorted draw",
       [](DrawHistory& h) {
         h.DrawArchive[3].numbers = {5, 4, 3, 2, 1};
       },
       "archive draw 3"},
      {"repeated number", [](DrawHistory& h) { h.DrawArchive[3] = MakeDraw(1, 1, 3, 4, 5); },
       "archive draw 3"},
      {"number 31", [](DrawHistory& h) { h.DrawArchive[3] = MakeDraw(1, 2, 3, 4, 31); },
       "archive draw 3"},
      {"stale row", [](DrawHistory& h) { h.RecentDraws[9] = MakeDraw(1, 2, 3, 4, 5); },
       "RecentDraws row 9"},
      {"row 201 not empty", [](DrawHistory& h) { h.RecentDraws[201] = MakeDraw(1, 2, 3, 4, 5); },
       "row 201"},
      {"DrawCount stale", [](DrawHistory& h) { h.DrawCount = 363; }, "DrawCount is 363"},
      {"tally stale", [](DrawHistory& h) { ++h.BlockTallies[3][17]; }, "block tallies"},
      {"tallies missing", [](DrawHistory& h) { h.BlockTallies.clear(); }, "block tallies"},
  };
  ASSERT_EQ(CheckInvariant(good), std::nullopt);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawHistory history = good;
    c.spoil(history);
    const auto fault = CheckInvariant(history);
    ASSERT_TRUE(fault.has_value());
    EXPECT_NE(fault->find(c.expected), std::string::npos) << *fault;
  }
}

TEST(DrawHistory, ReplaceDrawChangesArchiveRingAndRowTogether) {
  DrawHistory history = HistoryFromArchive(NumberedArchive(364));
  const Draw replacement = MakeDraw(3, 9, 14, 22, 30);
  struct Case {
    int index, slot, row;
  };
  for (const Case& c :
       {Case{363, 164, 200}, Case{164, 165, 1}, Case{200, 1, 37}, Case{199, 200, 36}}) {
    SCOPED_TRACE(c.index);
    ReplaceDraw(history, c.index, replacement);
    EXPECT_EQ(history.DrawArchive[c.index], replacement);
    EXPECT_EQ(history.DrawRing[c.slot], replacement);
    EXPECT_EQ(history.RecentDraws[c.row], replacement);
    EXPECT_EQ(CheckInvariant(history), std::nullopt);
  }
  EXPECT_EQ(history.DrawCount, 364);
}

TEST(DrawHistory, ReplaceDrawOutsideTheRingTouchesOnlyTheArchive) {
  DrawHistory history = HistoryFromArchive(NumberedArchive(364));
  const DrawHistory before = history;
  const Draw replacement = MakeDraw(3, 9, 14, 22, 30);
  ReplaceDraw(history, 10, replacement);
  EXPECT_EQ(history.DrawArchive[10], replacement);
  EXPECT_EQ(history.DrawRing, before.DrawRing);
  EXPECT_EQ(history.RecentDraws, before.RecentDraws);
  EXPECT_EQ(CheckInvariant(history), std::nullopt);

  for (int index : {-1, 364, 1000}) ReplaceDraw(history, index, MakeDraw(1, 2, 3, 4, 5));
  EXPECT_EQ(history.DrawArchive.size(), 364u);
  EXPECT_EQ(CheckInvariant(history), std::nullopt);
}

TEST(DrawHistory, AppendDrawTakesTheNextSlotAndBecomesTheNewestRow) {
  struct Case {
    int size;  // draws before the append
    int slot, wrapCount;
    int row1Index;  // archive index now in RecentDraws row 1
  };
  const Case cases[] = {
      {200, 1, 1, 1},      // the first wrap, from a ring filled exactly once
      {364, 165, 1, 165},  // within a wrap
      {399, 200, 1, 200},  // into the last slot
      {400, 1, 2, 201},    // across the wrap
  };
  const Draw next = MakeDraw(2, 4, 6, 8, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    DrawHistory history = HistoryFromArchive(NumberedArchive(c.size));
    AppendDraw(history, next);
    EXPECT_EQ(history.DrawCount, c.size + 1);
    EXPECT_EQ(history.LastSlot, c.slot);
    EXPECT_EQ(history.WrapCount, c.wrapCount);
    EXPECT_EQ(history.DrawRing[c.slot], next);
    EXPECT_EQ(history.DrawArchive.back(), next);
    EXPECT_EQ(history.RecentDraws[200], next);
    EXPECT_EQ(history.RecentDraws[1], DrawForIndex(c.row1Index));
    EXPECT_TRUE(history.RecentDraws[NextDrawRow].IsEmpty());
    EXPECT_EQ(CheckInvariant(history), std::nullopt);
  }
}

TEST(DrawHistory, AppendingThroughSeveralWrapsKeepsRingRowsAndArchiveInStep) {
  DrawHistory history = HistoryFromArchive(NumberedArchive(400));
  for (int b = 400; b < 1000; ++b) {
    AppendDraw(history, DrawForIndex(b));
    ASSERT_EQ(CheckInvariant(history), std::nullopt) << "after " << b;
  }
  EXPECT_EQ(history.DrawCount, 1000);
  EXPECT_EQ(history.LastSlot, 200);
  EXPECT_EQ(history.WrapCount, 4);
  ExpectRowsFollowArchive(history);
}

TEST(DrawHistory, WindowTables) {
  for (int w = 1; w <= 5; ++w) EXPECT_EQ(WindowSize[w], 201 - WindowStart[w]) << w;
  EXPECT_EQ(WindowStart[6], 201);
  // The overdue bands: rows WindowStart[w] .. WindowStart[w + 1] - 1.
  EXPECT_EQ(WindowStart[5] - WindowStart[4], 15);
  EXPECT_EQ(BandDivisor[4], 12);
}

}  // namespace
