#include "store/ImportPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"

namespace {

Draw DrawOf(int index) {
  const auto s = static_cast<std::uint8_t>((index * 7) % 26 + 1);
  return Draw{{s, static_cast<std::uint8_t>(s + 1), static_cast<std::uint8_t>(s + 2),
               static_cast<std::uint8_t>(s + 3), static_cast<std::uint8_t>(s + 4)}};
}

DrawHistory Stored(int count) {
  std::vector<Draw> archive;
  for (int b = 0; b < count; ++b) archive.push_back(DrawOf(b));
  return HistoryFromArchive(std::move(archive));
}

std::string Numbers(const Draw& draw) {
  std::string text;
  for (auto n : draw.Numbers()) text += (text.empty() ? "" : ", ") + std::to_string(n);
  return text;
}

std::string Line(int index, const Draw& draw) {
  std::string line = IsoDateOfDraw(index);
  for (auto n : draw.Numbers()) line += "," + std::to_string(n);
  return line + "\n";
}

// A results file of the drawings first..last, newest first, with draws changed where asked.
std::string Results(int first, int last, std::vector<std::pair<int, Draw>> changes = {}) {
  std::string text = "date,n1,n2,n3,n4,n5\n";
  for (int b = last; b >= first; --b) {
    Draw draw = DrawOf(b);
    for (const auto& [index, changed] : changes)
      if (index == b) draw = changed;
    text += Line(b, draw);
  }
  return text;
}

ImportPlan Update(const std::string& text, const DrawHistory& stored,
                  Preference preference = Preference::None) {
  return PlanImport(ReadResults(text, "new.csv"), "new.csv", ImportKind::Update, preference, stored,
                    IsSampleHistory(stored));
}

const Draw Other{{1, 2, 3, 4, 5}};

TEST(ImportPlan, AnUpdateAppendsTheDrawingsAfterTheLastStoredOne) {
  const DrawHistory stored = Stored(210);
  const ImportPlan plan = Update(Results(205, 220), stored);
  ASSERT_FALSE(plan.Refused()) << RefusalText(plan);
  EXPECT_TRUE(plan.Writes());
  EXPECT_EQ(plan.result->DrawCount, 221);
  EXPECT_EQ(plan.result->DrawArchive[220], DrawOf(220));
  EXPECT_EQ(PlanSummary(plan, Stage::Done), "new.csv: 16 drawings read; 5 unchanged, 11 added (" +
                                                IsoDateOfDraw(210) + " to " + IsoDateOfDraw(220) +
                                                ")");
  EXPECT_EQ(PlanSummary(plan, Stage::Planned),
            "new.csv: 16 drawings read; 5 unchanged, 11 to be added (" + IsoDateOfDraw(210) +
                " to " + IsoDateOfDraw(220) + ")");

  const ImportPlan same = Update(Results(0, 209), stored);
  ASSERT_FALSE(same.Refused());
  EXPECT_FALSE(same.Writes());
  EXPECT_EQ(same.unchanged, 210);
}

TEST(ImportPlan, AConflictIsRefusedUnlessAPreferenceSettlesIt) {
  const DrawHistory stored = Stored(210);
  const std::string text = Results(200, 212, {{203, Other}, {207, Other}});
  const ImportPlan refused = Update(text, stored);
  EXPECT_TRUE(refused.Refused());
  ASSERT_EQ(refused.conflicts.size(), 2u);
  EXPECT_EQ(RefusalText(refused), "new.csv: 2 drawings differ from the stored history:\n  " +
                                      IsoDateOfDraw(203) + " (line 11): stored " +
                                      Numbers(DrawOf(203)) + "; in the file 1, 2, 3, 4, 5\n  " +
                                      IsoDateOfDraw(207) + " (line 7): stored " +
                                      Numbers(DrawOf(207)) + "; in the file 1, 2, 3, 4, 5");

  const ImportPlan file = Update(text, stored, Preference::File);
  ASSERT_FALSE(file.Refused());
  EXPECT_EQ(file.result->DrawArchive[203], Other);
  EXPECT_EQ(file.result->DrawCount, 213);
  EXPECT_EQ(file.changed, 2);
  EXPECT_EQ(file.unchanged, 8);

  const ImportPlan kept = Update(text, stored, Preference::Stored);
  ASSERT_FALSE(kept.Refused());
  EXPECT_EQ(kept.result->DrawArchive[203], DrawOf(203));
  EXPECT_EQ(kept.kept, 2);
  EXPECT_EQ(PlanSummary(kept, Stage::Done),
            "new.csv: 13 drawings read; 8 unchanged, 2 differing, kept as stored, 3 added (" +
                IsoDateOfDraw(210) + " to " + IsoDateOfDraw(212) + ")");
}

TEST(ImportPlan, AnUpdateThatWouldLeaveAHoleNamesTheMissingDrawings) {
  const ImportPlan plan = Update(Results(213, 215), Stored(210));
  EXPECT_TRUE(plan.Refused());
  EXPECT_EQ(RefusalText(plan), "new.csv:4: the file begins with " + IsoDateOfDraw(213) +
                                   ", but the history ends with " + IsoDateOfDraw(209) +
                                   ": the drawings of " + IsoDateOfDraw(210) + ", " +
                                   IsoDateOfDraw(211) + " and " + IsoDateOfDraw(212) +
                                   " are missing; add them to the file, or import the whole "
                                   "history");
  EXPECT_NE(RefusalText(Update(Results(250, 251), Stored(210)))
                .find("the 40 drawings from " + IsoDateOfDraw(210) + " to " + IsoDateOfDraw(249) +
                      " are missing"),
            std::string::npos);
}

TEST(ImportPlan, ConflictsWithTheSampleSayItIsTheSampleInsteadOfListingThem) {
  const ImportPlan plan = Update(Results(0, 363), EmbeddedHistory());
  EXPECT_TRUE(plan.Refused());
  EXPECT_TRUE(plan.storedIsSample);
  EXPECT_GT(plan.conflicts.size(), 300u);
  EXPECT_EQ(RefusalText(plan),
            "new.csv: the stored history is still the embedded sample (355 of its 364 draws are "
            "generated), so the file's drawings differ from it; a plain import, which replaces "
            "the sample, takes the file as the history.");
}

TEST(ImportPlan, APlainImportReplacesTheWholeHistoryAndCountsWhatChanges) {
  const DrawHistory stored = Stored(230);
  const ImportPlan plan =
      PlanImport(ReadResults(Results(0, 219, {{5, Other}}), "all.csv"), "all.csv",
                 ImportKind::Replace, Preference::None, stored, false);
  ASSERT_FALSE(plan.Refused()) << RefusalText(plan);
  EXPECT_EQ(plan.result->DrawCount, 220);
  EXPECT_EQ(PlanSummary(plan, Stage::Done),
            "all.csv: 220 drawings read; 219 unchanged, 1 changed, 10 removed (" +
                IsoDateOfDraw(220) + " to " + IsoDateOfDraw(229) + ")");

  // A whole history may start at any drawing; the stored drawings before it go.
  const ImportPlan later = PlanImport(ReadResults(Results(5, 300), "later.csv"), "later.csv",
                                      ImportKind::Replace, Preference::None, stored, false);
  ASSERT_FALSE(later.Refused()) << RefusalText(later);
  EXPECT_EQ(later.result->Origin, 5);
  EXPECT_EQ(later.result->DrawArchive.front(), DrawOf(5));
  EXPECT_EQ(PlanSummary(later, Stage::Done),
            "later.csv: 296 drawings read; 225 unchanged, 71 added (" + IsoDateOfDraw(230) +
                " to " + IsoDateOfDraw(300) + "), 5 removed (" + IsoDateOfDraw(0) + " to " +
                IsoDateOfDraw(4) + ")");
}

}  // namespace
