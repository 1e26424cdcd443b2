#include "app/MatchChart.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>

MatchChart::MatchChart(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAccessibleName("Observed and expected drawings by numbers matched");
}

void MatchChart::SetCounts(const std::array<int, MaxDrawn + 1>& observed,
                           const std::array<double, MaxDrawn + 1>& expected, int numbers) {
  observed_ = observed;
  expected_ = expected;
  tiers_ = numbers + 1;
  // What the bars show, in words, for a screen reader.
  QStringList tiers;
  for (int k = 0; k < tiers_; ++k)
    tiers << QString("%1 matched: %2 drawings, %3 by chance")
                 .arg(k)
                 .arg(observed[k])
                 .arg(QString::number(expected[k], 'f', 2));
  setAccessibleDescription(tiers.join("; "));
  update();
}

QSize MatchChart::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  return {metrics.averageCharWidth() * 60, metrics.height() * 12};
}

QSize MatchChart::minimumSizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  return {metrics.averageCharWidth() * 36, metrics.height() * 8};
}

void MatchChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  const QFontMetrics metrics = fontMetrics();
  const int line = metrics.height();
  const QColor observedColour = colours.color(QPalette::Highlight);
  const QColor expectedColour = colours.color(QPalette::Mid);
  painter.fillRect(rect(), colours.color(QPalette::Base));
  painter.setPen(colours.color(QPalette::Text));

  // The legend on top, the tier labels below the bars, the counts above them.
  const QRect legend(line / 2, line / 4, width() - line, line);
  const int box = line * 2 / 3;
  painter.fillRect(QRect(legend.left(), legend.top() + (line - box) / 2, box, box), observedColour);
  const QString observedText = "Drawings";
  painter.drawText(legend.adjusted(box + line / 3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   observedText);
  const int second =
      legend.left() + box + line / 3 + metrics.horizontalAdvance(observedText) + line;
  painter.fillRect(QRect(second, legend.top() + (line - box) / 2, box, box), expectedColour);
  painter.drawText(QRect(second + box + line / 3, legend.top(), width(), line),
                   Qt::AlignLeft | Qt::AlignVCenter, "Expected by chance");

  // Below the bars: the tier under each pair, then what the tiers are.
  const QRect plot(line, legend.bottom() + line * 3 / 2, width() - 2 * line,
                   height() - legend.bottom() - line * 4);
  painter.drawText(QRect(0, height() - line * 5 / 4, width(), line), Qt::AlignHCenter,
                   "Numbers matched");
  if (plot.height() <= 0 || plot.width() <= 0) return;
  double largest = 1;
  for (int k = 0; k < tiers_; ++k)
    largest = std::max({largest, double(observed_[k]), expected_[k]});
  const int slot = plot.width() / tiers_;
  const int barWidth = std::max(2, slot * 3 / 10);
  painter.drawLine(plot.left(), plot.bottom(), plot.right(), plot.bottom());
  for (int k = 0; k < tiers_; ++k) {
    const int left = plot.left() + k * slot + (slot - 2 * barWidth) / 2;
    const auto heightOf = [&](double value) {
      return static_cast<int>(value / largest * plot.height() + 0.5);
    };
    const int observedHeight = heightOf(observed_[k]);
    const int expectedHeight = heightOf(expected_[k]);
    painter.fillRect(QRect(left, plot.bottom() - observedHeight, barWidth, observedHeight),
                     observedColour);
    painter.fillRect(
        QRect(left + barWidth, plot.bottom() - expectedHeight, barWidth, expectedHeight),
        expectedColour);
    painter.drawText(
        QRect(left - slot / 2, plot.bottom() - observedHeight - line, barWidth + slot, line),
        Qt::AlignHCenter | Qt::AlignBottom, QString::number(observed_[k]));
    painter.drawText(QRect(plot.left() + k * slot, plot.bottom() + line / 4, slot, line),
                     Qt::AlignHCenter | Qt::AlignTop, QString::number(k));
  }
}
