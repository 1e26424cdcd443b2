/*
 * Starts the built drawlens program as a child process for the report tests, hands back its exit
 * code and output, and writes the CSV history they feed it.
 */
#include "tests/support/ReportRun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include "store/HistoryFile.h"
#include "tests/support/ScratchHome.h"

// Output that is no JSON object gives an empty object, not an error.
QJsonObject ReportRun::json() const {
  return QJsonDocument::fromJson(out).object();
}

ReportRun RunReport(const QStringList& arguments) {
  // Made on the first call and shared by later runs until the test process ends.
  static const ScratchHome home;
  QProcess process;
  process.setProcessEnvironment(home.Environment());
  process.start(DRAWLENS_BINARY, QStringList{"report"} + arguments);
  EXPECT_TRUE(process.waitForFinished(60000));
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

std::vector<int> JsonInts(const QJsonValue& value) {
  std::vector<int> numbers;
  for (const auto& entry : value.toArray()) numbers.push_back(entry.toInt());
  return numbers;
}

void SkewedHistoryTest::SetUp() {
  ASSERT_TRUE(directory.isValid());
  std::string text = "date,n1,n2,n3,n4,n5\n";
  for (int i = 0; i < 200; ++i) {
    // i = 185 gives k = 5, the last such draw; from 190 on k is 0..4.
    const int k = i < 190 ? i % 6 : i % 5;
    text += IsoDateOfDraw(i);
    for (int n = 1; n <= 5; ++n) text += "," + std::to_string(5 * k + n);
    text += "\n";
  }
  path = Write("history.csv", text);
}

QString SkewedHistoryTest::Write(const QString& name, const std::string& text) {
  const QString file = directory.filePath(name);
  QFile out(file);
  EXPECT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(text.c_str(), static_cast<qint64>(text.size()));
  return file;
}
