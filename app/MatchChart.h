#pragma once

#include <array>

#include <QWidget>

#include "history/Draw.h"

// Bars of the drawings that matched 0..k numbers of a strategy's picks,
// each beside the bar of what chance alone gives. Drawn in the palette's
// colours and the widget's font, at any size.
class MatchChart : public QWidget {
 public:
  explicit MatchChart(QWidget* parent = nullptr);

  // Entries 0..numbers (the game's k) of each.
  void SetCounts(const std::array<int, MaxDrawn + 1>& observed,
                 const std::array<double, MaxDrawn + 1>& expected, int numbers = DefaultDrawn);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::array<int, MaxDrawn + 1> observed_{};
  std::array<double, MaxDrawn + 1> expected_{};
  int tiers_ = DefaultDrawn + 1;
};
