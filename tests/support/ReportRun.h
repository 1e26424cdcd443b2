#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

// One run of `drawlens report ARGUMENTS` and what it gave.
struct ReportRun {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
  QJsonObject json() const;
};

// Runs the report in a home without a store: without --history it reads the
// embedded history, never a store the user made.
ReportRun RunReport(const QStringList& arguments);

std::vector<int> JsonInts(const QJsonValue& value);

// 200 draws in history.csv: draw i holds 5k + 1..5k + 5 with k = i mod 6,
// except the last ten, which take k = i mod 5 and so never hold 26..30. Over
// all 200 draws 1..20 come 34 times, 21..25 33 times and 26..30 31 times,
// last in draw 185.
class SkewedHistoryTest : public testing::Test {
 protected:
  void SetUp() override;
  // A file of the test's folder holding `text`.
  QString Write(const QString& name, const std::string& text);

  QTemporaryDir directory;
  QString path;  // history.csv
};
