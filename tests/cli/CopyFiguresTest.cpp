// "Copy Figures" gives the numbers `drawlens report` gives for the view and
// its selections, driven from outside with render's keys.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/NamedCase.h"
#include "tests/support/ScratchHome.h"

namespace {

// Compares two ways of asking the built program for the same numbers. For each case Copied runs
// `render`, whose last step is the copy, and cuts the clipboard text into rows; Reported runs
// `report` and picks the matching JSON values; the test then walks both lists in step. A
// FiguresCase holds both command lines and says which column meets which part of the report. Both
// runs of a case share one scratch home. A separate test pins the text of one table and checks
// that the main window copies nothing.
struct Ran {
  int status = -1;
  QByteArray out;
  QString errors;
};

// A run that outlasts a minute is killed and waited for, so that the QProcess is not destroyed
// while its child still runs; the caller then gets the default status of -1 and no output.
Ran Drawlens(const ScratchHome& home, const QStringList& args) {
  QProcess p;
  p.setProcessEnvironment(home.Environment());
  p.start(DRAWLENS_BINARY, args);
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
    return {};
  }
  // An exit code means something only after a normal exit, so a crash also becomes -1 and cannot
  // pass for success.
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
          QString::fromLocal8Bit(p.readAllStandardError())};
}

// One column of the copied table, and the report's figures it must equal.
struct FiguresCase : NamedCase {
  std::vector<const char*> steps;  // ending with the copy
  QStringList report;
  // Counts from 0, so 1 is the second cell of a row.
  int column;           // of the table
  const char* figures;  // the report's array, or "windows.NAME" for the regression's
  int first = 0;        // the array's element for the table's first row
  // 0 means that nothing is left out; element 0 is skipped by setting first to 1 instead. Neither
  // field affects a "windows.NAME" case.
  int leftOut = 0;      // an element the table leaves out (the tested number's own count)
};

class CopiedFigures : public ::testing::TestWithParam<FiguresCase> {
 protected:
  // Rows after the header, cells split at tabs.
  std::vector<QStringList> Copied() {
    QStringList args{"render"};
    for (const char* step : GetParam().steps) args << "--do" << step;
    args << "--state"
         << "-";
    // With "-" as its file, the state arrives on standard output, where r.out picks it up.
    const Ran r = Drawlens(home_, args);
    EXPECT_EQ(r.status, 0) << r.errors.toStdString();
    const QJsonObject state = QJsonDocument::fromJson(r.out).object();
    const QString text = state["clipboard"].toObject()["text"].toString();
    EXPECT_TRUE(text.endsWith('\n'));
    std::vector<QStringList> rows;
    // Dropping empty parts removes only blank lines, such as the piece after the final newline.
    // The split at tabs keeps empty cells, so later columns stay in place and a blank figure can
    // be told from a number.
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
      rows.push_back(line.split('\t'));
    EXPECT_GT(rows.size(), 1u) << "no table was copied";
    // The expectation above does not stop the function, and erasing from an empty vector would be
    // undefined.
    if (!rows.empty()) rows.erase(rows.begin());
    return rows;
  }

  std::vector<QJsonValue> Reported() {
    const Ran r = Drawlens(home_, QStringList{"report"} << GetParam().report);
    EXPECT_EQ(r.status, 0) << r.errors.toStdString();
    const QJsonObject report = QJsonDocument::fromJson(r.out).object();
    std::vector<QJsonValue> values;
    const QString name = GetParam().figures;
    // The prefix is 8 characters long, so mid(8) turns "windows.Correlation" into "Correlation",
    // which is then read from each window's object.
    if (name.startsWith("windows.")) {
      for (const QJsonValue& w : report["windows"].toArray())
        values.push_back(w.toObject()[name.mid(8)]);
      return values;
    }
    const QJsonArray array = report[name].toArray();
    // For the conjunction case, first 1 and leftOut 5 give the elements 1, 2, 3, 4, 6 and so on,
    // so the table's fifth row is held against element 6.
    for (int i = GetParam().first; i < array.size(); ++i)
      if (i != GetParam().leftOut || GetParam().leftOut == 0) values.push_back(array[i]);
    return values;
  }

  ScratchHome home_;
};

