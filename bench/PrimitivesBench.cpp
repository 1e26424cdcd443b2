#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"

#include <memory>
#include <string>

#include <QApplication>

#include "window/Application.h"
#include "window/Palette.h"
#include "window/Primitives.h"
#include "window/Window.h"

// What the views' paints are made of, on a window's own context: the marks of
// the patterns grid, the dotted axes of the charts and a screenful of texts.
namespace {

template <typename Draw>
void OnWindow(benchmark::State& bench, Draw draw) {
  EnsureQtApplication();
  Application app(Resources{}, Application::Mode::Headless);
  Window& window = app.Open(std::make_unique<Window>(app, nullptr, "bench"));
  app.ProcessPaints();
  for (auto _ : bench) {
    std::unique_ptr<DeviceContext> dc = window.GetDC();
    draw(*dc);
    benchmark::ClobberMemory();
  }
}

void BM_ThousandBoxMarks(benchmark::State& bench) {
  OnWindow(bench, [](DeviceContext& dc) {
    for (int i = 0; i < 1000; ++i) {
      const int x = 20 + 3 * (i % 200);
      const int y = 39 + 11 * (i % 30);
      DrawBox(dc, x, y, x + 1, y + 6, 1, Palette::Purple);
    }
  });
}

void BM_ThirtyDottedLines(benchmark::State& bench) {
  OnWindow(bench, [](DeviceContext& dc) {
    for (int i = 0; i < 30; ++i) {
      if (i % 2 == 0)
        DrawLine(dc, 20, 30 + 11 * i, 617, 30 + 11 * i, PenStyle::Dotted, 1, Palette::Blue);
      else
        DrawLine(dc, 20 + 20 * i, 364, 20 + 20 * i, 30, PenStyle::Dotted, 1, Palette::Blue);
    }
  });
}

void BM_HundredTexts(benchmark::State& bench) {
  OnWindow(bench, [](DeviceContext& dc) {
    dc.SetBkColor(Palette::LightGrey);
    dc.SetTextColor(Palette::DarkBlue);
    for (int i = 0; i < 100; ++i) {
      const std::string text = "Freq=" + FormatNumber(i, 3) + ".00%";
      dc.TextOut(10 + 120 * (i % 5), 10 + 18 * (i / 5), text, static_cast<int>(text.size()));
    }
  });
}

void BM_ClearingFrameAndSlantedLines(benchmark::State& bench) {
  OnWindow(bench, [](DeviceContext& dc) {
    DrawBox(dc, 1, 1, 637, 439, 3, Palette::Red);
    for (int i = 0; i < 20; ++i)
      DrawLine(dc, 20, 300 - 5 * i, 617, 100 + 7 * i, PenStyle::Solid, 2, Palette::DarkGreen);
  });
}

}  // namespace

BENCHMARK(BM_ThousandBoxMarks);
BENCHMARK(BM_ThirtyDottedLines);
BENCHMARK(BM_HundredTexts);
BENCHMARK(BM_ClearingFrameAndSlantedLines);
