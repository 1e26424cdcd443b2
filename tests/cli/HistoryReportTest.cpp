#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <string>

#include "app/ReportJson.h"
#include "history/GameCalendar.h"
#include "tests/support/ReportRun.h"
#include "tests/support/TestGames.h"

namespace {

TEST(HistoryReport, DrawingsGiveEachDrawingsIndexDateNumbersAndBonus) {
  for (const Game& game : TestGames()) {
    SCOPED_TRACE(game.id);
    const int origin = 37;
    const DrawHistory history = TestHistoryOf(game, 12, origin, 4);
    ReportInput input;
    input.history = &history;
    const QJsonArray drawings = HistoryReport(input)["Drawings"].toArray();
    ASSERT_EQ(drawings.size(), 12);
    const GameCalendar& calendar = CalendarOf(history);
    for (int i = 0; i < drawings.size(); ++i) {
      const QJsonObject drawing = drawings[i].toObject();
      const Draw& draw = history.DrawArchive[static_cast<std::size_t>(i)];
      EXPECT_EQ(drawing["Index"].toInt(), i);
      EXPECT_EQ(drawing["Date"].toString().toStdString(), IsoDate(calendar.DateOf(origin + i)));
      EXPECT_EQ(JsonInts(drawing["Numbers"]),
                std::vector<int>(draw.Numbers().begin(), draw.Numbers().end()));
      EXPECT_EQ(drawing.contains("Bonus"), game.bonusNumbers > 0);
      if (game.bonusNumbers > 0) {
        EXPECT_EQ(JsonInts(drawing["Bonus"]),
                  std::vector<int>(draw.Bonus().begin(), draw.Bonus().end()));
      }
      EXPECT_EQ(drawing["Drawing"].toString().toStdString(), calendar.DrawingName(origin + i));
    }
  }
}

TEST(HistoryReport, WritesADrawingALineOrWithCompactNoLineAtAll) {
  const ReportRun lined = RunReport({"history"});
  const ReportRun compact = RunReport({"history", "--compact"});
  ASSERT_EQ(lined.exitCode, 0) << lined.err.toStdString();
  ASSERT_EQ(compact.exitCode, 0) << compact.err.toStdString();
  const QJsonObject json = lined.json();
  EXPECT_EQ(compact.json(), json);
  EXPECT_EQ(compact.out.count('\n'), 1);
  EXPECT_TRUE(compact.out.endsWith("}\n"));

  // Each item of the three arrays is one line that holds it whole.
  qsizetype items = 0;
  for (const QByteArray& line : lined.out.split('\n')) {
    if (!line.startsWith("        ")) continue;
    ++items;
    QByteArray item = line.trimmed();
    if (item.endsWith(',')) item.chop(1);
    QJsonParseError error;
    QJsonDocument::fromJson("[" + item + "]", &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
  }
  const qsizetype drawings = json["DrawArchive"].toArray().size();
  EXPECT_EQ(drawings, 364);
  EXPECT_EQ(json["Drawings"].toArray().size(), drawings);
  EXPECT_EQ(items, 2 * drawings + json["RecentDraws"].toArray().size());
  EXPECT_LT(lined.out.count('\n'), items + 20);
  EXPECT_TRUE(lined.out.contains(
      "        {\"Date\":\"1994-10-28\",\"Index\":0,\"Numbers\":[6,9,19,24,26]},\n"));
}

}  // namespace
