#pragma once

#include <QDialog>

#include <array>

#include "analysis/RandomnessBattery.h"
#include "history/DrawHistory.h"

class QComboBox;
class QLabel;
class QStandardItemModel;
class QTableView;

// "Randomness Test": the chi-square test of one window's counts against a
// fair draw, each number's residual as a bar, the other tests of a fair draw
// with a sentence each, and what it means in words.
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
  std::array<QLabel*, std::size(BatteryTests)> sentences_{};
  QLabel* global_;
  QLabel* absence_;
  QStandardItemModel* model_;
  QTableView* table_;
};