TEST_P(CopiedFigures, AreTheNumbersOfTheReport) {
  const std::vector<QStringList> rows = Copied();
  const std::vector<QJsonValue> reported = Reported();
  // Must stop the test on a mismatch, since the loop uses one index for both lists.
  ASSERT_EQ(rows.size(), reported.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    // value() gives an empty string when the row is too short, so a missing column fails the check
    // below instead of reading out of range.
    const QString cell = rows[i].value(GetParam().column);
    if (reported[i].isNull()) {
      EXPECT_TRUE(cell.isEmpty()) << cell.toStdString();
      continue;
    }
    bool ok = false;
    // The comparison is exact, so the cell must carry enough digits to read back as the same
    // double. Unreadable text converts to 0, which is why ok is checked as well.
    EXPECT_EQ(cell.toDouble(&ok), reported[i].toDouble()) << cell.toStdString();
    EXPECT_TRUE(ok) << cell.toStdString();
  }
}

// The steps must bring the view to the settings the report arguments name. The tested number
// starts at 1, so two Up keys go with --number 3 and six with --number 7.
INSTANTIATE_TEST_SUITE_P(
    Views, CopiedFigures,
    ::testing::Values(
        FiguresCase{{"FrequencyAnalyzer"},
                    {"button 1000", "key 3", "key Ctrl+Shift+C"},
                    {"frequency", "--window", "3"},
                    1,
                    "NumberCounts",
                    1},
        FiguresCase{{"RegressionFactors"},
                    {"button 1001", "key Up Up", "key Ctrl+Shift+C"},
                    {"regression", "--number", "3"},
                    1,
                    "windows.RegressionFactor"},
        FiguresCase{{"RegressionCorrelations"},
                    {"button 1001", "rclick 300 200", "menu 1403"},
                    {"regression", "--number", "1"},
                    2,
                    "windows.Correlation"},
        FiguresCase{{"Conjunctions"},
                    {"button 1002", "key 5", "button 718", "key Ctrl+Shift+C"},
                    {"conjunction", "--number", "5", "--window", "2"},
                    1,
                    "ConjunctionCounts",
                    1,
                    5},
        FiguresCase{
            {"Overdue"}, {"button 1003", "key Ctrl+Shift+C"}, {"overdue"}, 1, "OverdueScores"},
        FiguresCase{{"FrequencyChart"},
                    {"button 1004", "key PgUp", "button 1020", "key Ctrl+Shift+C"},
                    {"archive-frequency", "--to", "355"},
                    1,
                    "NumberCounts",
                    1},
        FiguresCase{{"SkipsOfEveryDraw"},
                    {"button 1008", "menu 106", "key + +", "key Ctrl+Shift+C"},
                    {"skips", "--number", "3", "--window", "6"},
                    1,
                    "SkipCounts"},
        FiguresCase{{"Trend"},
                    {"button 1007",
                     "key PgDown PgDown PgDown PgDown PgDown PgDown PgDown PgDown PgDown PgDown "
                     "PgDown PgDown Right Right Right Right",
                     "button 1020", "key Up Up Up Up Up Up", "key Ctrl+Shift+C"},
                    {"trend", "--number", "7", "--from", "100"},
                    2,
                    "TrendSeries"}),
    CaseName);

TEST(CopiedFiguresText, HasAHeaderRowAndOneRowPerNumber) {
  ScratchHome home;
  const Ran r =
      Drawlens(home, {"render", "--do", "button 1000", "--do", "key Ctrl+Shift+C", "--state", "-"});
  ASSERT_EQ(r.status, 0) << r.errors.toStdString();
  const QJsonObject clipboard = QJsonDocument::fromJson(r.out).object()["clipboard"].toObject();
  // Unlike Copied, this split keeps empty parts, so line i is the row of number i and the last
  // newline adds one empty entry.
  const QStringList lines = clipboard["text"].toString().split('\n');
  ASSERT_EQ(lines.size(), 32);  // the header, 30 numbers and the last newline
  EXPECT_EQ(lines[0], "Number\tTimes drawn in the past 200 draws");
  EXPECT_TRUE(lines[1].startsWith("1\t"));
  EXPECT_TRUE(lines[30].startsWith("30\t"));
  EXPECT_EQ(clipboard["imageWidth"].toInt(), 0);

  // The main window shows no figures: its item is greyed and its key copies nothing.
  const Ran main = Drawlens(home, {"render", "--do", "key Ctrl+Shift+C", "--state", "-"});
  const QJsonObject state = QJsonDocument::fromJson(main.out).object();
  // The key has to be there with a JSON null: a missing key would read as undefined, for which
  // isNull() is false.
  EXPECT_TRUE(state["clipboard"].isNull());
  const QJsonArray items = state["windows"].toArray()[0].toObject()["contextMenu"].toArray();
  ASSERT_EQ(items.size(), 4);
  EXPECT_EQ(items[2].toObject()["text"].toString(), "Copy Figures");
  EXPECT_FALSE(items[2].toObject()["enabled"].toBool());
}

}  // namespace
