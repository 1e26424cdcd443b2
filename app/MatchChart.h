#pragma once

#include <array>

#include <QWidget>

// Bars of the drawings that matched 0..5 numbers of a strategy's picks,
// each beside the bar of what chance alone gives. Drawn in the palette's
// colours and the widget's font, at any size.
class MatchChart : public QWidget {
 public:
  explicit MatchChart(QWidget* parent = nullptr);

  void SetCounts(const std::array<int, 6>& observed, const std::array<double, 6>& expected);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::array<int, 6> observed_{};
  std::array<double, 6> expected_{};
};
