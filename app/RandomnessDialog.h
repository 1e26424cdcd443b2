#pragma once

#include <QDialog>

#include "history/DrawHistory.h"

class QComboBox;
class QLabel;
class QStandardItemModel;
class QTableView;

// "Randomness Test": the chi-square test of one window's counts against a
// fair draw, each number's residual as a bar, and what it means in words.
class RandomnessDialog : public QDialog {
 public:
  // `window` 1..5 (the past 200 .. 10 draws) or 6 (every draw).
  RandomnessDialog(const DrawHistory& history, int window, QWidget* parent = nullptr);

  int ChosenWindow() const;
  void ChooseWindow(int window);

 private:
  void Update();

  const DrawHistory& history_;
  QComboBox* window_;
  QLabel* summary_;
  QLabel* figures_;
  QStandardItemModel* model_;
  QTableView* table_;
};
