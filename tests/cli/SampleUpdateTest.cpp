// An update that mixes real drawings into the sample makes a history that is no
// longer the sample: its Source, its window's title, its export and the next
// update's messages all say so; a plain import of the sample makes it the
// sample again.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <fstream>

#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"
#include "store/SqliteDrawStore.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchHome.h"
#include "tests/support/TestDraws.h"

namespace fs = std::filesystem;

namespace {

constexpr int FirstReal = 263;  // the file holds the sample's last 101 drawings, all different

class SampleUpdateTest : public ::testing::Test {
 protected:
  ProgramRun Drawlens(const std::vector<std::string>& args) { return RunDrawlens(home_, args); }
  fs::path Write(const std::string& name, const DrawHistory& history) {
    std::ofstream(home_ / name) << WriteHistoryCsv(history);
    return home_ / name;
  }
  QJsonObject Json(const std::vector<std::string>& args) {
    const ProgramRun run = Drawlens(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
  }
  std::string Title() {
    const fs::path state = home_ / "state.json";
    const ProgramRun run = Drawlens({"render", "--state", state.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    QFile file(QString::fromStdString(state.string()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    return json["windows"].toArray()[0].toObject()["title"].toString().toStdString();
  }
  std::vector<Draw> Stored() const {
    return SqliteDrawStore::Open(home_.UserStore().string(), SqliteDrawStore::Access::ReadOnly)
        .history->DrawArchive;
  }

  ScratchHome home_;
  // 101 drawings of the sample's dates, none of them the sample's.
  std::vector<Draw> real_ = [] {
    std::vector<Draw> draws = ConsecutiveDraws(101, 7);
    for (std::size_t i = 0; i < draws.size(); ++i)
      if (draws[i] == EmbeddedHistory().DrawArchive[FirstReal + i])
        draws[i] = MakeDraw(2, 4, 6, 8, 10 + static_cast<int>(i % 20));
    return draws;
  }();
  fs::path realCsv_ = Write("real.csv", HistoryFromArchive(real_, nullptr, FirstReal));
};

TEST_F(SampleUpdateTest, AnUpdateMixingRealDrawingsIntoTheSampleMakesAHistoryOfItsOwn) {
  // Onto the sample itself, the conflict is named as the sample's.
  const ProgramRun refused = Drawlens({"import", "--update", realCsv_.string()});
  EXPECT_NE(refused.exitCode, 0);
  EXPECT_NE(refused.err.find("the stored history is still the embedded sample"), std::string::npos)
      << refused.err;

  const ProgramRun mixed = Drawlens({"import", "--update", "--prefer-file", realCsv_.string()});
  ASSERT_EQ(mixed.exitCode, 0) << mixed.err;
  std::vector<Draw> expected = EmbeddedHistory().DrawArchive;
  std::copy(real_.begin(), real_.end(), expected.begin() + FirstReal);
  ASSERT_TRUE(Stored() == expected);

  const std::string source = Json({"report", "history"})["Source"].toString().toStdString();
  EXPECT_TRUE(source.starts_with(realCsv_.string() + " (imported ")) << source;
  EXPECT_EQ(Title(), "Drawlens");
  const ProgramRun exported = Drawlens({"export"});
  ASSERT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_EQ(exported.out, WriteHistoryCsv(HistoryFromArchive(expected)));
  EXPECT_EQ(exported.out.find("published results"), std::string::npos);

  // The next update that conflicts lists what differs, as for any history.
  const fs::path sampleCsv = Write("sample.csv", EmbeddedHistory());
  const ProgramRun conflict = Drawlens({"import", "--update", sampleCsv.string()});
  EXPECT_NE(conflict.exitCode, 0);
  EXPECT_NE(conflict.err.find("101 drawings differ from the stored history:"), std::string::npos)
      << conflict.err;
  EXPECT_NE(conflict.err.find("--prefer-file"), std::string::npos) << conflict.err;
  EXPECT_EQ(conflict.err.find("embedded sample"), std::string::npos) << conflict.err;

  // A plain import of the sample makes it the sample again.
  ASSERT_EQ(Drawlens({"import", sampleCsv.string()}).exitCode, 0);
  EXPECT_EQ(Json({"report", "history"})["Source"].toString(), "sample");
  EXPECT_EQ(Title(), "Drawlens (sample history)");
  EXPECT_EQ(Drawlens({"export"}).out, ExportHistoryCsv(EmbeddedHistory()));
}

TEST_F(SampleUpdateTest, TheSampleGrownByOneDrawingIsNoLongerTheSample) {
  const ProgramRun grown = Drawlens(
      {"import", "--update",
       Write("next.csv", HistoryFromArchive({MakeDraw(3, 9, 12, 20, 28)}, nullptr, 364)).string()});
  ASSERT_EQ(grown.exitCode, 0) << grown.err;
  ASSERT_EQ(Stored().size(), 365u);
  EXPECT_NE(Json({"report", "history"})["Source"].toString(), "sample");
  EXPECT_EQ(Title(), "Drawlens");
  std::vector<Draw> expected = EmbeddedHistory().DrawArchive;
  expected.push_back(MakeDraw(3, 9, 12, 20, 28));
  EXPECT_EQ(Drawlens({"export"}).out, WriteHistoryCsv(HistoryFromArchive(expected)));

  const ProgramRun conflict = Drawlens({"import", "--update", realCsv_.string()});
  EXPECT_NE(conflict.exitCode, 0);
  EXPECT_NE(conflict.err.find("101 drawings differ from the stored history:"), std::string::npos)
      << conflict.err;
}

}  // namespace
