// A history is called the sample, in the window's title, in its Source and by
// the comment lines of its export, only while it is exactly the sample: one
// drawing changed, one more or one fewer, or another game, and it is a history
// like any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/DataCommands.h"
#include "app/HistorySource.h"
#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"
#include "tests/support/NamedCase.h"
#include "tests/support/ScratchHome.h"
#include "tests/support/TestGames.h"

namespace fs = std::filesystem;

namespace {

// The comment lines the embedded file begins with.
std::string SampleComments() {
  const std::string text = EmbeddedHistoryCsv();
  return text.substr(0, text.find("\ndate,") + 1);
}

DrawHistory SampleWith(const std::function<void(std::vector<Draw>&)>& change) {
  std::vector<Draw> archive = EmbeddedHistory().DrawArchive;
  change(archive);
  return HistoryFromArchive(std::move(archive));
}

struct SampleCase : NamedCase {
  std::function<DrawHistory()> history;
  Game game;
  bool sample;
};

const Game& SixOf49() {
  static const Game game = TestGames()[1];
  return game;
}

const SampleCase Cases[] = {
    {{"TheSample"}, [] { return EmbeddedHistory(); }, LittleLotto(), true},
    {{"TheSampleWithOneDrawingChanged"},
     [] { return SampleWith([](std::vector<Draw>& a) {
            a[200] = Draw{{1, 2, 3, 4, 5}};
          }); },
     LittleLotto(),
     false},
    {{"TheSampleWithItsLastDrawingChanged"},
     [] { return SampleWith([](std::vector<Draw>& a) {
            a.back() = Draw{{2, 3, 4, 5, 6}};
          }); },
     LittleLotto(),
     false},
    {{"TheSampleGrownByOneDrawing"},
     [] { return SampleWith([](std::vector<Draw>& a) {
            a.push_back(Draw{{1, 2, 3, 4, 5}});
          }); },
     LittleLotto(),
     false},
    {{"TheSampleCutShortByOneDrawing"},
     [] { return SampleWith([](std::vector<Draw>& a) { a.pop_back(); }); },
     LittleLotto(),
     false},
    {{"TheSampleCutToItsFirstHalf"},
     [] { return SampleWith([](std::vector<Draw>& a) { a.resize(182); }); },
     LittleLotto(),
     false},
    {{"AnotherGamesHistory"}, [] { return TestHistoryOf(SixOf49(), 364); }, SixOf49(), false},
};

class SampleHistoryTest : public ::testing::TestWithParam<SampleCase> {
 protected:
  void SetUp() override { home_.Enter(); }

  ScratchHome home_;
};

TEST_P(SampleHistoryTest, TitleSourceAndExportSayWhetherItIsTheSample) {
  const SampleCase& c = GetParam();
  const DrawHistory given = c.history();
  const fs::path csv = home_ / "history.csv";
  std::ofstream(csv) << WriteHistoryCsv(given);

  const OpenedHistory opened = OpenHistory(csv.string(), HistoryUse::ReadOnly, c.game);
  ASSERT_TRUE(opened.history) << opened.error;
  const DrawHistory& history = *opened.history;
  ASSERT_TRUE(history.DrawArchive == given.DrawArchive);

  EXPECT_EQ(IsSampleHistory(history), c.sample);
  EXPECT_EQ(opened.source, c.sample ? "sample" : csv.string());
  const std::string plainTitle =
      c.game == LittleLotto() ? "Drawlens" : "Drawlens \u2014 " + c.game.name;
  EXPECT_EQ(MainTitle(history), c.sample ? "Drawlens (sample history)" : plainTitle);
  const std::string plain = WriteHistoryCsv(history);
  EXPECT_EQ(ExportHistoryCsv(history), c.sample ? SampleComments() + plain : plain);
  // A plain export is the header and one line per drawing.
  if (!c.sample) {
    EXPECT_EQ(std::count(plain.begin(), plain.end(), '\n'), history.DrawCount + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Histories, SampleHistoryTest, ::testing::ValuesIn(Cases), CaseName);

// The sample's draws under another calendar, or from a later drawing, are not the sample.
TEST(SampleHistory, TheSampleDrawsAtOtherDrawingsAreNotTheSample) {
  const std::vector<Draw>& sample = EmbeddedHistory().DrawArchive;
  EXPECT_TRUE(IsSampleHistory(HistoryFromArchive(sample, LittleLottoCalendar(), 0)));
  EXPECT_FALSE(IsSampleHistory(HistoryFromArchive(sample, LittleLottoCalendar(), 1)));
  EXPECT_FALSE(IsSampleHistory(HistoryFromArchive(sample, CalendarFor(TestGames()[2]), 0)));
}

// The count that lets a history of another length pass without parsing the sample.
TEST(SampleHistory, TheCountedDrawingsAreTheParsedOnes) {
  EXPECT_EQ(EmbeddedDrawCount(), EmbeddedHistory().DrawArchive.size());
}

}  // namespace
