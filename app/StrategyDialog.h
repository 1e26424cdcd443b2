#pragma once

#include <QDialog>

#include "history/DrawHistory.h"

class MatchChart;
class QComboBox;
class QLabel;
class QSpinBox;
class QStandardItemModel;
class QTableView;

// "Test a Strategy": the program's own advice put to the test over every
// past drawing, as a table, a chart of observed and expected matches, and
// what it means in words.
class StrategyDialog : public QDialog {
 public:
  explicit StrategyDialog(const DrawHistory& history, QWidget* parent = nullptr);

 private:
  void Update();

  const DrawHistory& history_;
  QComboBox* strategy_;
  QComboBox* window_;
  QSpinBox* seed_;
  QComboBox* holdout_;
  QLabel* summary_;
  QStandardItemModel* model_;
  QTableView* table_;
  MatchChart* chart_;
};
