// From Enter to painted: a flow-rate run in the window, the pane's picture of it, and the
// window painted again, section and curves included, on Qt's offscreen platform. Goal:
// under 16 ms, one frame at 60 Hz. Release build.
//   build/release/bench/pane_frame_bench

#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/OvraCalculatorFrm.h"
#include "app/panel_view.h"

namespace {

constexpr int kFillingRow = 3;

void BM_EnterToPainted(benchmark::State& state) {
  ovra::OvraCalculatorFrm window(ovra::NumberLocale::enUS());
  window.show();
  QApplication::processEvents();
  const char* fillings[] = {"50", "60"};  // a new value every time, so every run computes
  int next = 0;
  for (auto _ : state) {
    next ^= 1;
    window.OvraCalculatorCtl1().apply([&](ovra::OvraCalculatorCtl& panel) {
      panel.typeInput(kFillingRow, fillings[next]);
      panel.txtInput_KeyPress(kFillingRow, ovra::OvraCalculatorCtl::kEnterKey);
    });
    QApplication::processEvents();  // what the run posted: layouts, the chart's new geometry
    window.repaint();               // paints now, every widget, the pane's two views among them
  }
}
BENCHMARK(BM_EnterToPainted)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
