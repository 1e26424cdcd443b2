#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "bench/BenchSupport.h"

// The floor that a press in the Regression Analyzer is measured against
// (BM_RegressionNumberUp, BM_RenderNumberUpPress): a bare Qt widget of the
// same size repainted whole with QPainter, with what that view draws: a framed
// box, the view's fifty texts, about seventy hit lines, five thick slanted
// lines and three buttons.
namespace {

class SimilarWindow : public QWidget {
 public:
  SimilarWindow() {
    setFixedSize(640, 440);
    QFont bold = font();
    bold.setPixelSize(14);
    bold.setBold(true);
    setFont(bold);
    constexpr const char* Texts[] = {"Number DOWN", "Number UP", "Exit"};
    for (int i = 0; i < 3; ++i)
      (new QPushButton(QString::fromLatin1(Texts[i]), this))
          ->setGeometry(7 + 208 * i, 395, 208, 40);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 0, 0));
    painter.fillRect(QRect(4, 4, 632, 432), QColor(192, 192, 192));
    painter.setPen(QColor(0, 0, 128));
    for (int row = 0; row < 5; ++row)
      for (int column = 0; column < 9; ++column)
        painter.drawText(10 + 70 * column, 30 + 15 * row, QStringLiteral("Cor=0.1234"));
    for (int i = 0; i < 5; ++i) painter.drawText(10 + 120 * i, 380, QStringLiteral("Draws Back"));
    painter.setPen(QPen(QColor(128, 0, 128), 2));
    for (int i = 1; i <= 200; i += 3) painter.drawLine(3 * i + 18, 365, 3 * i + 18, 95);
    painter.setPen(QPen(QColor(0, 0, 255), 3));
    for (int w = 1; w <= 5; ++w) painter.drawLine(18 + 60 * w, 300 - 20 * w, 617, 331 - 34 * w);
  }
};

void BM_BareQtFullRepaint(benchmark::State& state) {
  EnsureQtApplication();
  SimilarWindow window;
  QImage image(window.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    window.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_BareQtFullRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
